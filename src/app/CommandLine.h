#pragma once
// The one argument the program takes: a project file to open.
#include <QString>
#include <QStringList>

namespace kv {

// The first argument of a command line: blanks (space, tab) separate
// arguments, double quotes group blanks and are dropped, "?" stands for a
// blank; everything from a second argument on is ignored.
QString ParseCommandLine(const QString& commandLine);

// The command line text of arguments the system has already split, each
// holding blanks enclosed in double quotes, so that ParseCommandLine gives
// the first one back whole.
QString CommandLineText(const QStringList& arguments);

// The first argument of arguments the system has already split, read by
// the rules above; later arguments cannot leave blanks at its end.
QString FirstArgument(const QStringList& arguments);

// A relative project path is taken from the folder the program was started
// from, not from the folder start-up moves to.
QString ResolveProjectPath(const QString& argument, const QString& startFolder);

}  // namespace kv
