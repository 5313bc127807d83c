#pragma once
// A table whose records are shown over several lines each: record r's line
// l is row r x lines + l, and its section k the field the layout puts there.
// A line shorter than the others leaves blank cells, which take no cursor.
// Edits, changes and rows of the table come through as they happen.
#include <vector>

#include <QAbstractProxyModel>

namespace kv {

class FoldedRecords : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit FoldedRecords(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    // The fields of each line; every record is shown with these lines.
    void SetLines(std::vector<std::vector<int>> lines);
    const std::vector<std::vector<int>>& Lines() const { return lines_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    int LineOfRow(int row) const { return lines_.empty() ? 0 : row % LineCount(); }
    // The field in section `section` of line `line`; -1 for a blank cell.
    int FieldAt(int line, int section) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& shown) const override;
    QModelIndex mapFromSource(const QModelIndex& cell) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    int Sections() const;
    std::vector<std::vector<int>> lines_;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace kv
