#pragma once
// The lookup databases of the import and the tree class scenarios: the FVS
// translation database and the tree class lookup database with its master.
#include <QSqlDatabase>
#include <QString>

#include "project/MasterDatabases.h"

namespace kv {

inline const QString TreeClassLookupFileName = QStringLiteral("LUTreeClass3.mdb");
// The program-wide connection to the tree class lookup database, opened at
// start-up and by the import's scenario windows.
inline const QString TreeClassLookupConnection = QStringLiteral("TreeClassLookupConnection");

// Writes LU_TMK3.MDB and MasterTreeClass3.mdb into `folder` when missing.
void WriteMissingLookupMasters(const QString& folder);

// The FVS translation database, written first when missing.
QString FvsTranslationPath(const QString& folder);

// LUTreeClass3.mdb in `folder`, found without regard to the case of its name
// (a folder carried over from a system that ignores case may hold
// "lutreeclass3.MDB"); empty when there is none.
QString FindTreeClassLookup(const QString& folder);

// The user's scenarios live in LUTreeClass3.mdb; when it is missing it starts
// as a copy of the master (written first when that is missing too). Returns
// its path.
QString EnsureTreeClassLookup(const QString& folder);

// Opens the program-wide connection to the tree class lookup database at
// `path` (in place of one open before), never creating the file, guarded and
// checked as every database of the program (GuardedConnection.h). Raises
// FileNotFound when it cannot be opened, DamagedDatabase when it fails
// SQLite's integrity check, StoredSql or ForeignSchema when its schema is
// not the program's; no connection is left then.
QSqlDatabase OpenTreeClassLookupConnection(const QString& path);

}  // namespace kv
