#pragma once
// A tree class database with an empty table Sets (or without it).
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace kv::test {

inline bool WriteTreeClassDatabase(const QString& path, bool withSets = true) {
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "treeclass-fixture");
        db.setDatabaseName(path);
        opened = db.open();
        QSqlQuery query(db);
        if (withSets) query.exec("CREATE TABLE Sets (ID INTEGER PRIMARY KEY, SetName TEXT, DateCreated TEXT)");
        else query.exec("CREATE TABLE Other (ID INTEGER)");
        db.close();
    }
    QSqlDatabase::removeDatabase("treeclass-fixture");
    return opened;
}

}  // namespace kv::test
