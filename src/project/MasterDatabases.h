#pragma once
// The master databases of the program folder: the project template, the
// fire behaviour log template, the tree class lookup template and the FVS
// translation database. They are built from SQL text kept with the program
// and written out whenever they are missing; the same text tells what a file
// of each kind may declare (SchemaCheck.h).
#include <QString>

namespace kv {

inline const QString MasterProjectFileName = QStringLiteral("MasterKV3.Mdb");
inline const QString MasterLogFileName = QStringLiteral("KV3FBLogMaster.mdb");
inline const QString TreeClassMasterFileName = QStringLiteral("MasterTreeClass3.mdb");
inline const QString FvsTranslationFileName = QStringLiteral("LU_TMK3.MDB");

// The SQL text a master is built from (one of the names above).
QString MasterScript(const QString& masterFileName);

// Builds the master in `folder` when it is not there; an existing master is
// left as it is. The file appears complete or not at all.
void WriteMasterDatabaseWhenMissing(const QString& folder, const QString& masterFileName);
void WriteMissingMasterDatabases(const QString& folder);

}  // namespace kv
