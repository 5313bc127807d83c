#pragma once
// The project database: the structure version it carries, the check that a
// file is a project at all, the upgrade of an outdated master template and
// the conversion of a project of another structure version.
#include <QString>
#include <QStringList>

namespace kv {

class Database;

inline const QString CurrentStructureVersion = QStringLiteral("3.9");
inline const QString WorkCopyFileName = QStringLiteral("KV_W_O_R_K.MDB");

// The tables every project database holds.
QStringList ProjectTables();

// A version text as the conversion compares it: a number written with one
// decimal ("3.90" gives "3.9"); a text that is no number stays as it is.
QString FormatStructureVersion(const QString& version);
bool StructureVersionsEqual(const QString& a, const QString& b);

QString ReadStructureVersion(Database& db);

// A project whose structure version is not the current one is opened only
// through a conversion, and only a version that reads as a number below the
// current one is converted: a newer version, or a text that is no number,
// may hold what this program does not know, which the conversion would
// lose. Raises UnknownStructure naming `path`, its version and the current
// one for any other version.
void CheckConvertibleStructure(const QString& path, const QString& version);

// Makes sure `path` is an undamaged project database of this program and
// returns its structure version. Raises NotAProjectFile or DamagedDatabase
// with a message naming the file and the fault; the file is only read.
QString CheckProjectFile(const QString& path);

// Brings the master template to the current structure when it is at an
// older one (adds the two spotting columns of the environment).
void UpgradeMasterDatabase(const QString& masterPath);

// Builds at `target` a project at the master's structure that carries the
// environment, the analysis area, the tree list and the tree class scenario
// of `source`. `source` is only read; `target` is replaced only by the
// complete conversion (it may be `source` itself), and not at all when the
// user may not write it.
void ConvertProjectDatabase(const QString& source, const QString& masterPath,
                            const QString& target);

}  // namespace kv
