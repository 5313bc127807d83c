/*
 * Asks the crown factors, tree list and analysis area views each to fill their own fixed lists.
 */
#include "app/FixedLists.h"

#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/TreeListView.h"

namespace kv {

void FillInputsPageLists(frmKV2& w) {
    w.CrownFactors().FillFixedLists();
    w.TreeList().FillFixedPickers();
    w.AnalysisArea().FillSlopeList();
}

}  // namespace kv
