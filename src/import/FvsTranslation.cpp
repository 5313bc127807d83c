/*
 * Loads the FVSTranslate table whole into memory, column names and rows in ID order, and answers
 * variant, column and species lookups from that copy. TranslateFvsSpecies needs both the variant
 * column and tmkspecies, and raises when either is missing.
 */
#include "import/FvsTranslation.h"

#include <algorithm>

#include <QSqlQuery>
#include <QSqlRecord>

#include "common/KavarinError.h"
#include "model/TreeSpecies.h"
#include "project/Database.h"
#include "project/FileRefusal.h"

namespace kv {

FvsTranslateTable FvsTranslateTable::Read(const QString& databasePath) {
    FvsTranslateTable table;
    table.path_ = databasePath;
    try {
        Database db(databasePath, ConnectionRules{DatabaseKind::FvsTranslation, true, true});
        QSqlQuery query = db.Exec("SELECT * FROM FVSTranslate ORDER BY ID");
        const QSqlRecord record = query.record();
        // The names come from the result's record, so the columns are known even when the table
        // has no rows.
        for (int i = 0; i < record.count(); ++i) table.columns_ << record.fieldName(i);
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < record.count(); ++i) row << query.value(i);
            table.rows_ << row;
        }
    } catch (const KavarinError& e) {
        // Only read: a table refused or unreadable was left as it was.
        RaiseError(e.Number(),
                   RefusalMessage(databasePath, QString::fromStdString(e.Description())).toStdString());
    }
    return table;
}

QStringList FvsTranslateTable::Variants() const {
    QStringList variants;
    for (const QString& column : columns_)
        if (column.startsWith("FVS", Qt::CaseInsensitive)) variants << column.mid(3);
    std::sort(variants.begin(), variants.end());
    return variants;
}

int FvsTranslateTable::ColumnIndex(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int FvsTranslateTable::RequireColumn(const QString& name) const {
    const int index = ColumnIndex(name);
    if (index < 0)
        RaiseError(err::InvalidArgument,
                   QString("The FVS translation table of %1 has no column %2").arg(path_, name).toStdString());
    return index;
}

QString TranslateFvsSpecies(const QString& fvsCode, const FvsTranslateTable& table,
                            const QString& column, const TreeSpecies& species) {
    const int codeColumn = table.RequireColumn(column);
    const int speciesColumn = table.RequireColumn("tmkspecies");
    for (const QVariantList& row : table.Rows()) {
        const QVariant& code = row[codeColumn];
        // Null cells never match; the first matching row decides, even when its tmkspecies is
        // empty.
        if (code.isNull() || code.toString().compare(fvsCode, Qt::CaseInsensitive) != 0) continue;
        const QVariant& own = row[speciesColumn];
        if (own.isNull()) return "UNK";
        const Species* found = species.Item(own.toString().toStdString());
        // Returns the catalogue's own code, not the table's text.
        return found ? QString::fromStdString(found->SpeciesCode) : QString("UNK");
    }
    return "UNK";
}

}  // namespace kv
