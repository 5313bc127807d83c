#pragma once
// The three fuel model sets built into the program.
#include <string>
#include <vector>

#include "surface_fire/FuelModelRecord.h"

namespace kv {

inline constexpr const char* MasterFuelModelSetName = "The TMK Master Fuel Model Set";
inline constexpr const char* FuelModelSet1982Name = "The 1982 FBPS Fuel Models";
inline constexpr const char* FuelModelSet2005Name = "The 2005 FBPS Fuel Models";

// Anderson (1982): the thirteen standard models "1" to "13".
const std::vector<FuelModelRecord>& FuelModels1982();
// "FB01" to "FB13" (the 1982 models) and the forty models of Scott and
// Burgan (2005).
const std::vector<FuelModelRecord>& FuelModels2005();
// The master set: low, standard and high variants of models 1 to 10, the
// slash loading classes, shrub models 15 to 21, the 2005 set and two litter
// models.
const std::vector<FuelModelRecord>& MasterFuelModels();

// The three sets in the set file format, each header marked "Locked", ending
// with "[End]" (CR LF after every line but the last).
const std::string& BuiltInFuelModelSetText();

}  // namespace kv
