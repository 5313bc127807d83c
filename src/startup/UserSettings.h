#pragma once
// The user's settings kept between runs, all under the application name
// "Tamarok 3": sections General, KVSpecies and KVSpeciesExclude. Every value
// is text; Booleans are written "True" or "False".
#include <QString>

namespace kv {

inline const char* const kSettingsApplication = "Tamarok 3";

namespace settings {
inline const char* const General = "General";
inline const char* const Org = "Org";
inline const char* const Side = "Side";
inline const char* const FuelModelSet = "KV Fuelmodel Set";
inline const char* const Species = "KVSpecies";
inline const char* const SpeciesExclude = "KVSpeciesExclude";
inline const char* const NeverSet = "NONE";
inline const char* const DefaultOrg = " ";
inline const char* const DefaultSide = "True";
inline const char* const DefaultFuelModelSet = "TMK Master";
}  // namespace settings

// The stored text, or `defaultValue` when the key was never written.
QString GetSetting(const QString& section, const QString& key, const QString& defaultValue);
void SaveSetting(const QString& section, const QString& key, const QString& value);
// Deletes a whole section with all its keys.
void DeleteSetting(const QString& section);

// "True" or "False".
QString BooleanText(bool value);
// The Boolean conversion of a stored text: "True" (any case) or a number
// other than 0 is true.
bool ReadsAsTrue(const QString& text);

}  // namespace kv
