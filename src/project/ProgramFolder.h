#pragma once
// The per-user program folder: home of Data, Logs, Reports, the work copy,
// the master databases and the program's own lists.
#include <QString>

namespace kv {

// KAVARIN_HOME when set (tests and portable installs choose their own folder),
// else the per-user application data folder. Not created here.
QString ProgramFolder();

// A file in the program folder.
QString ProgramFile(const QString& name);

}  // namespace kv
