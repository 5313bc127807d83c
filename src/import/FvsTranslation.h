#pragma once
// The FVS translation table FVSTranslate of LU_TMK3.MDB: one column per FVS
// variant ("FVS" + the variant) of FVS species codes, and tmkspecies, the
// program's species code for the row.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace kv {

class TreeSpecies;

class FvsTranslateTable {
public:
    // Every row; raises when the database or its table cannot be read.
    static FvsTranslateTable Read(const QString& databasePath);

    // The variant codes of the columns named "FVS..." (any case), sorted.
    QStringList Variants() const;
    // The column's position, looked up without regard to case; -1 when none.
    int ColumnIndex(const QString& name) const;
    // Raises, naming the database, when the column is not there.
    int RequireColumn(const QString& name) const;

    const QList<QVariantList>& Rows() const { return rows_; }

private:
    QString path_;
    QStringList columns_;
    QList<QVariantList> rows_;
};

// The program's species code for an FVS code in a variant's column: the
// first row holding the code (compared without regard to case, as the
// database compares), its tmkspecies looked up in the catalogue; "UNK" when
// no row or no catalogue species is found.
QString TranslateFvsSpecies(const QString& fvsCode, const FvsTranslateTable& table,
                            const QString& column, const TreeSpecies& species);

}  // namespace kv
