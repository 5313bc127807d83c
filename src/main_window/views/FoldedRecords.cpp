/*
 * Shows each source record as LineCount() stacked rows, where lines_ lists, for each line, the
 * source column shown in each section. Shown row r maps to source row r / LineCount() and line r %
 * LineCount(), and section s to lines_[line][s]. For example, with lines {{0,1,2},{3,4}}, shown
 * row 5, column 1 reads source row 2, column 4. Source row changes become changes to blocks of
 * LineCount() rows, while layout and column changes are passed on as full resets.
 */
#include "main_window/views/FoldedRecords.h"

#include <algorithm>

namespace kv {

FoldedRecords::FoldedRecords(QObject* parent) : QAbstractProxyModel(parent) {}

void FoldedRecords::setSourceModel(QAbstractItemModel* source) {
    // The reset brackets the reconnection so views see the source swap as one reset.
    beginResetModel();
    // Drops the previous source's connections so its signals no longer reach this proxy.
    for (const auto& connection : connections_) disconnect(connection);
    connections_.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        // Maps source rows to their block of shown rows. For example, rows 3..4 with 2 lines
        // become 6..9. The line count is taken as at least 1.
        auto rows = [this](int first, int last) {
            const int lines = std::max(LineCount(), 1);
            return std::pair{first * lines, last * lines + lines - 1};
        };
        // Layout and column changes can shift the source column numbers that lines_ names, so they
        // become whole resets rather than mapped changes.
        connections_ = {
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); }),
            connect(source, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); }),
            connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { beginResetModel(); }),
            connect(source, &QAbstractItemModel::layoutChanged, this, [this] { endResetModel(); }),
            connect(source, &QAbstractItemModel::columnsAboutToBeInserted, this, [this] { beginResetModel(); }),
            connect(source, &QAbstractItemModel::columnsInserted, this, [this] { endResetModel(); }),
            connect(source, &QAbstractItemModel::columnsAboutToBeRemoved, this, [this] { beginResetModel(); }),
            connect(source, &QAbstractItemModel::columnsRemoved, this, [this] { endResetModel(); }),
            connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                    [this, rows](const QModelIndex&, int first, int last) {
                        const auto [from, to] = rows(first, last);
                        beginInsertRows(QModelIndex(), from, to);
                    }),
            connect(source, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); }),
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    [this, rows](const QModelIndex&, int first, int last) {
                        const auto [from, to] = rows(first, last);
                        beginRemoveRows(QModelIndex(), from, to);
                    }),
            connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); }),
            connect(source, &QAbstractItemModel::dataChanged, this,
                    [this, rows](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QList<int>& roles) {
                        // With no sections there are no columns, and index() would return invalid
                        // corners.
                        if (Sections() == 0) return;
                        const auto [from, to] = rows(topLeft.row(), bottomRight.row());
                        // A record's fields are spread over all its lines, so the whole block is
                        // refreshed across every section.
                        emit dataChanged(index(from, 0), index(to, Sections() - 1), roles);
                    }),
            connect(source, &QAbstractItemModel::headerDataChanged, this,
                    [this](Qt::Orientation orientation, int, int) {
                        // Each horizontal caption joins one field from every line, so any change
                        // refreshes all sections.
                        if (orientation == Qt::Horizontal && Sections() > 0)
                            emit headerDataChanged(orientation, 0, Sections() - 1);
                        else if (orientation == Qt::Vertical && rowCount() > 0)
                            emit headerDataChanged(orientation, 0, rowCount() - 1);
                    }),
        };
    }
    endResetModel();
}

// Every mapping depends on lines_, so replacing it resets the model.
void FoldedRecords::SetLines(std::vector<std::vector<int>> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

// The widest line sets the column count, and shorter lines leave cells past their end unmapped.
int FoldedRecords::Sections() const {
    std::size_t sections = 0;
    for (const auto& line : lines_) sections = std::max(sections, line.size());
    return static_cast<int>(sections);
}

int FoldedRecords::FieldAt(int line, int section) const {
    // Returns -1 for a line out of range, a negative section, or a section past the line's end.
    if (line < 0 || line >= LineCount() || section < 0) return -1;
    const auto& fields = lines_[static_cast<std::size_t>(line)];
    return section < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(section)] : -1;
}

QModelIndex FoldedRecords::index(int row, int column, const QModelIndex& parent) const {
    // Builds a flat table, so only top-level indexes within the folded bounds are valid.
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return {};
    return createIndex(row, column);
}

QModelIndex FoldedRecords::parent(const QModelIndex&) const { return {}; }

int FoldedRecords::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !sourceModel()) return 0;
    return sourceModel()->rowCount() * LineCount();
}

int FoldedRecords::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Sections(); }

QModelIndex FoldedRecords::mapToSource(const QModelIndex& shown) const {
    if (!shown.isValid() || !sourceModel() || LineCount() == 0) return {};
    const int field = FieldAt(shown.row() % LineCount(), shown.column());
    return field < 0 ? QModelIndex() : sourceModel()->index(shown.row() / LineCount(), field);
}

QModelIndex FoldedRecords::mapFromSource(const QModelIndex& cell) const {
    if (!cell.isValid()) return {};
    // When a source column is listed on several lines, the first line wins; a column listed on
    // none is not shown.
    for (int line = 0; line < LineCount(); ++line) {
        const auto& fields = lines_[static_cast<std::size_t>(line)];
        const auto found = std::find(fields.begin(), fields.end(), cell.column());
        if (found != fields.end())
            return index(cell.row() * LineCount() + line, static_cast<int>(found - fields.begin()));
    }
    return {};
}

Qt::ItemFlags FoldedRecords::flags(const QModelIndex& index) const {
    const QModelIndex cell = mapToSource(index);
    // Unmapped cells get no flags, so they cannot be selected or edited.
    return cell.isValid() ? sourceModel()->flags(cell) : Qt::NoItemFlags;
}

QVariant FoldedRecords::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!sourceModel()) return {};
    if (orientation == Qt::Vertical) {
        // The record's selector stands on its first line.
        if (LineCount() == 0 || section % LineCount() != 0) return {};
        return sourceModel()->headerData(section / LineCount(), orientation, role);
    }
    if (role != Qt::DisplayRole) return {};
    // Every line's caption, line under line.
    QStringList captions;
    for (int line = 0; line < LineCount(); ++line) {
        const int field = FieldAt(line, section);
        // A section past a line's end gets three line breaks in place of a caption.
        captions << (field < 0 ? QString("\n\n\n") : sourceModel()->headerData(field, orientation, role).toString());
    }
    return captions.join('\n');
}

bool FoldedRecords::canFetchMore(const QModelIndex& parent) const {
    // Fetching is passed on to the source's top level, and the fetched rows arrive through the
    // rowsInserted mapping.
    return !parent.isValid() && sourceModel() && sourceModel()->canFetchMore(QModelIndex());
}

void FoldedRecords::fetchMore(const QModelIndex& parent) {
    if (!parent.isValid() && sourceModel()) sourceModel()->fetchMore(QModelIndex());
}

}  // namespace kv
