/*
 * Reads and writes one settings row per table, and converts between stored values, box texts and
 * combo box selections. Whenever a value cannot be used it raises an InvalidArgument error whose
 * text names the table, the column or the control. FirstRow and WriteFirstRow both pick the row
 * with the lowest ID, so a save rewrites the row a load read; a row is added only when the table
 * has none. The row readers go through Value, which fails on a missing column, and AsText, which
 * gives doubles their plain decimal form; RequiredNumber then parses that text strictly.
 */
#include "project_settings/RowAccess.h"

#include <QComboBox>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QStringList>

#include "common/KavarinError.h"
#include "common/Numbers.h"

namespace kv::settings {

namespace {

// Every failure in this file goes through here, so each one carries the InvalidArgument code; the
// function never returns.
[[noreturn]] void Fail(const QString& text) { RaiseError(err::InvalidArgument, text.toStdString()); }

// Unlike IsNull, a missing column is an error here, because the callers need the value itself.
QVariant Value(const QSqlRecord& row, const QString& table, const QString& column) {
    const int i = row.indexOf(column);
    if (i < 0) Fail(QString("The table %1 has no column %2").arg(table, column));
    return row.value(i);
}

// Only Double and Float values go through PlainText; integers, texts and every other type use
// QVariant's own conversion.
QString AsText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return PlainText(value.toDouble());
    default:
        return value.toString();
    }
}

}  // namespace

std::optional<QSqlRecord> FirstRow(QSqlDatabase db, const QString& table) {
    QSqlQuery query(db);
    if (!query.exec(QString("SELECT * FROM %1 ORDER BY ID LIMIT 1").arg(table)))
        Fail(QString("Cannot read the table %1: %2").arg(table, query.lastError().text()));
    if (!query.next()) return std::nullopt;
    return query.record();
}

void WriteFirstRow(QSqlDatabase db, const QString& table, const RowValues& values) {
    QSqlQuery find(db);
    if (!find.exec(QString("SELECT ID FROM %1 ORDER BY ID LIMIT 1").arg(table)))
        Fail(QString("Cannot read the table %1: %2").arg(table, find.lastError().text()));
    const bool exists = find.next();
    const QVariant id = exists ? find.value(0) : QVariant();
    // Closes the lookup's result before the write runs on the same connection.
    find.finish();

    QStringList columns;
    for (const auto& [column, value] : values) columns << column;
    QSqlQuery write(db);
    if (exists) {
        QStringList sets;
        for (const QString& column : columns) sets << column + " = ?";
        write.prepare(QString("UPDATE %1 SET %2 WHERE ID = ?").arg(table, sets.join(", ")));
    } else {
        write.prepare(QString("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table, columns.join(", "), QStringList(columns.size(), "?").join(", ")));
    }
    // The bind order must match the placeholders: one value per column in the order given, then
    // the ID for the WHERE clause on an update. For example, two values give UPDATE t SET A = ?, B
    // = ? WHERE ID = ?, bound as A, B, ID.
    for (const auto& [column, value] : values) write.addBindValue(value);
    if (exists) write.addBindValue(id);
    if (!write.exec())
        Fail(QString("Cannot write the table %1: %2").arg(table, write.lastError().text()));
}

bool Has(const QSqlRecord& row, const QString& column) { return row.indexOf(column) >= 0; }

bool IsNull(const QSqlRecord& row, const QString& column) {
    const int i = row.indexOf(column);
    return i < 0 || row.value(i).isNull();
}

QString RequiredText(const QSqlRecord& row, const QString& table, const QString& column) {
    const QVariant value = Value(row, table, column);
    if (value.isNull()) Fail(QString("%1: the column %2 holds no value").arg(table, column));
    return AsText(value);
}

QString TextOrEmpty(const QSqlRecord& row, const QString& table, const QString& column) {
    const QVariant value = Value(row, table, column);
    return value.isNull() ? QString() : AsText(value);
}

double RequiredNumber(const QSqlRecord& row, const QString& table, const QString& column) {
    // The value passes through the same text form as RequiredText, so a Null or missing column
    // fails before any parsing is tried.
    const QString text = RequiredText(row, table, column);
    const auto number = TryStrictValue(text.toStdString());
    if (!number) Fail(QString("%1: the column %2 holds \"%3\", which is not a number").arg(table, column, text));
    return *number;
}

double BoxNumber(const QString& text, const QString& what, const QObject* control) {
    const auto number = TryStrictValue(text.toStdString());
    if (!number)
        Fail(QString("%1 (%2) does not hold a number: \"%3\"").arg(what, control->objectName(), text));
    return *number;
}

double LeadingNumber(const QString& text) { return LeadingValue(text.toStdString()); }

void SetComboText(QComboBox* box, const QString& text) {
    if (box->isEditable()) {
        box->setEditText(text);
        return;
    }
    // MatchFixedString compares without regard to case, so a stored text need not match the
    // entry's case.
    const int i = box->findText(text, Qt::MatchFixedString);
    if (i < 0) Fail(QString("%1 has no entry \"%2\"").arg(box->objectName(), text));
    box->setCurrentIndex(i);
}

void SetPosition(QComboBox* box, double position, const QString& column) {
    const int i = ToInt16(position);
    // A position of -1 is accepted and leaves the box with no selection; every other position must
    // be a valid index.
    if (i < -1 || i >= box->count())
        Fail(QString("The value of %1 gives the position %2, which %3 does not have")
                 .arg(column).arg(i).arg(box->objectName()));
    box->setCurrentIndex(i);
}

// The tag is kept as a dynamic property named Tag on the control; a control without one gives an
// empty text.
QString Tag(const QObject* control) { return control->property("Tag").toString(); }
void SetTag(QObject* control, const QString& tag) { control->setProperty("Tag", tag); }

QString PlainText(double value) { return QString::fromStdString(PlainNumberText(value)); }

}  // namespace kv::settings
