/*
 * Builds the modal plot bulk density window: a chart view that takes all spare height above a
 * fixed-height strip with a right-aligned Close button. Callers draw on the chart through
 * gphGraph() and put the plot number in the title with ShowPlotName. Close flashes its button and
 * then accepts the dialog.
 */
#include "reports/frmCBDGraph.h"

#include <QChartView>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "window_conventions/ButtonLooks.h"
#include "window_conventions/CommandButton.h"
#include "window_conventions/EnterKey.h"
#include "window_conventions/FlatBorders.h"
#include "window_conventions/WidgetNames.h"

namespace kv {
namespace {
// Design sizes are in twips and divided by 15 to get pixels, so the 9795-twip window width becomes
// 653 pixels.
constexpr int kTwipsPerPixel = 15;
}

frmCBDGraph::frmCBDGraph(QWidget* parent) : QDialog(parent) {
    setObjectName("frmCBDGraph");
    setModal(true);
    resize(9795 / kTwipsPerPixel, 9855 / kTwipsPerPixel);

    gphGraph_ = Named(new QChartView, "gphGraph");
    gphGraph_->setRenderHint(QPainter::Antialiasing);
    // Integer division: 4000 / 15 gives a minimum of 266 pixels each way.
    gphGraph_->setMinimumSize(4000 / kTwipsPerPixel, 4000 / kTwipsPerPixel);

    auto* strip = Named(new QWidget, "C1Elastic2");
    strip->setFixedHeight(570 / kTwipsPerPixel);
    auto* close = Named(new CommandButton("Close"), "cmdClose");
    close->setMinimumSize(1395 / kTwipsPerPixel, 360 / kTwipsPerPixel);
    auto* buttons = new QHBoxLayout(strip);
    buttons->setContentsMargins(0, 0, 0, 0);
    // The stretch pushes Close to the right edge, with a small gap after it.
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addSpacing(135 / kTwipsPerPixel);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(90 / kTwipsPerPixel, 90 / kTwipsPerPixel, 90 / kTwipsPerPixel, 90 / kTwipsPerPixel);
    outer->addWidget(gphGraph_, 1);
    outer->addWidget(strip);
    FlattenFormControls(this);
    ConnectButtonLooks(this);
    SetEnterButton(this, close);
    connect(close, &QPushButton::clicked, this, &frmCBDGraph::cmdClose_Click);
}

void frmCBDGraph::ShowPlotName(const QString& plotNum) {
    setWindowTitle("Kavarin - Bulk Density Graph - Plot: " + plotNum);
}

void frmCBDGraph::cmdClose_Click() {
    auto* close = findChild<QPushButton*>("cmdClose");
    // When FlashButton returns false, the window stays open.
    if (!FlashButton(close, false)) return;
    accept();
}

}  // namespace kv
