#pragma once
// The range checks of the fire calculation command: the environment values
// always, the spotting and ignition values while spotting is switched on.
#include <QString>

namespace kv {

class frmKV2;

// The message of every value out of its range, in the order of the checks,
// each followed by a carriage return; empty when every value is in range.
// A box is read by its leading number (0 when there is none).
QString EnvironmentRangeErrors(const frmKV2& window);

}  // namespace kv
