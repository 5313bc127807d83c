#pragma once
// Opens the surface fuel and fire environment dialogs over the main window:
// the surface loading sources, the critical bulk density table and the
// moisture and wind assistants. Each opening starts from a fresh dialog;
// closing it is no activation of the main window.
class QLineEdit;

namespace kv {

class frmKV2;

void OpenReferenceMoistureAssistant(frmKV2& window, bool forSpotting);
void OpenOneHourMoistureAssistant(frmKV2& window, bool forSpotting);
void OpenLiveMoistureAssistant(frmKV2& window, bool herb);
void OpenWindAdjustmentAssistant(frmKV2& window);
void OpenLoadingSources(frmKV2& window);
// The table copies its choice into `target`; true when it did.
bool OpenCriticalDensityTable(frmKV2& window, QLineEdit* target);

}  // namespace kv
