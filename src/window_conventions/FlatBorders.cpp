/*
 * Draws a flat frame over text and combo boxes and relights it as focus, hover and a combo's open
 * list change. FlattenFormControls walks a form once and attaches a FlatControl to each qualifying
 * box. Each FlatControl filters the events of its box, of a combo's inner line edit and of a
 * combo's popup, keeps hover and drop-down flags, and turns them into a FlatState through
 * DrawState. A transparent FlatFrame child reads that state when it paints, so each state change
 * ends in a repaint of the frame.
 */
#include "window_conventions/FlatBorders.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace kv {
namespace {

// Counts FlatControls as they are made; nothing here lowers it when a box goes away.
int decoratedCount = 0;

// The frame, drawn over the box's edge; clicks pass through it.
class FlatFrame : public QWidget {
public:
    FlatFrame(QWidget* control, const FlatControl* owner) : QWidget(control), owner_(owner) {
        // Clicks and the focus go straight to the box under the frame.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(control->rect());
        show();
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QPalette& palette = QApplication::palette();
        const QColor face = palette.color(QPalette::Button);
        const QColor shadow = palette.color(QPalette::Dark);
        const QColor light = palette.color(QPalette::Light);
        const bool enabled = parentWidget()->isEnabled();
        const FlatState state = owner_->State();
        // Highlighted and Down are drawn alike; only Normal looks different.
        const bool lit = state != FlatState::Normal;

        QPainter painter(this);
        // Outer ring: shadow on the top and left and light on the bottom and right when lit, so
        // the box looks sunken; plain button face otherwise.
        QRect ring = rect().adjusted(0, 0, -1, -1);
        DrawRing(painter, ring, lit ? shadow : face, lit ? light : face);
        ring.adjust(1, 1, -1, -1);
        // Second ring: button face while the box is enabled, light while it is disabled.
        DrawRing(painter, ring, enabled ? face : light, enabled ? face : light);
        // Only an enabled, lit box gets the third, light inner ring.
        if (enabled && lit) {
            ring.adjust(1, 1, -1, -1);
            DrawRing(painter, ring, light, light);
        }
    }

private:
    // The first colour draws the left and top edges, the second the right and bottom edges.
    static void DrawRing(QPainter& painter, const QRect& r, const QColor& topLeft,
                         const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.bottomLeft(), r.topLeft());
        painter.drawLine(r.topLeft(), r.topRight());
        painter.setPen(bottomRight);
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.bottomRight(), r.bottomLeft());
    }

    const FlatControl* owner_;
};

}  // namespace

FlatControl::FlatControl(QWidget* control) : QObject(control), control_(control) {
    ++decoratedCount;
    combo_ = qobject_cast<QComboBox*>(control);
    if (combo_) {
        // The list's popup shows and hides with the list.
        popup_ = combo_->view()->window();
        // When the view's window is the combo itself, there is no separate popup to watch.
        if (popup_ == combo_) popup_ = nullptr;
    }
    frame_ = new FlatFrame(control, this);
    control->installEventFilter(this);
    // Without WA_Hover the box sends no HoverEnter, HoverMove or HoverLeave events to the filter.
    control->setAttribute(Qt::WA_Hover);
    if (combo_) {
        // An editable combo's inner line edit takes the focus itself, so its focus events must
        // reach the filter as well.
        if (QLineEdit* edit = combo_->lineEdit()) edit->installEventFilter(this);
        if (popup_) popup_->installEventFilter(this);
    }
}

bool FlatControl::HasFocus() const {
    // control_ is a QPointer, so a deleted box counts as not focused.
    return control_ && (control_->hasFocus() || (combo_ && combo_->lineEdit() &&
                                                 combo_->lineEdit()->hasFocus()));
}

void FlatControl::DrawState(bool highlighted, bool down) {
    // For example, (true, false) gives Highlighted, (true, true) gives Down, and (false, anything)
    // gives Normal.
    state_ = !highlighted ? FlatState::Normal : (down ? FlatState::Down : FlatState::Highlighted);
    if (frame_) frame_->update();
}

bool FlatControl::eventFilter(QObject* watched, QEvent* event) {
    // Once the box is gone, events pass by untouched.
    if (!control_) return false;
    if (popup_ && watched == popup_) {
        if (event->type() == QEvent::Show) {
            droppedDown_ = true;
            hovering_ = false;
            DrawState(true, true);
        } else if (event->type() == QEvent::Hide) {
            droppedDown_ = false;
            hovering_ = false;
            DrawState(HasFocus(), false);
        }
        return false;
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            DrawState(true, false);
            hovering_ = false;
            break;
        case QEvent::FocusOut:
            // Opening the list moves the focus to the popup; the lit Down state is kept until the
            // popup hides.
            if (!droppedDown_) DrawState(false, false);
            break;
        case QEvent::Enter:
        case QEvent::HoverEnter:
        case QEvent::MouseMove:
        case QEvent::HoverMove:
            // hovering_ lights the frame on the first move only; focus or an open list has already
            // lit it.
            if (!hovering_ && !HasFocus() && !droppedDown_) {
                DrawState(true, false);
                hovering_ = true;
            }
            break;
        case QEvent::Leave:
        case QEvent::HoverLeave:
            if (hovering_) {
                hovering_ = false;
                // Leaving redraws for what remains: an open list draws Down, the focus draws
                // Highlighted, and otherwise Normal.
                DrawState(HasFocus() || droppedDown_, droppedDown_);
            }
            break;
        case QEvent::Resize:
            // Only the box's own resizes move the frame, not those of the combo's line edit.
            if (watched == control_ && frame_) frame_->setGeometry(control_->rect());
            break;
        case QEvent::EnabledChange:
            if (frame_) frame_->update();
            break;
        case QEvent::ChildAdded:
            // A newly added child could cover the frame, so the frame is raised back on top.
            if (frame_ && watched == control_) frame_->raise();
            break;
        default:
            break;
    }
    // The filter only watches; every event still reaches its target.
    return false;
}

void FlattenFormControls(QWidget* form) {
    for (QWidget* child : form->findChildren<QWidget*>()) {
        if (auto* combo = qobject_cast<QComboBox*>(child)) {
            combo->setFrame(false);
            new FlatControl(combo);
        } else if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            // The typing field inside a combo box belongs to its combo box.
            if (qobject_cast<QComboBox*>(edit->parentWidget())) continue;
            edit->setFrame(false);
            if (!edit->isReadOnly()) new FlatControl(edit);
        }
    }
}

int FlatControlCount() { return decoratedCount; }

}  // namespace kv
