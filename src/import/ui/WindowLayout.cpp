#include "import/ui/WindowLayout.h"

#include <QFont>
#include <QWidget>

#include "app/services/ButtonLooks.h"
#include "app/services/CommandButton.h"
#include "app/services/UserDialogs.h"

namespace kv {

int TwipsToPixels(int twips) { return (twips + 7) / 15; }

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void SizeTwips(QWidget* window, int width, int height) {
    window->setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
}

QPushButton* FlatButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip) {
    auto* button = new CommandButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    button->setFont(font);
    ConnectButtonLook(button);
    return button;
}

void ShowFailure(QWidget* parent, const QString& text) {
    ShowMessage(parent, text, MessageIcon::Critical);
}

}  // namespace kv
