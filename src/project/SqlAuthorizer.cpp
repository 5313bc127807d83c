#include "project/SqlAuthorizer.h"

#include <cstdint>
#include <initializer_list>

#include <sqlite3.h>

namespace kv {

namespace {

bool OneOf(const char* name, std::initializer_list<const char*> allowed) {
    if (!name) return false;
    for (const char* candidate : allowed)
        if (sqlite3_stricmp(name, candidate) == 0) return true;
    return false;
}

// The pragmas the program runs: the work copy's synchronous setting, the
// integrity check at open, the schema check's and Qt's questions about
// tables and indexes, and the connection's own settings.
bool AllowedPragma(const char* name) {
    return OneOf(name, {"table_info", "table_xinfo", "index_list", "index_xinfo", "quick_check", "synchronous",
                        "cell_size_check", "mmap_size"});
}

// The functions the program's SQL calls, and those SQLite's own statements
// call when it adds a column to a table.
bool AllowedFunction(const char* name, StatementScope scope) {
    return OneOf(name, {"count", "max", "min", "trim", "coalesce"}) ||
           (scope == StatementScope::Schema && OneOf(name, {"printf", "substr", "length"}));
}

int Authorize(void* scopeValue, int action, const char* first, const char* second, const char* /*database*/,
              const char* trigger) {
    const auto scope = static_cast<StatementScope>(reinterpret_cast<std::intptr_t>(scopeValue));
    bool allowed = false;
    // Triggers are switched off; nothing runs inside one.
    if (!trigger) {
        switch (action) {
        case SQLITE_SELECT:
        case SQLITE_READ:
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
        case SQLITE_TRANSACTION:
            allowed = true;
            break;
        case SQLITE_PRAGMA: allowed = AllowedPragma(first); break;
        case SQLITE_FUNCTION: allowed = AllowedFunction(second, scope); break;
        case SQLITE_CREATE_TABLE:
        case SQLITE_CREATE_INDEX:
        case SQLITE_REINDEX:  // a new index is filled
        case SQLITE_ALTER_TABLE:
            allowed = scope == StatementScope::Schema;
            break;
        default: break;
        }
    }
    return allowed ? SQLITE_OK : SQLITE_DENY;
}

}  // namespace

void AuthorizeProgramStatements(sqlite3* db, StatementScope scope) {
    sqlite3_set_authorizer(db, Authorize, reinterpret_cast<void*>(static_cast<std::intptr_t>(scope)));
}

}  // namespace kv
