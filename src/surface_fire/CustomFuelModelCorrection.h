#pragma once
// The one-time correction of the user's fuel model sets: SA/V ratios of 9999
// become 0 and moistures of extinction given in percent become fractions.
#include <ctime>
#include <filesystem>
#include <string>

namespace kv {

inline constexpr const char* CustomCorrectionMarkerFileName = "_2005CustomModelScanDone";

// Corrects MyFuelModels.TMX in the program folder once: nothing happens when
// the marker file exists, or when there is no user file (the correction then
// runs at a later start). The corrected file is written beside the old one and
// renamed over it, and only then is the marker written. A file that cannot be
// read as sets raises KavarinError naming the file and line, and is left as
// it was, with no marker. `correctedAt` is the date and time for the marker.
void CorrectCustomFuelModels(const std::filesystem::path& programFolder, const std::string& correctedAt);
// As above, stamped with the current local date and time.
void CorrectCustomFuelModels(const std::filesystem::path& programFolder);

// A date and time in the general form "12/14/2026 5:43:10 AM".
std::string GeneralDateTimeText(std::time_t time);

}  // namespace kv
