#pragma once
// The two graph printouts: the area's loading summary charts, and one
// plot's bulk density chart, each on one page under the common header,
// printed straight after the printer dialog. And the picture of a chart as
// they print it: on white.
#include <QImage>
#include <QSize>
#include <QString>

class QChartView;
class QWidget;

namespace kv {

struct ReportSite;

inline const char* const kLoadingSummaryGraphTitle = "Kavarin - Bulk Loading Summary Graph";
inline const char* const kBulkDensityGraphTitle = "Kavarin - Bulk Density Graph";

// The page with the loading composition chart at the print position and
// the canopy/surface shares chart 6 in from the top, each 6 x 3.5 in.
void ComposeLoadingSummaryGraph(const ReportSite& site, const QImage& composition, const QImage& shares,
                                QWidget* parent = nullptr);
// The page naming the plot, with its profile chart 6.8 x 4 in.
void ComposeBulkDensityGraph(const ReportSite& site, const QString& plot, const QImage& profile,
                             QWidget* parent = nullptr);

// Ends the document and prints it after the printer dialog; the document
// stays on the surface until the next report. False when the dialog was
// cancelled.
bool EndReportAndPrint(QWidget* parent = nullptr);

// Printed sizes of the charts, and the shape their pictures are drawn in.
QSize LoadingChartPictureSize();
QSize BulkDensityChartPictureSize();

// The chart of `view` (a view of the caller's own, not one on screen:
// it is resized) drawn into a picture of `size` (as laid out on a screen,
// drawn at three times that for print), with white backgrounds for the
// drawing and its own backgrounds back afterwards.
QImage ChartPicture(QChartView& view, QSize size);
// The same of a chart shown in a window: the chart is drawn in a view of
// its own and handed back, so the window keeps its size and colours. A
// view without a chart gives a white picture.
QImage ShownChartPicture(QChartView& shown, QSize size);

}  // namespace kv
