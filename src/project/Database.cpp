/*
 * Wraps one named Qt SQLite connection per Database and adds helpers for scripts, schema changes,
 * transactions, table and column lookup, and the side files SQLite keeps beside a database. Every
 * failure passes through Fail, which picks the error number from the driver's text and names the
 * statement and the file. CreateDatabaseFromScript ties these together: an empty file, a Building
 * connection, and the whole script in one transaction.
 */
#include "project/Database.h"

#include <atomic>

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

#include "project/FileIdentity.h"
#include "project/SqlAuthorizer.h"
#include "project/SqliteStatement.h"
#include "project/StorageError.h"

namespace kv {

namespace {
// Atomic so that connections opened on different threads still get distinct names; the
// pre-increment makes the first one kv_db_1.
std::atomic<int> connectionCounter{0};
}

bool ColumnInfo::IsShortText() const {
    const QString type = declaredType.toUpper();
    // LONG and MEMO are tested first because a type such as LONGTEXT also contains TEXT;
    // VARCHAR(20) contains CHAR and counts as short.
    if (type.contains("LONG") || type.contains("MEMO")) return false;
    return type.contains("TEXT") || type.contains("CHAR");
}

Database::Database(const QString& path, Mode mode)
    : Database(path, ConnectionRules{DatabaseKind::Project, mode == Mode::ReadOnly, false}) {}

Database::Database(const QString& path, const ConnectionRules& rules) : path_(path) {
    connectionName_ = QString("kv_db_%1").arg(++connectionCounter);
    db_ = OpenGuardedConnection(connectionName_, path, rules);
}

Database::~Database() {
    db_.close();
    // db_ is emptied before removeDatabase because Qt expects no QSqlDatabase copy of the
    // connection to remain when its name is removed; copies handed out by Handle() must be gone by
    // then too.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

void Database::Fail(const QString& what, const QString& detail) const {
    RaiseStorageError(DatabaseFailureNumber(detail), QString("%1 (%2): %3").arg(what, path_, detail));
}

int32_t DatabaseFailureNumber(const QString& detail) {
    if (detail.contains("malformed", Qt::CaseInsensitive)) return err::DamagedDatabase;
    if (detail.contains("not a database", Qt::CaseInsensitive)) return err::NotAProjectFile;
    return err::DatabaseFailure;
}

QSqlQuery Database::Exec(const QString& sql, const QVariantList& values) {
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) Fail(sql, query.lastError().text());
    for (const QVariant& value : values) query.addBindValue(value);
    if (!query.exec()) Fail(sql, query.lastError().text());
    return query;
}

void Database::ExecScript(const QString& script) {
    QString statement;
    // A statement ends only where a line's trimmed text ends in ";", so a ";" inside a line does
    // not split it, and a "--" line inside a statement is dropped.
    for (const QString& line : script.split('\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith("--")) continue;
        statement += line + '\n';
        if (trimmed.endsWith(';')) {
            Exec(statement.trimmed());
            statement.clear();
        }
    }
    if (!statement.trimmed().isEmpty()) Exec(statement.trimmed());
}

void Database::ChangeSchema(const QString& sql) {
    sqlite3* handle = SqliteHandle(db_);
    if (!handle) Fail(sql, "the database is not open");
    AuthorizeProgramStatements(handle, StatementScope::Schema);
    try {
        Exec(sql);
    } catch (...) {
        AuthorizeProgramStatements(handle, StatementScope::Data);
        throw;
    }
    AuthorizeProgramStatements(handle, StatementScope::Data);
}

void Database::Begin() {
    if (!db_.transaction()) Fail("Begin transaction", db_.lastError().text());
}

void Database::Commit() {
    if (!db_.commit()) Fail("Commit", db_.lastError().text());
}

// The result is ignored so that Rollback can run inside a catch block without raising over the
// first error.
void Database::Rollback() { db_.rollback(); }

QStringList Database::Tables() {
    QStringList names;
    QSqlQuery query = Exec("SELECT name FROM sqlite_master WHERE type = 'table'");
    while (query.next()) names << query.value(0).toString();
    return names;
}

bool Database::HasTable(const QString& table) {
    return Tables().contains(table, Qt::CaseInsensitive);
}

QList<ColumnInfo> Database::Columns(const QString& table) {
    // The name only ever comes from our own lists or from sqlite_master, and
    // is checked against the database's own tables before it reaches SQL.
    QString actual;
    for (const QString& name : Tables())
        if (name.compare(table, Qt::CaseInsensitive) == 0) actual = name;
    if (actual.isEmpty())
        RaiseStorageError(err::NotAProjectFile,
                          QString("The database %1 has no table %2.").arg(path_, table));
    QList<ColumnInfo> columns;
    // Each table_info row gives the column name in field 1 and the declared type in field 2.
    QSqlQuery query = Exec(QString("PRAGMA table_info(%1)").arg(QuotedIdentifier(actual)));
    while (query.next()) columns.append({query.value(1).toString(), query.value(2).toString()});
    return columns;
}

QStringList DatabaseSideFiles(const QString& databasePath) {
    return {databasePath + "-journal", databasePath + "-wal", databasePath + "-shm"};
}

bool SideFileHoldsChange(const QString& side) {
    struct stat status {};
    // When stat fails, most often because there is no such file, the file is taken to hold no
    // change; anything else that is not a regular file, such as a directory, counts as holding
    // one.
    if (::stat(QFile::encodeName(side).constData(), &status) != 0) return false;
    return !S_ISREG(status.st_mode) || status.st_size > 0;
}

std::optional<QString> UnfinishedChangeFile(const QString& databasePath) {
    // SQLite keeps them beside the file a link names, not beside the link.
    const QString file = FileNamedBy(databasePath);
    // A shared-memory index holds nothing of the content.
    for (const QString& side : {file + "-journal", file + "-wal"})
        if (SideFileHoldsChange(side)) return side;
    return std::nullopt;
}

void RemoveDatabaseSideFiles(const QString& databasePath) {
    // Unlike UnfinishedChangeFile, this works beside the path as given, not beside a link's
    // target, and includes the -shm index; a missing file is skipped.
    for (const QString& side : DatabaseSideFiles(databasePath)) {
        QFile file(side);
        if (file.exists() && !file.remove())
            RaiseStorageError(err::FileFailure,
                              QString("Unable to remove %1: %2").arg(side, file.errorString()));
    }
}

// For example, a"b becomes "a""b".
QString QuotedIdentifier(const QString& name) {
    return '"' + QString(name).replace('"', QStringLiteral("\"\"")) + '"';
}

void CreateDatabaseFromScript(const QString& path, const QString& script) {
    if (QFileInfo::exists(path))
        RaiseStorageError(err::FileFailure, QString("The file %1 already exists.").arg(path));
    {
        // SQLite creates the file on open; our Database refuses missing
        // files, so create an empty one first.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            RaiseStorageError(err::FileFailure,
                              QString("The file %1 cannot be created: %2").arg(path, file.errorString()));
    }
    // The QFile has gone out of scope and closed the empty file before this connection opens it.
    Database db(path, ConnectionRules{DatabaseKind::Building});
    db.Begin();
    try {
        db.ExecScript(script);
        db.Commit();
    } catch (...) {
        // The rollback undoes only the statements already run; the file created above stays on
        // disk.
        db.Rollback();
        throw;
    }
}

}  // namespace kv
