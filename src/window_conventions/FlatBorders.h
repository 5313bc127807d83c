#pragma once
// Flat text and combo boxes: no sunken frame, but a thin frame drawn by the
// program that lights up while the mouse is over the box, while it has the
// focus and while a combo box's list is open.
#include <QObject>
#include <QPointer>

class QComboBox;
class QWidget;

namespace kv {

// Drawing states of a decorated box.
enum class FlatState { Normal = 1, Highlighted = 2, Down = 4 };

// Watches one box and draws its frame. It lives as a child of the box, so it
// goes with its window.
class FlatControl : public QObject {
    Q_OBJECT
public:
    explicit FlatControl(QWidget* control);

    FlatState State() const { return state_; }
    bool Hovering() const { return hovering_; }
    // True when the box is a combo box whose list is open.
    bool DroppedDown() const { return droppedDown_; }
    QWidget* Control() const { return control_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawState(bool highlighted, bool down);
    bool HasFocus() const;

    QPointer<QWidget> control_;
    QWidget* frame_ = nullptr;
    QComboBox* combo_ = nullptr;
    QPointer<QWidget> popup_;
    FlatState state_ = FlatState::Normal;
    bool hovering_ = false;
    bool droppedDown_ = false;
};

// Makes the text and combo boxes of `form` flat when the window loads:
// combo boxes and text boxes that can be typed into get a FlatControl;
// read-only text boxes stay flat without a frame.
void FlattenFormControls(QWidget* form);

// How many boxes have been decorated since the program started.
int FlatControlCount();

}  // namespace kv
