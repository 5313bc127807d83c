#include "project/ProjectDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "project/Database.h"
#include "project/FileCopy.h"
#include "project/OpenForReading.h"
#include "project/StorageError.h"

namespace kv {

QStringList ProjectTables() {
    return {"Environment", "BoundaryUnit", "EditTrees", "TreeClass",
            "DBinformation", "Plots", "Trees", "Segments"};
}

QString FormatStructureVersion(const QString& version) {
    const auto value = TryStrictValue(version.toStdString());
    if (!value) return version;
    return QString::number(RoundHalfAway(*value, 1), 'f', 1);
}

bool StructureVersionsEqual(const QString& a, const QString& b) {
    return FormatStructureVersion(a).compare(FormatStructureVersion(b), Qt::CaseInsensitive) == 0;
}

QString ReadStructureVersion(Database& db) {
    QSqlQuery query = db.Exec("SELECT TableStructureVersion FROM DBinformation");
    if (!query.next())
        RaiseStorageError(err::NotAProjectFile,
                          QString("%1 is not a Kavarin project file: it holds no structure version.")
                              .arg(db.Path()));
    return query.value(0).toString();
}

void CheckConvertibleStructure(const QString& path, const QString& version) {
    const auto number = TryStrictValue(version.toStdString());
    if (number && *number < TryStrictValue(CurrentStructureVersion.toStdString()).value()) return;
    const QString named = version.isEmpty() ? QString("empty") : "\"" + version + "\"";
    RaiseStorageError(err::UnknownStructure,
                      QString("%1 cannot be opened: its structure version is %2, and Kavarin, which writes "
                              "version %3, converts only a project of an older version.")
                          .arg(path, named, CurrentStructureVersion));
}

QString CheckProjectFile(const QString& path) {
    // A journal beside the file means some program stopped while changing
    // it. Rolled back into the file it may repair it, or, when it belongs to
    // another file of that name, damage it: the user has to decide.
    if (const std::optional<QString> journal = UnfinishedChangeFile(path))
        RaiseStorageError(err::UnfinishedChange,
                          QString("%1 cannot be opened: beside it lies %2, left by a program that stopped "
                                  "while it was changing the project. Kavarin cannot tell whether that "
                                  "unfinished change belongs to this file. If no other program is working on "
                                  "the project, move %2 to another folder and open the project again.")
                              .arg(path, *journal));
    QFile file(path);
    QString reason;
    if (!OpenForReading(file, reason))
        RaiseStorageError(err::FileFailure, QString("Unable to read %1: %2").arg(path, reason));
    const QByteArray header = file.read(16);
    file.close();
    if (header != QByteArray("SQLite format 3", 16))
        RaiseStorageError(err::NotAProjectFile,
                          QString("%1 is not a Kavarin project file.").arg(path));
    try {
        // Its schema must be one the program writes (a file without the
        // tables every structure has is no project), and its pages whole.
        Database db(path, ConnectionRules{DatabaseKind::Project, true, true});
        const QString version = ReadStructureVersion(db);
        if (StructureVersionsEqual(version, CurrentStructureVersion)) {
            for (const QString& table : ProjectTables())
                if (!db.HasTable(table))
                    RaiseStorageError(err::DamagedDatabase,
                                      QString("%1 is damaged: the table %2 is missing.").arg(path, table));
            // A project of the current structure holds every column and index.
            CheckSchema(db.Handle(), DatabaseKind::Project, Completeness::Whole, path);
        }
        return version;
    } catch (const KavarinError& e) {
        // A statement the file could not answer means the file is damaged.
        const QString description = QString::fromStdString(e.Description());
        const bool ours = description.startsWith(path + " is");
        // The file is named once, at the start.
        if (!ours && (e.Number() == err::DatabaseFailure || e.Number() == err::DamagedDatabase))
            RaiseStorageError(err::DamagedDatabase,
                              QString("%1 is damaged: %2").arg(path, QString(description).replace(path, "the file")));
        throw;
    }
}

void UpgradeMasterDatabase(const QString& masterPath) {
    Database db(masterPath);
    const QString version = ReadStructureVersion(db);
    if (version.compare(CurrentStructureVersion, Qt::CaseInsensitive) == 0) return;
    // Only an older master can be brought up; a newer or unreadable version
    // is left for the caller to refuse.
    const auto number = TryStrictValue(version.toStdString());
    if (!number || *number > TryStrictValue(CurrentStructureVersion.toStdString()).value()) return;
    db.Begin();
    try {
        QStringList existing;
        for (const ColumnInfo& column : db.Columns("Environment")) existing << column.name;
        for (const char* column : {"SpotCanopyDownWind", "Spot1HrFMSpotIgniteRef"}) {
            if (!existing.contains(column, Qt::CaseInsensitive))
                db.ChangeSchema(QString("ALTER TABLE Environment ADD COLUMN %1 Double").arg(column));
        }
        db.Exec("UPDATE Environment SET Spot1HrFMSpotIgniteRef = 0, SpotCanopyDownWind = 0 "
                "WHERE ID = (SELECT MIN(ID) FROM Environment)");
        db.Exec("UPDATE DBinformation SET TableStructureVersion = ?", {CurrentStructureVersion});
        db.Commit();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

namespace {

// Carries the rows of one table from the old database into the same table of
// the new one, column by column by name. A new row starts with every column
// but the first preset (short texts to `textPreset`, all others to 0); an old
// text that is not blank comes over trimmed, any other old value as it is.
// Every column of the old table must be one the master has: the names come
// from the file, and a file with a column no project has is refused rather
// than guessed at.
void CarryTable(Database& from, Database& to, const QString& table, const QString& textPreset,
                bool firstRowOnly) {
    if (!from.HasTable(table)) return;
    const QList<ColumnInfo> newColumns = to.Columns(table);
    const QList<ColumnInfo> oldColumns = from.Columns(table);

    auto newIndexOf = [&](const QString& name) {
        for (int i = 1; i < newColumns.size(); ++i)
            if (newColumns[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
        return -1;
    };
    for (int j = 1; j < oldColumns.size(); ++j)
        if (newIndexOf(oldColumns[j].name) < 0)
            RaiseStorageError(err::NotAProjectFile,
                              QString("%1 cannot be converted to the current structure: its table %2 has a "
                                      "column \"%3\" that a Kavarin project does not have.")
                                  .arg(from.Path(), table, oldColumns[j].name));

    // Target columns (all but the first) with their presets, and for each
    // the old column it is carried from (-1: none).
    QStringList names;
    QVariantList presets;
    QList<int> sourceIndex;
    QList<bool> sourceIsText;
    for (int i = 1; i < newColumns.size(); ++i) {
        names << QuotedIdentifier(newColumns[i].name);
        presets << (newColumns[i].IsShortText() ? QVariant(textPreset) : QVariant(0));
        int found = -1;
        for (int j = 1; j < oldColumns.size(); ++j)
            if (oldColumns[j].name.compare(newColumns[i].name, Qt::CaseInsensitive) == 0) found = j;
        sourceIndex << found;
        sourceIsText << (found >= 0 && oldColumns[found].IsShortText());
    }
    QStringList oldNames;
    for (const ColumnInfo& column : oldColumns) oldNames << QuotedIdentifier(column.name);

    QString select = QString("SELECT %1 FROM %2 ORDER BY %3")
                         .arg(oldNames.join(", "), QuotedIdentifier(table), oldNames.first());
    if (firstRowOnly) select += " LIMIT 1";
    QSqlQuery rows = from.Exec(select);

    QStringList marks;
    for (int i = 0; i < names.size(); ++i) marks << "?";
    QSqlQuery insert(to.Handle());
    if (!insert.prepare(QString("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(QuotedIdentifier(table), names.join(", "), marks.join(", "))))
        to.Fail("Carrying " + table, insert.lastError().text());
    if (!rows.next()) return;  // nothing to carry: the new table keeps its rows
    // A single-row table gets the old row in place of the master's.
    if (firstRowOnly) to.Exec(QString("DELETE FROM %1").arg(QuotedIdentifier(table)));

    do {
        for (int i = 0; i < names.size(); ++i) {
            QVariant value = presets[i];
            if (sourceIndex[i] >= 0) {
                value = rows.value(sourceIndex[i]);
                if (sourceIsText[i] && !value.isNull()) {
                    const QString trimmed = value.toString().trimmed();
                    if (!trimmed.isEmpty()) value = trimmed;
                }
            }
            insert.bindValue(i, value);
        }
        if (!insert.exec()) to.Fail("Carrying " + table, insert.lastError().text());
    } while (rows.next());
}

}  // namespace

void ConvertProjectDatabase(const QString& source, const QString& masterPath, const QString& target) {
    QFile master(masterPath);
    QString reason;
    if (!OpenForReading(master, reason))
        RaiseStorageError(err::FileFailure, QString("Unable to convert %1: %2").arg(source, reason));
    // Built on a copy of the master in a temporary file of the target's,
    // held while it is built, and put in the target's place only complete.
    AtomicFile built(target);
    built.WriteRestOf(master);
    {
        Database from(source, Database::Mode::ReadOnly);
        Database to(built.TemporaryPath());
        to.Begin();
        try {
            CarryTable(from, to, "Environment", " ", true);
            CarryTable(from, to, "BoundaryUnit", " ", true);
            CarryTable(from, to, "EditTrees", "?", false);
            // The tree class scenario of the project belongs to its trees'
            // TreeClass values, so it travels with them.
            if (from.HasTable("TreeClass")) {
                to.Exec("DELETE FROM TreeClass");
                CarryTable(from, to, "TreeClass", " ", false);
            }
            to.Commit();
        } catch (...) {
            to.Rollback();
            throw;
        }
    }
    built.Commit();
}

}  // namespace kv
