#pragma once
// The daytime (0800 to 1959) reference 1-hour dead fuel moisture table of the
// fire behaviour field tables (Rothermel 1983): dry-bulb temperature by
// relative humidity, each cell a whole percent.
#include <optional>

namespace kv {

// The reference moisture (%) for a whole temperature (F) and relative
// humidity (%); none when either lies outside the table's bands (temperature
// 10 to 999, humidity 0 to 999).
std::optional<int> ReferenceFuelMoisture(double temperature, double humidity);

}  // namespace kv
