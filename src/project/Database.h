#pragma once
// One SQLite connection of our own, closed and released when it goes out of
// scope. Every failure raises a KavarinError that names the file and what
// the database said.
#include <cstdint>
#include <optional>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "project/GuardedConnection.h"

namespace kv {

struct ColumnInfo {
    QString name;
    QString declaredType;  // as the table was created ("TEXT", "DOUBLE", "LONGTEXT", ...)
    // Short text columns: the ones whose empty cells become a blank or "?"
    // in a conversion. Long texts (notes) count as other columns.
    bool IsShortText() const;
};

class Database {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // Opens an existing database file through the guarded opener
    // (GuardedConnection.h): a missing file is refused rather than created,
    // and so is one whose schema is not one the program writes for its kind.
    explicit Database(const QString& path, Mode mode = Mode::ReadWrite);
    Database(const QString& path, const ConnectionRules& rules);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QSqlDatabase Handle() const { return db_; }
    const QString& Path() const { return path_; }

    // Runs one statement with its values bound in order.
    QSqlQuery Exec(const QString& sql, const QVariantList& values = {});
    // Runs a script of statements, each ended by ";" at the end of a line;
    // lines starting with "--" are comments.
    void ExecScript(const QString& script);
    // Runs one statement that changes the schema (adding a column to an older
    // master); no other statement of the connection may.
    void ChangeSchema(const QString& sql);

    void Begin();
    void Commit();
    void Rollback();  // never raises

    QStringList Tables();
    bool HasTable(const QString& table);  // without regard to case
    QList<ColumnInfo> Columns(const QString& table);

    [[noreturn]] void Fail(const QString& what, const QString& detail) const;

private:
    QString path_;
    QString connectionName_;
    QSqlDatabase db_;
};

// The error number of what the database said: NotAProjectFile for a file
// that is no database, DamagedDatabase for a malformed one, DatabaseFailure
// otherwise.
int32_t DatabaseFailureNumber(const QString& detail);

// A table or column name for SQL text: in double quotes, every double quote
// in it doubled, so that a name read from a file stays one name.
QString QuotedIdentifier(const QString& name);

// The files SQLite keeps beside a database while it changes it.
QStringList DatabaseSideFiles(const QString& databasePath);
// Whether SQLite takes the side file `side` (a journal or write-ahead log)
// for one that holds a change: anything of that name but an empty regular
// file (an empty journal is not one SQLite would roll back).
bool SideFileHoldsChange(const QString& side);
// A journal or write-ahead log beside the database (beside the file a
// symbolic link names) that holds a change: the trace of a change that was
// not finished. None when there is no such file.
std::optional<QString> UnfinishedChangeFile(const QString& databasePath);
// Removes the side files of a database that nothing has open; raises
// FileFailure when one stays.
void RemoveDatabaseSideFiles(const QString& databasePath);

// Creates a new database file from SQL text (replacing nothing: the file
// must not exist).
void CreateDatabaseFromScript(const QString& path, const QString& script);

}  // namespace kv
