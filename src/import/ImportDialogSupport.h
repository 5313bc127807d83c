#pragma once
// What the import dialog needs beyond its controls: its start folder, the
// FVS variants it offers, the check of the chosen file and the arguments it
// hands to ImportTreeList.
#include <optional>

#include <QString>
#include <QStringList>

namespace kv {

// The folder Import of the program folder, created when missing; the
// program folder itself when it cannot be created.
QString PrepareImportFolder(const QString& programFolder);

// The variant codes of the FVS translation table, sorted; empty when the
// table cannot be read.
QStringList FvsVariantList(const QString& programFolder);

// The translation column of a variant as typed or chosen: "FVS" + the
// trimmed text.
QString FvsColumnName(const QString& variant);

// The message for a file that cannot be scanned or imported: none chosen
// ("Please select a file to import" in Standard mode, "Please select a file
// to scan" for an FVS list) or no longer there; none when it can go ahead.
std::optional<QString> ChosenFileProblem(const QString& folder, const QString& fileName, bool standardMode);

// The full path the dialog hands to the import.
QString ChosenFilePath(const QString& folder, const QString& fileName);

inline const QString NoScenarioQuestion =
    QStringLiteral("You have not selected a Tree Class Scenario. \nIf you wish to continue, press Yes.");
inline const QString NoFvsStandsText = QStringLiteral("No FVS Stands Found");

}  // namespace kv
