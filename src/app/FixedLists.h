#pragma once
// The fixed lists of the Inputs page that start-up fills, and their first
// selections (the other pages fill their own lists when they are built).

namespace kv {
class frmKV2;
}

namespace kv {

// The lists of the crown factors page, the analysis area's slope list and
// the grid's fixed pickers.
void FillInputsPageLists(frmKV2& mainWindow);

}  // namespace kv
