#pragma once
// Statements on a connection held elsewhere (the project's work copy), with
// values only ever bound; a refused statement raises a storage error.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace kv {

QSqlQuery RunBound(QSqlDatabase db, const QString& sql, const QVariantList& values = {});

// Begin, commit and roll back on such a connection.
void BeginWork(QSqlDatabase db);
void CommitWork(QSqlDatabase db);

}  // namespace kv
