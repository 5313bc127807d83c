#pragma once
// The command button of the program's windows: a push button with a back
// colour and three edge colours set by the program, which tells when the
// mouse enters and leaves it. Any QPushButton can carry the same colours
// (SetButtonColors); this class adds the enter and leave signals.
#include <QPushButton>
#include <cstdint>

namespace kv {

struct ButtonColors {
    uint32_t back;  // blue-green-red values
    uint32_t darkShadow;
    uint32_t lightShadow;
    uint32_t highlight;
};

// Sets and reads the four colours of a button (kept as properties of it).
void SetButtonColors(QPushButton* button, const ButtonColors& colors);
ButtonColors GetButtonColors(const QPushButton* button);

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    // Starts with the normal look: light blue with black edges.
    explicit CommandButton(const QString& caption = QString(), QWidget* parent = nullptr);

signals:
    void mouseEntered();
    void mouseLeft();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

}  // namespace kv
