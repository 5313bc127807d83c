#pragma once
// The reports' shared state: the one report surface every document is
// composed on, and what the reports tell the page hook about the table
// being laid out.
#include <QString>
#include <functional>

#include "reports/RepeatedHeaders.h"
#include "reports/ReportSurface.h"

namespace kv {

struct ReportModule {
    ReportModule();

    ReportSurface surface;
    // True while a plots table is ended; with ReportTableName it decides
    // whether that table repeats its header rows on each new page.
    bool RepeatTableHeader = false;
    QString ReportTableName;
    QString EquationSetName;
    // What the tree grid shows; the inputs report sets it.
    std::function<InputsGridColumns()> inputsGridColumns;
    // Whether a printer is installed; replaced by the tests.
    std::function<bool()> printerInstalled;
};

// The program's report module.
ReportModule& Reports();

}  // namespace kv
