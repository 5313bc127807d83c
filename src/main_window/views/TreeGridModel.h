#pragma once
// The work copy's tree table (EditTrees) as the tree-list grid shows it: one
// row per tree in the columns of the grid layout, values in their formats,
// locked columns not editable, the species cells coloured and marked by the
// species catalogue, a tip naming each row's species code, the heading of
// the column last sorted by in blue, and the filler column of "Fit Columns".
// Rows are read in the order of the last heading click (plot and tree at
// first); changes are written row by row.
#include <QColor>
#include <QSet>
#include <QSqlTableModel>

namespace kv {

class TreeSpecies;

class TreeGridModel : public QSqlTableModel {
    Q_OBJECT
public:
    // `catalogue` names the species and tells their equation sets.
    TreeGridModel(QObject* parent, const QSqlDatabase& database, const TreeSpecies& catalogue);

    // The ORDER BY of the next select; "PlotID , TreeNum" at first. Rows
    // that are added afterwards are read after all the others, in the order
    // they were added, until the order is set again.
    void SetOrder(const QString& orderBy);
    // The rows added since the order was set, at the end (as a keyset cursor
    // shows them until it is opened again).
    void KeepAddedRowsLast();
    QString Order() const { return orderBy_; }
    // The heading drawn in blue (the column last sorted by); -1 none.
    void SetSortColumn(int column);
    // One more column without a field at the right end (locked, empty).
    void SetFillerColumn(bool shown);
    bool HasFillerColumn() const { return filler_; }
    // The field of a column; empty for the filler column.
    QString FieldOf(int column) const;

    // Every row is read from the table (the model otherwise reads as the
    // grid scrolls).
    void FetchAllRows();
    // The species code of a row, trimmed.
    QString SpeciesCodeAt(int row) const;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A species cell of a row whose species the catalogue lacks was drawn
    // (the first time for that row since the last select), or one of an
    // excluded species: sent once the drawing is over.
    void speciesNoticed(bool unknownSpecies, bool excludedSpecies);

protected:
    QString selectStatement() const override;

private:
    struct Look {
        std::optional<QColor> text;
        std::optional<QColor> background;
    };
    Look CellLook(int row, int column) const;
    void Notice(int row, bool unknown, bool excluded) const;
    bool IsFiller(int column) const;

    const TreeSpecies& catalogue_;
    QString orderBy_ = QStringLiteral("PlotID , TreeNum");
    qlonglong orderedUpTo_ = -1;  // the highest ID when the order was set; -1: not yet read
    int sortColumn_ = -1;
    bool filler_ = false;
    bool programWrites_ = false;
    // The notices gathered while the grid draws.
    mutable QSet<qlonglong> announced_;
    mutable bool unknownPending_ = false;
    mutable bool excludedPending_ = false;
    mutable bool noticeQueued_ = false;
};

}  // namespace kv
