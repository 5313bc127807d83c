/*
 * Builds the fixed-size About dialog by hand: labels for the icon, title, subtitle and version, an
 * etched rule and an OK button. All of them are placed at positions given in twips and turned into
 * pixels by Twips and Line. The dialog deletes itself once closed and opens centred over its
 * opener.
 */
#include "main_window/frmAbout.h"

#include "common/Version.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "window_conventions/ButtonLooks.h"
#include "window_conventions/EnterKey.h"
#include "window_conventions/QtColor.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {

// Places in twips, 15 to a pixel.
QRect Twips(int left, int top, int width, int height) {
    // Integer division truncates; for example, 225 and 1005 twips become 15 and 67 pixels.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Starts from the application font, so only the size and weight change.
QFont SansSerif(double points, bool bold) {
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFrame* Line(QWidget* parent, const QString& name, int left, int top, int right, int width,
             const QColor& color) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    // Position and length come in twips, but the thickness is in pixels: Line1_1 runs from (6,
    // 163) for 370 pixels at 1 pixel thick.
    line->setGeometry(left / 15, top / 15, (right - left) / 15, width);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    return line;
}

}  // namespace

QString ApplicationVersionText() { return QString::fromStdString(ProgramVersionText()); }

frmAbout::frmAbout(QWidget* opener) : QDialog(opener) {
    setObjectName("frmAbout");
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint drops the default frame buttons, leaving only the title and the close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // That is 382 by 240 pixels.
    setFixedSize(5730 / 15, 3600 / 15);
    setWindowTitle(QStringLiteral("About ") + kDefaultMessageTitle);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(Twips(225, 90, 1005, 1005));
    Image1->setScaledContents(true);
    QIcon icon = QApplication::windowIcon();
    // Without an application icon, the style's computer icon is shown instead.
    if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    Image1->setPixmap(icon.pixmap(64, 64));

    lblTitle = new QLabel("Kavarin", this);
    lblTitle->setObjectName("lblTitle");
    lblTitle->setGeometry(Twips(1875, 120, 3255, 510));
    lblTitle->setFont(SansSerif(24, true));
    QPalette titlePalette = lblTitle->palette();
    titlePalette.setColor(QPalette::WindowText, ColorFromBgr(bgr::DarkRed));
    lblTitle->setPalette(titlePalette);

    Label1 = new QLabel(QString(QChar(174)), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(Twips(4575, 150, 345, 390));

    Label3 = new QLabel("Assessment of Potential Fire Behavior", this);
    Label3->setObjectName("Label3");
    Label3->setGeometry(Twips(1950, 630, 2715, 735));
    Label3->setFont(SansSerif(9.75, true));
    Label3->setWordWrap(true);

    lblVersion = new QLabel("Version: " + ApplicationVersionText(), this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setGeometry(Twips(180, 1140, 5220, 315));
    lblVersion->setFont(SansSerif(9.75, false));

    // A grey 1-pixel line with a white 2-pixel line one pixel lower and to the right gives a
    // sunken rule.
    Line(this, "Line1_1", 90, 2445, 5654, 1, ColorFromBgr(0x808080));
    Line(this, "Line1_0", 105, 2460, 5654, 2, Qt::white);

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(Twips(4350, 2670, 1215, 345));
    ConnectButtonLook(cmdOK);
    SetEnterButton(this, cmdOK);
    // close() also deletes the dialog, because of WA_DeleteOnClose set above.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);

    // Aligns the dialog's centre with the opener's frame centre; without an opener, the window
    // system places it.
    if (opener) move(opener->frameGeometry().center() - rect().center());
}

}  // namespace kv
