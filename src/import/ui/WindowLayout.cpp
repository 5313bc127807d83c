/*
 * Turns the import windows' twip layouts into pixels, scaling every place and size up by one
 * factor when the window font measures wider than the layouts allow. It also builds the shared
 * flat buttons and the failure box.
 */
#include "import/ui/WindowLayout.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QWidget>

#include "window_conventions/ButtonLooks.h"
#include "window_conventions/CommandButton.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

QFont WindowFont() {
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    return font;
}

double TwipScale() {
    // The tightest captions of the layouts, with the pixels their control
    // needs beside the text (button frame, option circle).
    struct Caption {
        const char* text;
        int twips;
        int besideText;
    };
    // The scale is computed once, on first use, and kept for the rest of the process.
    static const double scale = [] {
        const Caption tightest[] = {{"Delete Scenario", 1290, 24},
                                    {"Select Scenario to Use and Close", 2565, 24},
                                    {"Standard Format (*.txt)", 1905, 24}};
        const QFontMetricsF metrics(WindowFont());
        double wanted = 1.0;
        for (const Caption& caption : tightest)
            wanted = std::max(wanted, (metrics.horizontalAdvance(caption.text) + caption.besideText) /
                                          (caption.twips / 15.0));
        return wanted;
    }();
    return scale;
}

// At scale 1, 315 twips give 21 pixels; at 1.1 they give about 23.
int TwipsToPixels(int twips) { return qRound(twips * TwipScale() / 15.0); }

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void SizeTwips(QWidget* window, int width, int height) {
    // A fixed size keeps the user from resizing the window, so the placed controls stay where the
    // layout put them.
    window->setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
}

QPushButton* FlatButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip) {
    auto* button = new CommandButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setFont(WindowFont());
    ConnectButtonLook(button);
    return button;
}

void ShowFailure(QWidget* parent, const QString& text) {
    // The failure text is shown as a critical box with the program's usual title and button.
    ShowMessage(parent, text, MessageIcon::Critical);
}

}  // namespace kv
