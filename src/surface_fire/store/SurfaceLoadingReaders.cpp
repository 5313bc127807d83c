#include "surface_fire/store/SurfaceLoadingReaders.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <cmath>

#include "common/Format.h"
#include "common/Numbers.h"
#include "common/KavarinError.h"
#include "common/RecordFile.h"
#include "project/FileRefusal.h"
#include "project/GuardedConnection.h"
#include "project/StorageError.h"
#include "surface_fire/FuelModel.h"

namespace kv {
namespace {

// The inventory tools record depth in inches; the factors are theirs.
double DepthFeetFromInches(double inches) { return inches / 12 * 0.633 / 0.638; }

[[noreturn]] void Fail(const QString& reason);

QString Shown(double value, const char* pattern = "###0.00") {
    if (!std::isfinite(value)) Fail("a loading or depth is not a finite number");
    return QString::fromStdString(FormatNumber(value, pattern));
}

double ShownValue(const std::optional<QString>& text) { return text ? text->toDouble() : 0; }

[[noreturn]] void Fail(const QString& reason) { RaiseError(err::BadFileFormat, reason.toStdString()); }

enum class AmountKind { Load, Depth };

// Far above any fuel bed, and the largest value the boxes' four-digit form
// shows whole.
constexpr int kLargestAmount = 9999;

// A load (t/ac) or a depth (in) as a file holds it; `where` names its place.
double CheckedAmount(double value, const QString& where, AmountKind kind) {
    if (value >= 0 && value <= kLargestAmount) return value;
    Fail(QString("%1 holds %2, not a %3 from 0 to %4")
             .arg(where, QString::number(value),
                  kind == AmountKind::Depth ? QStringLiteral("depth in inches")
                                            : QStringLiteral("load in tons per acre"))
             .arg(kLargestAmount));
}

// One open inventory database, closed and removed however the reading ends.
class InventoryConnection {
public:
    explicit InventoryConnection(const QString& path)
        : name_("inventory-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        if (!QFileInfo::exists(path)) Fail(path + ": the file does not exist");
        // Written by another tool and only read here: never create or change
        // it, and read it only when its pages and its schema pass.
        const ConnectionRules rules{DatabaseKind::Inventory, true, true};
        try {
            OpenGuardedConnection(name_, path, rules);
        } catch (const KavarinError& e) {
            // A file refused for what it is, declares or lies beside it, or
            // for damage, keeps that error; its message names the file.
            if (IsRefusedDatabase(e.Number())) throw;
            Fail(NamingFileOnce(path, QString::fromStdString(e.Description()), "%1:"));
        }
    }
    ~InventoryConnection() { CloseConnection(name_); }
    QSqlDatabase Database() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

// The first row of InventoryArea. Every failure names the file, and a value
// also the table, the row and the column.
class InventoryRow {
public:
    InventoryRow(const QString& path, const QSqlRecord& record) : path_(path), record_(record) {}
    QVariant Value(const char* column) const {
        const int index = record_.indexOf(column);
        if (index < 0) Fail(QString("%1: InventoryArea has no column %2").arg(path_, column));
        return record_.value(index);
    }
    // A load or depth that holds no value counts as none on the ground; a
    // text that is no number, or binary data, is refused rather than read as 0.
    double Number(const char* column) const {
        const QVariant value = Value(column);
        if (value.isNull()) return 0;
        const QString where = QString("%1: InventoryArea, row 1, column %2").arg(path_, column);
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::LongLong:
        case QMetaType::Int:
            return value.toDouble();
        case QMetaType::QString:
            if (const std::optional<double> number = TryStrictValue(value.toString().toStdString())) return *number;
            Fail(QString("%1 holds the text \"%2\", not a number").arg(where, value.toString().left(40)));
        default:
            Fail(QString("%1 holds binary data, not a number").arg(where));
        }
    }

