#pragma once
// The header rows that the plots tables of the fuel loading outputs and
// inputs reports repeat at the top of every page they continue on.
#include <QString>

#include "reports/ReportTable.h"

namespace kv {

inline const char* const kOutputsPlotsTable = "RPTKVOutputs_Plots";
inline const char* const kInputsPlotsTable = "RPTKVInputs_Plots";
inline const char* const kNoReportTable = "None";

// Which optional columns the tree grid shows, read each time the inputs
// header is repeated.
struct InputsGridColumns {
    bool crownDiameter = true;
    bool treeClass = true;
};

// Inserts the header rows of the plots table `tableName` after row `row`;
// any other name changes nothing.
void RepeatPlotTableHeader(ReportTable& table, int row, const QString& tableName,
                           const InputsGridColumns& columns);

}  // namespace kv
