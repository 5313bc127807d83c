/*
 * Shows a fixed-size splash window, centred on the primary screen, with a picture, the program
 * name and release labels. It hands over to the start-up code once: when its 3000 ms single-shot
 * timer fires, on a key press or click, or when the window system closes it. BeginLoading and
 * EndLoading bracket the load sequence; a hand-over asked for in between is only recorded in
 * handOverDue_ and is taken by EndLoading. HandOver hides the window, emits handOver and schedules
 * the window's own deletion.
 */
#include "startup/frmSplash.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "startup/ProgramPicture.h"
#include "window_conventions/QtColor.h"

namespace kv {
namespace {

// Sizes are given in twips at 15 per pixel; e.g. 5775 × 3270 twips become 385 × 218 pixels.
constexpr int kTwipsPerPixel = 15;

QLabel* MakeLabel(const char* name, const QString& text, const QString& family, double points,
                  bool bold, uint32_t color) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorFromBgr(color));
    label->setPalette(palette);
    return label;
}

}  // namespace

QString frmSplash::ReleaseText(int major, int minor, int revision) {
    // QString::arg prints the numbers without padding, so (1, 2, 3) gives "Release 1.2.3", and
    // leading zeros of a padded version are lost.
    return QString("Release %1.%2.%3").arg(major).arg(minor).arg(revision);
}

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmSplash");
    setFixedSize(5775 / kTwipsPerPixel, 3270 / kTwipsPerPixel);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, palette().color(QPalette::Base));
    setPalette(background);

    Image1 = new QLabel;
    Image1->setObjectName("Image1");
    // The picture is requested at 129 × 192 pixels (1935 × 2880 twips).
    Image1->setPixmap(ProgramPicture(1935 / kTwipsPerPixel, 2880 / kTwipsPerPixel));
    Label2 = MakeLabel("Label2", "Kavarin", "Tahoma", 20.25, true, bgr::Teal);
    lblRegMark = MakeLabel("lblRegMark", QString(QChar(174)), "MS Sans Serif", 12, false, bgr::Black);
    Label3 = MakeLabel("Label3", "Assessment of Potential Fire Behavior", "MS Sans Serif", 9.75, true, bgr::Black);
    Label3->setWordWrap(true);
    lblApp = MakeLabel("lblApp", "Release 9.9.9", "MS Sans Serif", 12, true, bgr::DarkRed);
    Label1 = new QLabel;
    Label1->setObjectName("Label1");
    Label1->setAutoFillBackground(true);
    QPalette band = Label1->palette();
    band.setColor(QPalette::Window, ColorFromBgr(bgr::Navy));
    Label1->setPalette(band);
    lblCopyRight = MakeLabel("lblCopyRight", QString(), "MS Sans Serif", 8, false, bgr::White);

    auto* name = new QHBoxLayout;
    name->addWidget(Label2);
    name->addWidget(lblRegMark, 0, Qt::AlignTop);
    name->addStretch();
    auto* text = new QVBoxLayout;
    text->addStretch();
    text->addLayout(name);
    text->addWidget(Label3);
    text->addSpacing(12);
    text->addWidget(lblApp);
    text->addStretch();
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 8, 0);
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* bandLayout = new QHBoxLayout(Label1);
    bandLayout->setContentsMargins(6, 2, 6, 2);
    bandLayout->addWidget(lblCopyRight);
    Label1->setMinimumHeight(18);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top, 1);
    layout->addWidget(Label1);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The timer counts from the window's creation.
    Timer1 = new QTimer(this);
    // The timer fires once only. HandOver stops it in case a key or click came first.
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, [this] { HandOver(); });
    Timer1->start();
}

void frmSplash::BeginLoading() { loading_ = true; }

void frmSplash::EndLoading() {
    loading_ = false;
    if (handOverDue_) HandOver();
}

void frmSplash::HandOver() {
    // Once handedOver_ is set, every later timer, key, click or close is a no-op, so handOver is
    // emitted only once.
    if (handedOver_) return;
    if (loading_) {
        // While loading, the request is only noted; EndLoading calls HandOver again and it goes
        // through then.
        handOverDue_ = true;
        return;
    }
    handedOver_ = true;
    Timer1->stop();
    hide();
    emit handOver();
    // deleteLater lets the current event handler return before the window is destroyed.
    deleteLater();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Keys that produce no text, such as a lone Shift, do not end the splash.
    if (!event->text().isEmpty()) HandOver();
}

void frmSplash::mousePressEvent(QMouseEvent*) { HandOver(); }

void frmSplash::closeEvent(QCloseEvent* event) {
    // Closed by the window system: hand over all the same, never run on
    // without a window.
    if (!handedOver_) {
        // Ignoring the event stops Qt from closing the window itself. HandOver then hides it and
        // schedules its deletion, or, during loading, leaves it open until EndLoading.
        event->ignore();
        HandOver();
    }
}

}  // namespace kv
