#pragma once
// What the kill test writes and checks. Two projects share one program
// folder; each is saved in numbered generations whose area name and trees
// follow from the project and the generation alone, so that a mixture of
// two generations, or of the two projects, shows at once. The driver logs
// every save it starts with the content it is about to copy, every save
// that returned, and what each open found; after a kill a project file must
// hold exactly the content last known to be saved or, when a save was under
// way, that save's content.
#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "project/Database.h"
#include "project/ProjectDatabase.h"

namespace kv::killtest {

inline const QStringList ProjectNames{"alpha.kv3", "beta.kv3"};

struct TreeValues {
    QString plot;
    int number = 0;
    double dbh = 0;
    QString species;
    QString text;
    double height = 0;
    double treesPerAcre = 0;
};

inline int ProjectIndex(const QString& project) { return ProjectNames.indexOf(project); }

inline QString AreaNameOf(const QString& project, int generation) {
    return QString("%1 generation %2").arg(project).arg(generation);
}

// 3 to 14 trees, every value tied to the project and the generation.
inline QList<TreeValues> TreesOf(const QString& project, int generation) {
    const int p = ProjectIndex(project) + 1;
    const int count = 3 + (generation * 5 + p * 3) % 12;
    QList<TreeValues> trees;
    for (int i = 1; i <= count; ++i) {
        TreeValues t;
        t.plot = QString("%1%2").arg(QChar('A' + p)).arg(generation % 3);
        t.number = i;
        t.dbh = generation + i / 10.0 + p / 100.0;
        t.species = (generation + i) % 2 ? "PSME" : "PIPO";
        t.text = QString("%1 g%2 t%3").arg(project).arg(generation).arg(i);
        t.height = 20 + (generation * 7 + i * 3 + p) % 80;
        t.treesPerAcre = p * 1000 + generation + i / 1000.0;
        trees << t;
    }
    return trees;
}

// Every table of the project, every row and column, in a fixed order, with
// the storage class of each value: two databases have the same hash only
// when they hold the same content.
inline QByteArray ContentHash(QSqlDatabase db) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& table : ProjectTables()) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QString("SELECT * FROM %1 ORDER BY 1").arg(table))) return "unreadable " + table.toUtf8();
        hash.addData(table.toUtf8() + '\n');
        while (query.next()) {
            const QSqlRecord record = query.record();
            for (int i = 0; i < record.count(); ++i) {
                const QVariant value = query.value(i);
                hash.addData(QByteArray::number(value.isNull() ? -1 : value.typeId()) + ':');
                hash.addData(value.typeId() == QMetaType::Double ? QByteArray::number(value.toDouble(), 'g', 17)
                                                                 : value.toString().toUtf8());
                hash.addData("|");
            }
            hash.addData("\n");
        }
    }
    return hash.result().toHex();
}

inline QByteArray ContentHash(const QString& path) {
    Database db(path, Database::Mode::ReadOnly);
    return ContentHash(db.Handle());
}

// The generation the area name tells; -1 when it tells none of `project`.
inline int GenerationIn(QSqlDatabase db, const QString& project) {
    QSqlQuery query("SELECT Name FROM BoundaryUnit ORDER BY ID LIMIT 1", db);
    if (!query.next()) return -1;
    const QString name = query.value(0).toString();
    const QString lead = project + " generation ";
    if (!name.startsWith(lead)) return -1;
    bool ok = false;
    const int generation = name.mid(lead.size()).toInt(&ok);
    return ok ? generation : -1;
}

// What in the database differs from the given generation; empty when
// nothing does. Used to tell a person what went wrong.
inline QString Difference(QSqlDatabase db, const QString& project, int generation) {
    QStringList found;
    QSqlQuery area("SELECT Name FROM BoundaryUnit ORDER BY ID LIMIT 1", db);
    const QString name = area.next() ? area.value(0).toString() : QString("(no row)");
    if (name != AreaNameOf(project, generation)) found << "area name \"" + name + "\"";
    QSqlQuery rows("SELECT PlotID, TreeNum, DBH, SpeciesCode, SpeciesText, Height, TreesPerAcre "
                   "FROM EditTrees ORDER BY TreeNum, ID",
                   db);
    QList<TreeValues> trees;
    while (rows.next())
        trees << TreeValues{rows.value(0).toString(), rows.value(1).toInt(),    rows.value(2).toDouble(),
                            rows.value(3).toString(), rows.value(4).toString(), rows.value(5).toDouble(),
                            rows.value(6).toDouble()};
    const QList<TreeValues> expected = TreesOf(project, generation);
    if (trees.size() != expected.size())
        found << QString("%1 trees in place of %2").arg(trees.size()).arg(expected.size());
    for (int i = 0; i < std::min(trees.size(), expected.size()); ++i) {
        const TreeValues& a = trees[i];
        const TreeValues& b = expected[i];
        if (a.plot != b.plot || a.number != b.number || a.dbh != b.dbh || a.species != b.species ||
            a.text != b.text || a.height != b.height || a.treesPerAcre != b.treesPerAcre)
            found << "tree " + QString::number(i + 1) + " is \"" + a.text + "\"";
    }
    return found.join("; ");
}

// What the log says of one project: the content last known to be in its
// file, and the saves started since, any of which may have landed when the
// run was killed before it could log their end.
struct SaveRecord {
    int knownGeneration = 0;  // 0: no content known yet
    QByteArray knownHash;
    QList<int> startedGenerations;
    QList<QByteArray> startedHashes;
};

// One line each: "saving <project> <generation> <hash>" when a save starts,
// "saved <project> <generation>" when it has returned, "found <project>
// <generation> <hash>" when an open found that content in the file. A last
// line cut by the kill is passed over.
inline QMap<QString, SaveRecord> ReadLog(const QString& path) {
    QMap<QString, SaveRecord> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return records;
    const QByteArray content = file.readAll();
    for (const QByteArray& line : content.left(content.lastIndexOf('\n') + 1).split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() < 3) continue;
        SaveRecord& record = records[QString::fromUtf8(words[1])];
        const int generation = words[2].toInt();
        auto know = [&](const QByteArray& hash) {
            record.knownGeneration = generation;
            record.knownHash = hash;
            record.startedGenerations.clear();
            record.startedHashes.clear();
        };
        if (words[0] == "saving" && words.size() == 4) {
            record.startedGenerations << generation;
            record.startedHashes << words[3];
        } else if (words[0] == "found" && words.size() == 4) {
            know(words[3]);
        } else if (words[0] == "saved" && !record.startedGenerations.isEmpty() &&
                   record.startedGenerations.last() == generation) {
            know(record.startedHashes.last());
        }
    }
    return records;
}

}  // namespace kv::killtest
