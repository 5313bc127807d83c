#pragma once
// A tree class database as the program writes it, without scenarios (or
// one without the table Sets).
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include "project/Database.h"
#include "project/MasterDatabases.h"

namespace kv::test {

inline bool WriteTreeClassDatabase(const QString& path, bool withSets = true) {
    if (withSets) {
        QFile::remove(path);
        CreateDatabaseFromScript(path, MasterScript(TreeClassMasterFileName));
        return true;
    }
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "treeclass-fixture");
        db.setDatabaseName(path);
        opened = db.open();
        QSqlQuery query(db);
        query.exec("CREATE TABLE Other (ID INTEGER)");
        db.close();
    }
    QSqlDatabase::removeDatabase("treeclass-fixture");
    return opened;
}

}  // namespace kv::test
