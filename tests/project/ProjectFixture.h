/*
 * Builds a program folder in a temporary directory, with a Data subfolder and the master databases
 * written out, and creates ProjectFiles over a scripted dialog object and a recording window.
 * ScriptedDialogs hands out queued answers in call order and records every request, question and
 * message. PlainWindow logs each call ProjectFiles makes, and keeps the window's settings as the
 * area name in BoundaryUnit. The helpers make saved projects, add trees to the open work copy and
 * read single values from a file through their own connection. SetUp must run before any helper,
 * since every helper goes through files or folder.
 */
#pragma once
// A program folder in a temporary directory with the masters written out,
// and scripted answers for the dialogs and the main window.
#include <deque>
#include <optional>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "project/Database.h"
#include "project/MasterDatabases.h"
#include "project/ProjectDialogs.h"
#include "project/ProjectFiles.h"
#include "project/ProjectWindow.h"

namespace kv::test {

// Both file dialogs and the yes/no question take answers from queues the test fills beforehand,
// and every call is also recorded for later checks.
class ScriptedDialogs : public ProjectDialogs {
public:
    // Shared by both file dialogs, so answers are taken in call order whatever the dialog kind.
    std::deque<std::optional<QString>> fileAnswers;  // none: cancelled
    std::deque<bool> yesNoAnswers;
    QStringList questions;
    QList<QuestionDefault> questionDefaults;  // the answer Enter gives, per question
    QStringList messages;
    QList<FileDialogRequest> requests;

    std::optional<QString> ChooseFileToOpen(const FileDialogRequest& request) override { return Next(request); }
    std::optional<QString> ChooseFileToSave(const FileDialogRequest& request) override { return Next(request); }
    bool AskYesNo(const QString& text, const QString&, MessageIcon, QuestionDefault enterAnswer) override {
        questions << text;
        questionDefaults << enterAnswer;
        // An empty queue throws, so a question the test did not plan for fails the test instead of
        // returning a made-up answer.
        if (yesNoAnswers.empty()) throw std::logic_error("unexpected question");
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    void ShowMessage(const QString& text, const QString&, MessageIcon) override { messages << text; }

private:
    // The request is recorded before the queue is checked, so even an unexpected dialog leaves its
    // title, folder, filter and name in requests.
    std::optional<QString> Next(const FileDialogRequest& request) {
        requests << request;
        if (fileAnswers.empty()) throw std::logic_error("unexpected file dialog");
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

// The window's settings are reduced to the analysis area's name.
class PlainWindow : public ProjectWindow {
public:
    // Written by SaveSettings into every BoundaryUnit row, so a saved file's area name shows which
    // settings were saved into it.
    QString areaName = "Stand A";
    QString loadedName;
    QString caption;
    QStringList statuses;
    // When set, SaveSettings logs its call and then throws before writing anything.
    bool failSettingsSave = false;
    QString refusedName;  // settings naming this area cannot be loaded
    int loads = 0;
    bool bound = false;
    bool ended = false;
    QStringList calls;  // what the project files asked of the window, in order

    void SaveSettings(QSqlDatabase db) override {
        calls << "save settings";
        if (failSettingsSave) throw std::runtime_error("settings refused");
        QSqlQuery query(db);
        // No WHERE clause: every row of BoundaryUnit takes the name.
        query.prepare("UPDATE BoundaryUnit SET Name = ?");
        query.addBindValue(areaName);
        if (!query.exec()) throw std::runtime_error("cannot write BoundaryUnit");
    }
    void LoadSettings(QSqlDatabase db) override {
        calls << "load settings";
        ++loads;
        QSqlQuery query("SELECT Name FROM BoundaryUnit", db);
        // An empty BoundaryUnit loads as an empty name.
        const QString name = query.next() ? query.value(0).toString() : QString();
        // loadedName is set to "half loaded" before the throw, so a test can see that a refused
        // load left the window partly changed.
        if (!refusedName.isEmpty() && name == refusedName) {
            loadedName = "half loaded";
            throw std::runtime_error("settings of " + name.toStdString() + " unreadable");
        }
        loadedName = name;
    }
    void ApplyNewProjectPreferences() override { calls << "preferences"; }
    void PrepareOpen() override { calls << "prepare open"; }
    void ProjectOpened() override { calls << "opened"; }
    void CommitGridEdit() override { calls << "commit grid"; }
    void ReleaseTreeTable() override {
        calls << "release";
        bound = false;
    }
    void BindTreeTable(QSqlDatabase) override {
        calls << "bind";
        bound = true;
    }
    void SetCaption(const QString& text) override {
        calls << "caption";
        caption = text;
    }
    QString Caption() const override { return caption; }
    void ShowStatus(int, const QString& text) override { statuses << text; }
    void EndProgram() override { ended = true; }
};

class ProjectFixture : public ::testing::Test {
protected:
    // The Data folder and masters must exist before ProjectFiles is made, because proposals, new
    // projects and the master check all look there.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path();
        QDir(folder).mkpath("Data");
        WriteMissingMasterDatabases(folder);
        files = std::make_unique<ProjectFiles>(folder, dialogs, window);
    }

    QString Path(const QString& name) const { return QDir(folder).filePath(name); }
    QString DataPath(const QString& name) const { return QDir(folder).filePath("Data/" + name); }

    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        // A file that cannot be opened, including a missing one, reads as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A saved project named `path` whose area is `name` with `trees` trees.
    void MakeSavedProject(const QString& path, const QString& name, int trees = 3) {
        // The saved project stays open afterwards, so tests that need another project open must
        // open it again.
        ASSERT_TRUE(files->NewProjectFile(path));
        AddTrees(trees);
        window.areaName = name;
        ASSERT_TRUE(files->SaveProjectFile());
    }
    void AddTrees(int count) {
        QSqlQuery query(files->ProjectConnection());
        // Trees get plot "1", numbers 1 to count, DBH 10 plus the number (11, 12, 13 for three),
        // species PSME and height 50; the rows go into the work copy until a save.
        query.prepare("INSERT INTO EditTrees (PlotID, TreeNum, DBH, SpeciesCode, Height) VALUES (?, ?, ?, ?, ?)");
        for (int i = 1; i <= count; ++i) {
            query.addBindValue("1");
            query.addBindValue(i);
            query.addBindValue(10.0 + i);
            query.addBindValue("PSME");
            query.addBindValue(50);
            ASSERT_TRUE(query.exec());
        }
    }
    static QVariant Scalar(const QString& path, const QString& sql) {
        // Opens its own read-only connection to the given file, so it reads what is on disk, not
        // the program's work copy.
        Database db(path, Database::Mode::ReadOnly);
        QSqlQuery query = db.Exec(sql);
        return query.next() ? query.value(0) : QVariant();
    }

    void TearDown() override {
        // Destroys ProjectFiles while the temporary folder, dialogs and window it was built on
        // still exist.
        files.reset();
    }

    QTemporaryDir dir;
    QString folder;
    ScriptedDialogs dialogs;
    PlainWindow window;
    std::unique_ptr<ProjectFiles> files;
};

}  // namespace kv::test
