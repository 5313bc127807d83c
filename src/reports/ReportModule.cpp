#include "reports/ReportModule.h"

#include <QPrinterInfo>

namespace kv {

ReportModule::ReportModule() {
    printerInstalled = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
    inputsGridColumns = [] { return InputsGridColumns{}; };
    // The state is read when a table ends, for that table alone: a table
    // ended while ReportTableName is "None" repeats nothing, even when
    // RepeatTableHeader was left True.
    surface.tablePageHook = [this]() -> TablePageHook {
        if (!RepeatTableHeader) return nullptr;
        const QString name = ReportTableName;
        if (name != kOutputsPlotsTable && name != kInputsPlotsTable) return nullptr;
        return [this, name](ReportTable& table, int row) {
            RepeatPlotTableHeader(table, row, name, inputsGridColumns());
        };
    };
}

ReportModule& Reports() {
    static ReportModule module;
    return module;
}

}  // namespace kv
