#pragma once
// What is checked of a database file before SQLite opens it, so that a file
// refused leaves nothing beside it and is left as it was: that it is a
// regular file (common/InputFile.h), that its header does not ask for a
// write-ahead log, and what lies beside it.
//
// The program never writes a write-ahead log, so a -wal beside a database
// holds changes of another program, which SQLite would read as the file's
// and write into it. A journal with content beside a database is the trace
// of a write that stopped, which SQLite rolls back into the file: where the
// program writes the file in place (a run log, the tree class lookup, the
// work copy, a master), that write was its own and the rollback makes the
// file whole again; a file it only reads was being written by another
// program, and is refused.
#include <QString>

#include "project/SchemaCheck.h"

namespace kv {

// Raises FileFailure when there is no such file, NotARegularFile when it is
// no regular file, WriteAheadLog when its header asks for a write-ahead log,
// UnfinishedChange naming the side file when a -wal lies beside it or a
// journal of another program's write; each message names the file. True
// when a journal of the program's own write lies beside a file to be opened
// only for reading: the connection must be able to write to roll it back.
bool CheckDatabaseFile(const QString& path, DatabaseKind kind, bool readOnly);

}  // namespace kv
