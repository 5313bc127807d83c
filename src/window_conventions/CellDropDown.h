#pragma once
// The drop-down button a grid shows in its current cell when that cell opens
// a pick list: where it stands in the cell and how it is drawn beside the
// cell's value, so that every grid with pick lists shows the same button.
#include <QRect>
#include <QStyleOptionViewItem>

class QPainter;
class QStyledItemDelegate;
class QWidget;

namespace kv {

// The button's width in pixels; a column that shows one needs this much more.
constexpr int kCellDropDownWidth = 16;

// The button at the right end of `cell`.
QRect CellDropDownRect(const QRect& cell);

// The cell drawn by `delegate` with its value left of the button, then the
// button over the rest of the cell.
void PaintCellWithDropDown(const QStyledItemDelegate& delegate, QPainter* painter,
                           const QStyleOptionViewItem& option, const QModelIndex& index, const QRect& button,
                           const QWidget* grid);

}  // namespace kv
