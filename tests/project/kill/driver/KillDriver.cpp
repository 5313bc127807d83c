// The program's project files at work, without the windows: it starts as the
// program does, then opens, edits and saves the two projects of one program
// folder at random, in and out of transactions, until it is killed. The
// kill test starts it and kills it at random moments.
//
//   project_kill_driver <program folder> <log file> <seed>
//
// Once started as the program starts, it says so on its standard output. It
// logs every save it starts, with the content it is about to copy, every
// save that returned, and what each open found (KillContent.h). It ends by itself only when
// something is wrong: a project that cannot be opened, or one whose content
// is not the generation it names (exit code 3, the reason on stderr).
#include <cstdio>
#include <functional>
#include <random>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "../KillContent.h"
#include "project/MasterDatabases.h"
#include "project/ProjectDialogs.h"
#include "project/ProjectFiles.h"
#include "project/ProjectWindow.h"
#include "project/StaleFiles.h"

namespace {

using namespace kv;
using namespace kv::killtest;

[[noreturn]] void Fail(const QString& why) {
    std::fprintf(stderr, "%s\n", qPrintable(why));
    std::fflush(stderr);
    _exit(3);
}

// No dialog is ever expected; a message is a failure.
class NoDialogs : public ProjectDialogs {
public:
    std::optional<QString> ChooseFileToOpen(const FileDialogRequest&) override { Fail("file dialog"); }
    std::optional<QString> ChooseFileToSave(const FileDialogRequest&) override { Fail("file dialog"); }
    bool AskYesNo(const QString& text, const QString&, MessageIcon, QuestionDefault) override { Fail("question: " + text); }
    void ShowMessage(const QString& text, const QString&, MessageIcon) override { Fail("message: " + text); }
};

// The window's settings are the analysis area's name, saved in one
// transaction as the main window saves its settings.
class AreaWindow : public ProjectWindow {
public:
    QString areaName;
    void SaveSettings(QSqlDatabase db) override {
        if (!db.transaction()) Fail("begin: " + db.lastError().text());
        QSqlQuery query(db);
        query.prepare("UPDATE BoundaryUnit SET Name = ?");
        query.addBindValue(areaName);
        if (!query.exec() || !db.commit()) Fail("settings: " + query.lastError().text());
    }
    void LoadSettings(QSqlDatabase db) override {
        QSqlQuery query("SELECT Name FROM BoundaryUnit", db);
        areaName = query.next() ? query.value(0).toString() : QString();
    }
};

class Log {
public:
    explicit Log(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::Append | QIODevice::Unbuffered)) Fail("log: " + file_.errorString());
    }
    void Line(const QString& text) {
        const QByteArray bytes = text.toUtf8() + '\n';
        if (file_.write(bytes) != bytes.size()) Fail("log: " + file_.errorString());
    }

private:
    QFile file_;
};

void Run(QSqlDatabase db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant& value : values) query.addBindValue(value);
    if (!query.exec()) Fail(sql + ": " + query.lastError().text());
}

// Edits the tree list into the next generation as the program does: the
// grid commits one row at a time, an import writes all its rows in one
// transaction. Both happen here, in a random mix.
void EditTrees(QSqlDatabase db, const QString& project, int generation, std::mt19937& random) {
    auto inTransaction = [&](bool together, const std::function<void()>& work) {
        if (together && !db.transaction()) Fail("begin: " + db.lastError().text());
        work();
        if (together && !db.commit()) Fail("commit: " + db.lastError().text());
    };
    Run(db, "DELETE FROM EditTrees");
    const QList<TreeValues> trees = TreesOf(project, generation);
    inTransaction(random() % 4 != 0, [&] {
        for (const TreeValues& t : trees)
            Run(db,
                "INSERT INTO EditTrees (PlotID, TreeNum, DBH, SpeciesCode, SpeciesText, Height, TreesPerAcre, "
                "CrownClass) VALUES (?, ?, ?, ?, 'typing', 0, ?, 'D')",
                {t.plot, t.number, t.dbh, t.species, t.treesPerAcre});
    });
    // The first rows are finished one by one, the rest together.
    const int single = static_cast<int>(random() % 3);
    for (int i = 0; i < trees.size(); ++i) {
        if (i == single) {
            inTransaction(true, [&] {
                for (int j = i; j < trees.size(); ++j)
                    Run(db, "UPDATE EditTrees SET SpeciesText = ?, Height = ? WHERE TreeNum = ?",
                        {trees[j].text, trees[j].height, trees[j].number});
            });
            break;
        }
        Run(db, "UPDATE EditTrees SET SpeciesText = ?, Height = ? WHERE TreeNum = ?",
            {trees[i].text, trees[i].height, trees[i].number});
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) Fail("usage: project_kill_driver <program folder> <log file> <seed>");
    const QString folder = QString::fromLocal8Bit(argv[1]);
    Log log(QString::fromLocal8Bit(argv[2]));
    std::mt19937 random(static_cast<unsigned>(std::stoul(argv[3])));

    // As the program starts: what a killed run left behind goes, and the
    // masters are written when missing.
    RemoveStaleTemporaryFiles(folder);
    WriteMissingMasterDatabases(folder);
    NoDialogs dialogs;
    AreaWindow window;
    ProjectFiles files(folder, dialogs, window);
    // The kill test times its kill from here.
    std::fputs("started\n", stdout);
    std::fflush(stdout);

    for (;;) {
        const QString project = ProjectNames[static_cast<int>(random() % ProjectNames.size())];
        const QString path = QDir(folder).filePath("Data/" + project);
        int generation = 0;
        if (!QFileInfo::exists(path)) {
            if (!files.NewProjectFile(path)) Fail("new " + path);
        } else {
            if (!files.OpenProjectFile(path)) Fail("open " + path);
            generation = GenerationIn(files.ProjectConnection(), project);
            const QString wrong = Difference(files.ProjectConnection(), project, generation);
            if (!wrong.isEmpty()) Fail("opened " + path + ": " + wrong);
            log.Line(QString("found %1 %2 %3")
                         .arg(project)
                         .arg(generation)
                         .arg(QString::fromLatin1(ContentHash(path))));
        }
        const int next = generation + 1;
        EditTrees(files.ProjectConnection(), project, next, random);
        // Now and then the edits are left unsaved: the next open drops them.
        if (random() % 5 == 0) continue;
        window.areaName = AreaNameOf(project, next);
        files.SetSaveStepHook([&](SaveStep step) {
            if (step == SaveStep::ConnectionClosed)
                log.Line(QString("saving %1 %2 %3")
                             .arg(project)
                             .arg(next)
                             .arg(QString::fromLatin1(ContentHash(files.WorkCopyPath()))));
        });
        if (!files.SaveProjectFile()) Fail("save " + path);
        log.Line(QString("saved %1 %2").arg(project).arg(next));
    }
}
