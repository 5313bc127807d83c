#pragma once
// Files the program reads from outside (a project, an import file, a species
// or fuel model file, a database of another tool) are read only when they are
// regular files once links are followed. A named pipe would hold the program
// until some other program writes into it, a device or a socket may never
// end, a folder has no content: each is refused at once, naming it.
#include <string>

namespace kv {

// Opens `path` for reading and returns its descriptor, which the caller
// closes. The open never waits on what the name leads to: the name is looked
// at first, and the descriptor once more, since the name may lead elsewhere
// by the time it is opened. Raises NotARegularFile naming `path` and what it
// is when it is no regular file; -1, with errno set, when it cannot be
// opened at all (missing, not permitted).
int OpenInputFile(const std::string& path);

}  // namespace kv