    double Amount(const char* column, AmountKind kind) const {
        return CheckedAmount(Number(column), QString("%1: InventoryArea, row 1, column %2").arg(path_, column),
                             kind);
    }

private:
    QString path_;
    QSqlRecord record_;
};

}  // namespace

void ReadInventoryDatabase(const QString& path, bool version3, LoadingBoxes& boxes) {
    InventoryConnection connection(path);
    QSqlQuery query(connection.Database());
    if (!query.exec("Select * from InventoryArea")) Fail(path + ": " + query.lastError().text());
    if (!query.next()) Fail(path + ": InventoryArea holds no row");
    const InventoryRow row(path, query.record());

    boxes.box[1] = Shown(DepthFeetFromInches(row.Amount("fuelbeddepthavg", AmountKind::Depth)), "###0.0");
    const double needles = row.Amount("tpaneedles", AmountKind::Load);
    const double oneHour = row.Amount("tpabrk1", AmountKind::Load);
    const double tenHour = row.Amount("tpabrk2", AmountKind::Load);
    const double hundredHour = row.Amount("tpabrk3", AmountKind::Load);
    boxes.box[2] = Shown(needles);
    boxes.box[3] = Shown(oneHour);
    boxes.box[4] = Shown(tenHour);
    boxes.box[5] = Shown(hundredHour);
    double thousandHour = 0;
    for (const char* column : {"tpabrk4", "tpabrk5", "tpabrk6", "tpabrk7"})
        thousandHour += row.Amount(column, AmountKind::Load);
    boxes.box[6] = Shown(thousandHour);
    boxes.box[0] = Shown(needles + oneHour + tenHour + hundredHour);
    const QString suffix = path.right(3).toUpper();
    if (version3 && (suffix == "DS3" || suffix == "DI3")) {
        boxes.box[7] = Shown(row.Amount("Herbtonsperacre", AmountKind::Load));
        boxes.box[8] = Shown(row.Amount("Woodytonsperacre", AmountKind::Load));
    } else {
        boxes.box[7] = "N/A";
        boxes.box[8] = "N/A";
    }
    const QVariant name = row.Value("locationname");
    boxes.name = name.isNull() ? QString("No Name") : name.toString();
}

namespace {

// The fields of a profile in file order, each into its box as it is read.
void ReadProfileFields(const QString& path, bool version3, LoadingBoxes& boxes) {
    RecordReader reader = RecordReader::FromFile(path.toStdString());
    const int fields = version3 ? 15 : 12;
    for (int position = 1; position <= fields; ++position) {
        const RecordField field = reader.NextField();
        const QString where = QString("field %1").arg(position);
        auto amount = [&](AmountKind kind) {
            double value = 0;
            try {
                value = FieldNumber(field);
            } catch (const KavarinError& e) {
                RaiseError(e.Number(), (where + ": ").toStdString() + e.Description());
            }
            return CheckedAmount(value, where, kind);
        };
        switch (position) {
            case 1: boxes.name = QString::fromStdString(FieldText(field)); break;
            case 4: boxes.box[3] = Shown(amount(AmountKind::Load)); break;
            case 5: boxes.box[4] = Shown(amount(AmountKind::Load)); break;
            case 6: boxes.box[5] = Shown(amount(AmountKind::Load)); break;
            case 8: boxes.box[6] = Shown(amount(AmountKind::Load)); break;
            case 12: boxes.box[1] = Shown(DepthFeetFromInches(amount(AmountKind::Depth))); break;
            case 13: boxes.box[7] = Shown(amount(AmountKind::Load)); break;
            case 15: boxes.box[8] = Shown(amount(AmountKind::Load)); break;
            default: break;  // read and not used
        }
        if (position == 12) {
            // The total is of the values as shown.
            boxes.box[0] = Shown(ShownValue(boxes.box[3]) + ShownValue(boxes.box[4]) +
                                 ShownValue(boxes.box[5]) + ShownValue(boxes.box[6]));
            if (!version3) {
                boxes.box[7] = "N/A";
                boxes.box[8] = "N/A";
            }
        }
    }
    boxes.box[2] = "0";
}

}  // namespace

void ReadPhotoSeriesProfile(const QString& path, bool version3, LoadingBoxes& boxes) {
    try {
        ReadProfileFields(path, version3, boxes);
    } catch (const KavarinError& e) {
        // The boxes read before the failure keep their new values. A file
        // refused for what it is already names itself.
        if (e.Number() == err::NotARegularFile) throw;
        RaiseError(e.Number(), (path + ": ").toStdString() + e.Description());
    }
}

void ShowFuelModelLoadings(const FuelModel& model, LoadingBoxes& boxes) {
    boxes.box[1] = Shown(model.BulkDensityDepth, "###0.0");
    boxes.box[2] = "0";
    boxes.box[3] = Shown(model.Loading1Hour);
    boxes.box[4] = Shown(model.Loading10Hour);
    boxes.box[5] = Shown(model.Loading100Hour);
    boxes.box[6] = Shown(model.Loading1000Hour);
    boxes.box[0] = Shown(model.Loading1Hour + model.Loading10Hour + model.Loading100Hour + model.Loading1000Hour);
    boxes.box[7] = Shown(model.LoadingLiveHerb);
    boxes.box[8] = Shown(model.LoadingLiveWoody);
}

}  // namespace kv
