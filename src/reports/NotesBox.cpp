#include "reports/NotesBox.h"

#include "reports/ReportFrame.h"
#include "reports/ReportModule.h"

namespace kv {

void PrintNotesBox(const std::optional<QString>& notes) {
    for (QString line : {QString(" "), QString("Notes:"), QString(" ")}) PrintReportParagraph(line);
    ReportTable& box = Reports().surface.StartTable();
    box.SetColumns(1);
    box.SetRows(1);
    box.SetBackColor(CellRange::Cell(1, 1), 0xFFFFFF);
    box.SetFontSize(CellRange::Cell(1, 1), 8);
    box.SetColumnWidth(1, TwipsFromMeasure("5.5in"));
    // As stored: the notes do not go through the paragraph's caret rule.
    if (notes) box.SetText(1, 1, *notes);
    Reports().surface.EndTable();
}

}  // namespace kv
