/*
 * Each test gets its own settings home holding the lookup masters and a work copy built from the
 * master project script, with both opened as databases. The main window is then built on the
 * program state, given the fake commands, and has its tree grid bound to the project table. Fake
 * save, scenario-chosen and scenario-manager commands either count calls or pass straight to the
 * import commands object, which is built on the window. The text question takes its answers from
 * the `typed` queue and records every prompt, and the helpers seed rows, write import files and
 * read back tables and list contents for assertions.
 */
#pragma once
// A main window over a fresh project work copy in a program folder of the
// test's own, with the import commands installed and every box, input box
// and modal window answered from a script.
#include <deque>
#include <memory>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

#include <gtest/gtest.h>

#include "app/commands/ImportCommandsImpl.h"
#include "import/LookupDatabases.h"
#include "import/ui/ImportSession.h"
#include "import/ui/MainScenarioCommands.h"
#include "import/ui/TextQuestion.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/TreeGridLayout.h"
#include "main_window/views/TreeGridModel.h"
#include "main_window/views/TreeListView.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"
#include "support/FakeWindowCommands.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

namespace kv::test {

class ImportUiTest : public ::testing::Test {
protected:
    // The order matters. The grid's model is read only after BindTreeTable, so `model` is the
    // bound one, and `qobject_cast` gives null if that model is not a TreeGridModel.
    void SetUp() override {
        home = settings.Home();
        WriteMissingLookupMasters(home);
        const QString workCopy = QDir(home).filePath("KV_W_O_R_K.MDB");
        CreateDatabaseFromScript(workCopy, MasterScript(MasterProjectFileName));
        project = std::make_unique<Database>(workCopy);
        lookup = std::make_unique<Database>(EnsureTreeClassLookup(home), ConnectionRules{DatabaseKind::TreeClassLookup});
        window = std::make_unique<frmKV2>(program);
        window->SetCommands(commands.Commands());
        window->TreeList().BindTreeTable(project->Handle());
        model = qobject_cast<TreeGridModel*>(window->TreeList().Grid()->model());
        imports = std::make_unique<ImportCommandsImpl>(*window);
        commands.SaveProjectFileFake = [this] {
            ++saves;
            return true;
        };
        commands.ScenarioChosenFake = [this] { imports->ScenarioChosen(); };
        commands.OpenScenarioManagerFake = [this] { imports->OpenScenarioManager(); };
        // Every question is recorded in `prompts`. An empty queue answers with no value; otherwise
        // the front entry is used up, so entries answer the questions in the order they are asked.
        SetTextQuestion([this](QWidget*, const QString& prompt) -> std::optional<QString> {
            prompts << prompt;
            if (typed.empty()) return std::nullopt;
            const QString answer = typed.front();
            typed.pop_front();
            return answer;
        });
    }
    // The text question is cleared first because its callback captures this fixture. The import
    // commands are reset before the window they were built on, and the named Qt SQL connection is
    // removed so the next test can register it again.
    void TearDown() override {
        SetTextQuestion({});
        imports.reset();
        window.reset();
        QSqlDatabase::removeDatabase("TreeClassLookupConnection");
    }

    // A missing control is recorded as a failure naming it, but the test goes on and the caller
    // gets the null.
    template <typename Control>
    static Control* Find(QWidget& parent, const char* name) {
        auto* control = parent.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // A mouse click on the button where it is drawn.
    static void Click(QWidget& parent, const char* name) { kv::test::Click(Find<QPushButton>(parent, name)); }

    // The main window's scenario list as loading the project fills it.
    void LoadProjectScenario() { imports->ShowProjectScenario(); }
    ImportSession& Session() { return imports->Session(); }
    template <class T>
    T* Named(const char* name) const { return Find<T>(*window, name); }

    // Runs `step` inside the next modal window.
    void OnModal(std::function<void(QDialog&)> step) { dialogs.modalSteps.push_back(std::move(step)); }

    // The new Sets row's generated id is put in front of each class row, so callers pass seven
    // values: treeclassid, StructStage, PropFoliage and the 1, 10, 100 and 1000 hour fractions.
    // For example, {1, "D", 1, 1, 1, 1, 1} is inserted as {id, 1, "D", 1, 1, 1, 1, 1}.
    int AddScenario(const QString& name, const QList<QVariantList>& classes) {
        const int id = lookup->Exec("INSERT INTO Sets (SetName) VALUES (?)", {name}).lastInsertId().toInt();
        for (QVariantList row : classes) {
            row.prepend(id);
            lookup->Exec("INSERT INTO Classes (SetID, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, "
                         "Prop100hr, Prop1000hr) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                         row);
        }
        return id;
    }
    // Every tree is species PSME with crown class S. `select()` requeries the grid's model so the
    // window shows the new row.
    void AddTree(const QString& plot, int number, int treeClass) {
        project->Exec("INSERT INTO EditTrees (PlotID, TreeNum, SpeciesCode, TreeClass, CrownClass) "
                      "VALUES (?, ?, 'PSME', ?, 'S')",
                      {plot, number, treeClass});
        model->select();
    }
    // The file goes under home's Import folder, which is created if needed, and the full path is
    // returned for the import to read.
    QString ImportFile(const QString& name, const QByteArray& content) {
        QDir().mkpath(QDir(home).filePath("Import"));
        QFile file(QDir(home).filePath("Import/" + name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }
    // The table name is pasted into the SQL text, and only the first row's first value is read.
    int Count(Database& db, const QString& table) {
        QSqlQuery query = db.Exec("SELECT COUNT(*) FROM " + table);
        query.next();
        return query.value(0).toInt();
    }
    // Gives the first column of every row as text, in the order the query returns them.
    QStringList Column(Database& db, const QString& sql) {
        QStringList values;
        QSqlQuery query = db.Exec(sql);
        while (query.next()) values << query.value(0).toString();
        return values;
    }
    QStringList MessageTexts() const {
        QStringList texts;
        for (const MessageRequest& message : dialogs.messages) texts << message.text;
        return texts;
    }
    static QStringList Items(const QComboBox* combo) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        return items;
    }
    static QStringList Items(const QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items;
    }

    // Members are built top to bottom and destroyed in reverse. The settings exist before `home`
    // is read from them, and the project, lookup, commands and program state all outlive the
    // window.
    TemporarySettings settings;
    ScriptedDialogs dialogs;
    QString home;
    std::unique_ptr<Database> project;
    std::unique_ptr<Database> lookup;
    FakeWindowCommands commands;
    ProgramState program;  // the window's, so it outlives it
    std::unique_ptr<frmKV2> window;
    std::unique_ptr<ImportCommandsImpl> imports;
    TreeGridModel* model = nullptr;
    // Counts calls to the fake save command; each call reports success.
    int saves = 0;
    // Answers for the text question, used front first.
    std::deque<QString> typed;
    QStringList prompts;
};

}  // namespace kv::test
