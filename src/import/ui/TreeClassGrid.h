#pragma once
// The class grid of the scenario manager: the classes of one scenario of
// the lookup database, a row written when the grid leaves it, the stage not
// typed (chosen from its pick list), fractions shown with two decimals and
// typed as numbers only.
#include <QPointer>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <QLineEdit>

namespace kv {

namespace class_column {
// Columns of table Classes.
constexpr int ID = 0, SetID = 1, TreeClassID = 2, StructStage = 3, PropFoliage = 4, Prop1000hr = 8;
}  // namespace class_column

bool IsFractionColumn(int column);

class TreeClassModel : public QSqlTableModel {
    Q_OBJECT
public:
    TreeClassModel(QObject* parent, const QSqlDatabase& lookup);
    // The classes of scenario `setId` (none for 0).
    void ShowScenario(int setId);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

class TreeClassGridView;

class TreeClassDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TreeClassDelegate(TreeClassGridView* grid);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // The current cell of a column with a pick list shows its drop-down button.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QLineEdit* OpenEditor() const { return editor_; }

private:
    TreeClassGridView* grid_;
    mutable QPointer<QLineEdit> editor_;
};

class TreeClassGridView : public QTableView {
    Q_OBJECT
public:
    explicit TreeClassGridView(QWidget* parent = nullptr);
    // The cell being typed into is written to the model and closed.
    void CommitPendingEdit();
    // Left and top of a cell within the grid (headings included).
    QPoint CellOffset(int row, int column) const;
    // The drop-down button of the current cell of the stage and fraction
    // columns, in the viewport; empty for other cells and while typing.
    QRect DropDownRect(const QModelIndex& index) const;

signals:
    // The cell's drop-down (its button, Alt+Down, F4 or a double click).
    void cellButtonClicked(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

// The column layout: ID hidden, SetID hidden, the seven columns with their
// two-line headings and widths.
void LayOutTreeClassGrid(TreeClassGridView* grid);

}  // namespace kv
