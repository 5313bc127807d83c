#pragma once
// Switches the main window between fire-only mode (canopy values entered by
// hand) and tree-list mode (canopy values from the crown calculation).
#include <cstdint>

namespace kv {

class frmKV2;

// cbhIndex and cchIndex are list positions in cboCBHPlay ("1".."199") and
// cboCCHPlay ("2".."200"); -99 for cbhIndex or cbd means no stored value.
// A negative cchIndex that is used becomes -1 (no entry), in the caller's
// variable too. The canopy values matter only when fireOnly is true.
void SetFireOnlyMode(frmKV2& window, bool fireOnly, int16_t cbhIndex, double cbd, int16_t& cchIndex);

}  // namespace kv
