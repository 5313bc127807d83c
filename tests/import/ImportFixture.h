/*
 * Gives each test a temporary program folder holding the lookup master databases and a fresh
 * project work copy built from the master project script, opened as a Database. ScriptedWindow
 * stands in for the import window: it records every question, message, report and refresh it
 * receives, and answers yes/no questions from a queue the test fills before the call. Context()
 * bundles the project handle, species, window, a counting save callback and the folder into an
 * ImportContext. Small helpers write input files into the folder and read back tree counts and
 * boundary values.
 */
#pragma once
// A program folder in a temporary directory with a fresh project work copy
// and the lookup databases, and a main window that answers from a script.
#include <deque>
#include <memory>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "import/ImportTreeList.h"
#include "import/ImportWindow.h"
#include "import/LookupDatabases.h"
#include "model/TreeSpecies.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"

namespace kv::test {

class ScriptedWindow : public ImportWindow {
public:
    // Consumed front first, one per question, so a test queues exactly the answers it expects to
    // be asked for.
    std::deque<bool> answers;
    QStringList questions;
    QList<QuestionDefault> questionDefaults;  // the answer Enter gives, per question
    QStringList messages;
    QList<MessageIcon> messageIcons;
    QStringList reports;
    // Reported by ScenarioInUse unless a test sets another name.
    QString scenario = "NONE";
    std::optional<AreaBoxValues> area;
    int gridRefreshes = 0;
    int calcNeeded = 0;

    bool AskYesNo(const QString& text, MessageIcon, QuestionDefault enterAnswer) override {
        questions << text;
        questionDefaults << enterAnswer;
        // An empty queue throws, so an unexpected question fails the test instead of getting a
        // silent answer.
        if (answers.empty()) throw std::logic_error(("unexpected question: " + text).toStdString());
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowMessage(const QString& text, MessageIcon icon) override {
        messages << text;
        messageIcons << icon;
    }
    QString ScenarioInUse() const override { return scenario; }
    void ShowAreaValues(const AreaBoxValues& values) override { area = values; }
    void RefreshTreeGrid() override { ++gridRefreshes; }
    void MarkCrownCalcNeeded() override { ++calcNeeded; }
    void ShowErrorReport(const QString& /*title*/, const QString& text) override { reports << text; }
};

class ImportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        WriteMissingLookupMasters(dir.path());
        // Built afresh for every test, so no test sees rows another one wrote.
        const QString workCopy = dir.filePath("KV_W_O_R_K.MDB");
        CreateDatabaseFromScript(workCopy, MasterScript(MasterProjectFileName));
        project = std::make_unique<Database>(workCopy);
    }

    ImportContext Context() {
        // Counts the save and reports success without touching the database.
        return ImportContext{project->Handle(), species, window, [this] {
                                 ++saves;
                                 return true;
                             },
                             dir.path()};
    }

    // The save as the project files do it: the work copy's connection is
    // closed and removed, then opened afresh. Qt's warnings meanwhile are kept.
    ImportContext ContextWhoseSaveReopensTheWorkCopy() {
        ImportContext context = Context();
        context.saveProject = [this] {
            ++saves;
            const QString path = project->Path();
            // Cleared on each save, so only warnings from the latest close are checked.
            warnings.clear();
            const QtMessageHandler previous = qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
            // Destroying the Database closes its connection while the handler collects warnings;
            // the previous handler is restored before reopening, so only the close is watched.
            project.reset();
            qInstallMessageHandler(previous);
            project = std::make_unique<Database>(path);
            return true;
        };
        return context;
    }
    static inline QStringList warnings;

    QString WriteFile(const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

    static QString SamplePath(const QString& name) {
        return QStringLiteral(IMPORT_TEST_DATA "/fvs_samples/") + name;
    }

    int TreeCount() {
        QSqlQuery query = project->Exec("SELECT COUNT(*) FROM EditTrees");
        query.next();
        return query.value(0).toInt();
    }

    QVariant AreaValue(const QString& column) {
        // The column name goes into the SQL text as is, and only the first row is read.
        QSqlQuery query = project->Exec("SELECT " + column + " FROM BoundaryUnit");
        query.next();
        return query.value(0);
    }

    // Adds a class to the project's copy of its scenario.
    void AddProjectClass(const QString& setName, int number, const QString& stage, double fraction) {
        // The one fraction fills all five proportion columns.
        project->Exec(
            "INSERT INTO TreeClass (SetName, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, Prop100hr, "
            "Prop1000hr) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {setName, number, stage, fraction, fraction, fraction, fraction, fraction});
    }

    QTemporaryDir dir;
    std::unique_ptr<Database> project;
    TreeSpecies species;
    ScriptedWindow window;
    // Both save callbacks add to this one field, so it counts saves across every context a test
    // creates.
    int saves = 0;
};

}  // namespace kv::test
