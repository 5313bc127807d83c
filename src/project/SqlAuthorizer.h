#pragma once
// What a connection of the program lets SQLite prepare: the kinds of
// statement, the pragmas and the functions the program's own SQL uses (and
// Qt's driver with it), and nothing else, so that whatever a schema check
// could miss, no file makes the engine run anything of its choosing.
struct sqlite3;

namespace kv {

enum class StatementScope {
    Data,    // reading and writing rows, transactions, the pragmas the program asks
    Schema,  // and creating tables and indexes, adding columns: building a master
};

// Installs the authorizer on `db`; a statement outside `scope` fails to
// prepare with "not authorized".
void AuthorizeProgramStatements(sqlite3* db, StatementScope scope);

}  // namespace kv
