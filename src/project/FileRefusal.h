#pragma once
// How a failure with a file the user named, or one the program reads from
// outside, is told: the file's path said once, and of a file refused before
// anything of it was written, that it was left as it was.
//
// A reason raised by the program names the file it is about; a refusal of a
// file for what it is or holds begins with the file's path ("<path> cannot
// be opened: ...", "<path> is damaged: ...", "<path> is not ...").
#include <QString>

namespace kv {

// `reason`, after `lead` (a text holding "%1" for the path) when the reason
// does not name the file itself. Lines are separated by "\n".
QString NamingFileOnce(const QString& path, const QString& reason, const QString& lead = "Unable to open %1");

// NamingFileOnce, then "The file was left as it was." (not said of a file
// that is not there). For a failure that came before anything of the file
// was written.
QString RefusalMessage(const QString& path, const QString& reason, const QString& lead = "Unable to open %1");

// Whether `reason` refuses `path` for what it is or holds: it begins with
// the path.
bool IsRefusalOf(const QString& path, const QString& reason);

}  // namespace kv
