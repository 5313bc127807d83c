#pragma once
// Statements on a connection held elsewhere (the project's work copy), with
// values only ever bound; a refused statement raises a storage error.
#include <functional>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace kv {

QSqlQuery RunBound(QSqlDatabase db, const QString& sql, const QVariantList& values = {});

// Runs `work` in one transaction: committed when it returns, rolled back
// when it raises (and the failure passed on).
void InTransaction(QSqlDatabase db, const std::function<void()>& work);

}  // namespace kv
