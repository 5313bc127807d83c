#pragma once
// The user's choice to skip the crown calculation and enter the canopy values
// by hand: fire-only mode with spotting defaults.
namespace kv {

class frmKV2;

// Spotting boxes 10, 10, 5, 1 and "N/C", spot calculation off, canopy
// adjustment factors off; the canopy base and ceiling heights become lists
// starting at their first entries and the density used is "0", open for
// typing; the crown calculation and Validate commands are off.
void EnterFireOnlyModeWithSpottingDefaults(frmKV2& window);

}  // namespace kv
