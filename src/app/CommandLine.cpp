/*
 * Turns the program's arguments into one project path. CommandLineText quotes each split argument
 * that holds blanks, ParseCommandLine reads the first argument back out of such text, and
 * FirstArgument chains the two. ResolveProjectPath then anchors a relative result at the start
 * folder.
 */
#include "app/CommandLine.h"

#include <QDir>

namespace kv {

QString ParseCommandLine(const QString& commandLine) {
    QString argument;
    int argumentsStarted = 0;
    bool inside = false;
    int quotes = 0;
    for (QChar c : commandLine) {
        const bool blank = c == ' ' || c == '\t';
        if (!blank) {
            if (!inside) {
                if (argumentsStarted == 1) break;  // a second argument begins
                argumentsStarted = 1;
                inside = true;
                quotes = 0;
            }
            // The swap happens before the quote test, so a "?" never counts as a quote.
            if (c == '?') c = ' ';
            if (c == '"') {
                // The second quote closes the argument, so a non-blank right after it stops the
                // scan: "a b"c gives a b.
                if (++quotes == 2) inside = false;
                continue;
            }
            argument += c;
        } else if (quotes != 0) {
            argument += c;
        } else {
            inside = false;
        }
    }
    return argument;
}

QString CommandLineText(const QStringList& arguments) {
    QStringList parts;
    for (const QString& argument : arguments) {
        const bool hasBlank = argument.contains(' ') || argument.contains('\t');
        parts << (hasBlank ? '"' + argument + '"' : argument);
    }
    return parts.join(' ');
}

QString FirstArgument(const QStringList& arguments) {
    // Only the first element is quoted and parsed, so no later argument can add the blanks that
    // follow its closing quote.
    return arguments.isEmpty() ? QString() : ParseCommandLine(CommandLineText({arguments.first()}));
}

QString ResolveProjectPath(const QString& argument, const QString& startFolder) {
    if (argument.isEmpty() || QDir::isAbsolutePath(argument)) return argument;
    // For example, x/../p.mdb from /a/b gives /a/b/p.mdb.
    return QDir::cleanPath(QDir(startFolder).absoluteFilePath(argument));
}

}  // namespace kv
