#pragma once
// Error numbers of the storage layer. The errors are KavarinError, so the
// windows report them like every other failure.
#include <cstdint>

#include <QString>

#include "common/KavarinError.h"

namespace kv {

namespace err {
constexpr int32_t NotAProjectFile = 30100;   // not a database, or not of this program
constexpr int32_t DamagedDatabase = 30101;   // a database that fails its own check
constexpr int32_t DatabaseFailure = 30102;   // a statement the database refused
constexpr int32_t FileFailure = 30103;       // a file that cannot be read, written or renamed
constexpr int32_t MasterMissing = 30104;     // a master database not in the program folder
constexpr int32_t UnfinishedChange = 30105;  // a journal of an interrupted write beside a database
constexpr int32_t StoredSql = 30106;         // a database carrying triggers or views of its own
constexpr int32_t ForeignSchema = 30107;     // a database whose tables are not as this program writes them
constexpr int32_t WriteAheadLog = 30108;     // a database whose header asks for a write-ahead log
constexpr int32_t UnknownStructure = 30109;  // a project of a structure version the program cannot convert
}  // namespace err

[[noreturn]] void RaiseStorageError(int32_t number, const QString& description);

// A database refused for what it is or holds: no regular file, a header
// that asks for a write-ahead log, another program's change beside it, SQL
// of its own, a schema that is not the program's, or damage. Its message
// names it and says so; it is never reported as a file that is missing or of
// another kind.
inline bool IsRefusedDatabase(int32_t number) {
    return number == err::StoredSql || number == err::ForeignSchema || number == err::DamagedDatabase ||
           number == err::UnfinishedChange || number == err::WriteAheadLog || number == err::NotARegularFile;
}

}  // namespace kv
