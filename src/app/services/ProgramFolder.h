#pragma once
// The program folder as the windows see it, and the files they keep there.
#include <QString>

namespace kv {

// The per-user program folder (KAVARIN_HOME when set).
QString WindowsProgramFolder();
// A file or folder of the program folder.
QString ProgramFolderFile(const QString& name);

inline const char* const kAdditionalSpeciesFile = "addspecies3.txt";
inline const char* const kReportRtfCopy = "tmp_TMK3.rtf";

}  // namespace kv
