#include "app/FixedLists.h"

#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/TreeListView.h"

namespace kv {

void FillInputsPageLists(QWidget* w) {
    auto* main = qobject_cast<frmKV2*>(w);
    if (!main) return;
    main->CrownFactors().FillFixedLists();
    main->TreeList().FillFixedPickers();
    main->AnalysisArea().FillSlopeList();
}

}  // namespace kv
