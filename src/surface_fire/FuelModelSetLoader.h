#pragma once
// Loading one fuel model set: the built-in sets followed by the user's sets
// in MyFuelModels.TMX, the list of set names, the fallbacks when the wanted
// set is missing, the category filter and the rows of the fuel model list.
//
// Nothing here touches the window: the caller hands in what the window and
// the settings hold and shows what comes back. A load either returns a whole
// new collection or raises an error naming the set, the file and the line;
// the caller's collection in use is never half replaced.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "surface_fire/FuelModelList.h"
#include "surface_fire/FuelModels.h"

namespace kv {

inline constexpr const char* UserFuelModelFileName = "MyFuelModels.TMX";
// Rebuilt in the program folder at every load and left there: the working set
// file (built-in sets, then the user's) and the merge file it is copied from.
inline constexpr const char* WorkingFuelModelSetFileName = "_KV_TMKFuelModels.tmp";
inline constexpr const char* MergeFuelModelSetFileName = "_KV_WORK.tmp";
// The last fallback set name (no built-in set bears it).
inline constexpr const char* FallbackFuelModelSetName = "TMK Master";

struct FuelModelSetRequest {
    std::string SetName;               // the set wanted (compared trimmed, case ignored)
    bool RefillSetList = false;        // list the set names again
    bool ModelsOnly = false;           // only the collection: no names, no warning, no rows
    std::filesystem::path ProgramFolder;  // holds MyFuelModels.TMX
    // The set list as the window shows it now; the fallback compares with it
    // when the list is not refilled.
    std::vector<std::string> SetList;
    // Category filter by code: ShowCategory[1] grass ... [4] slash.
    std::array<bool, 5> ShowCategory = {false, true, true, true, true};
    bool SuperUserMode = false;
    // The stored default set (settings General, "KV Fuelmodel Set").
    std::string StoredDefaultSetName = FallbackFuelModelSetName;
};

struct FuelModelSetLoad {
    std::shared_ptr<FuelModels> Models;  // new; empty when no set was found
    std::string SetName;      // as asked, or the fallback that replaced it
    bool Found = false;       // the set, or the stored default, exists
    std::vector<std::string> SetList;  // the set list after the call
    bool SetListRefilled = false;
    // No set was loaded and the user's file lacks its end field: show
    // NoFuelModelSetWarningText().
    bool ShowNoSetWarning = false;
    std::vector<FuelModelListRow> Rows;  // the fuel model list, unless ModelsOnly
};

// Raises KavarinError naming the set, the file and the line when the wanted
// set cannot be read whole (a short record, a count that does not fit, a
// field that is not a number, the file ending inside the set), when it is
// listed but the reading stops before it, or when a file cannot be read.
FuelModelSetLoad LoadFuelModelSet(const FuelModelSetRequest& request);

// The message shown when no set at all could be found.
std::string NoFuelModelSetWarningText();

}  // namespace kv
