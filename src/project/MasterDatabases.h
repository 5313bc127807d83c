#pragma once
// The master databases of the program folder: the project template and the
// fire behaviour log template. They are built from SQL text kept with the
// program and written out whenever they are missing.
#include <QString>

namespace kv {

inline const QString MasterProjectFileName = QStringLiteral("MasterKV3.Mdb");
inline const QString MasterLogFileName = QStringLiteral("KV3FBLogMaster.mdb");

// The SQL text a master is built from (one of the two names above).
QString MasterScript(const QString& masterFileName);

// Builds the master in `folder` when it is not there; an existing master is
// left as it is. The file appears complete or not at all.
void WriteMasterDatabaseWhenMissing(const QString& folder, const QString& masterFileName);
void WriteMissingMasterDatabases(const QString& folder);

}  // namespace kv
