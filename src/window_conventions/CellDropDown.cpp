/*
 * Places and paints the drop-down button that a grid's delegate shows at the right of a cell.
 */
#include "window_conventions/CellDropDown.h"

#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QWidget>

namespace kv {

QRect CellDropDownRect(const QRect& cell) {
    // Example: a cell from x 0 to 99 gives a button from x 84 to 99.
    return QRect(cell.right() - kCellDropDownWidth + 1, cell.top(), kCellDropDownWidth, cell.height());
}

void PaintCellWithDropDown(const QStyledItemDelegate& delegate, QPainter* painter,
                           const QStyleOptionViewItem& option, const QModelIndex& index, const QRect& button,
                           const QWidget* grid) {
    // The value keeps its place beside the button.
    QStyleOptionViewItem text = option;
    text.rect.setRight(button.left() - 1);
    painter->fillRect(button, option.palette.base());
    // The qualified call bypasses the virtual paint, so a delegate whose paint calls this does not
    // recurse.
    delegate.QStyledItemDelegate::paint(painter, text, index);
    QStyleOptionButton face;
    face.rect = button;
    face.state = QStyle::State_Enabled | QStyle::State_Raised;
    grid->style()->drawControl(QStyle::CE_PushButtonBevel, &face, painter, grid);
    QStyleOption arrow;
    // The arrow is inset 3 pixels on each side inside the bevel.
    arrow.rect = button.adjusted(3, 3, -3, -3);
    arrow.state = QStyle::State_Enabled;
    arrow.palette = option.palette;
    grid->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, grid);
}

}  // namespace kv
