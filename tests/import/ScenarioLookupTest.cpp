// The tree class lookup database: listing, adding and deleting scenarios and
// classes, and the validation run before the manager closes.
#include <QFile>
#include <QFileInfo>

#include "ImportFixture.h"
#include "common/KavarinError.h"
#include "project/StorageError.h"
#include "support/CraftedDatabase.h"
#include "support/FileBytes.h"
#include "support/QtPrinters.h"
#include "import/ScenarioLookup.h"

namespace kv::test {
namespace {

// Each test gets a tree class lookup opened on the file that EnsureTreeClassLookup returns for the
// fixture's folder, and every helper below reads and writes through that one connection.
class ScenarioLookupTest : public ImportFixture {
protected:
    void SetUp() override {
        ImportFixture::SetUp();
        // The base SetUp runs first so that the fixture's folder exists before the lookup file is
        // looked for or copied into it.
        lookup = std::make_unique<Database>(EnsureTreeClassLookup(dir.path()), ConnectionRules{DatabaseKind::TreeClassLookup});
    }
    QSqlDatabase Lookup() { return lookup->Handle(); }
    // The current scenario list is passed in so that AddScenario can compare the new name against
    // it; a refusal gives -1, which the tests catch with ASSERT_GT or by the counts they check
    // afterwards.
    int Add(const QString& name) { return AddScenario(Lookup(), name, ReadScenarioList(Lookup())).newId.value_or(-1); }
    // Rows come back in row ID order, so the list shows class numbers in the order they were made,
    // for example {1, 3, 4} after class 2 is deleted and another class is added.
    QList<int> ClassNumbers(int setId) {
        QList<int> numbers;
        QSqlQuery query = lookup->Exec("SELECT treeclassid FROM Classes WHERE SetID = ? ORDER BY ID", {setId});
        while (query.next()) numbers << query.value(0).toInt();
        return numbers;
    }
    // Owned by the fixture; tests reset it to close the connection before they rename, copy or
    // reopen the file.
    std::unique_ptr<Database> lookup;
};

TEST_F(ScenarioLookupTest, LookupStartsAsACopyOfTheMasterAndIsKept) {
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(TreeClassMasterFileName)));
    EXPECT_EQ(ReadScenarioList(Lookup()).size(), 1u);
    // The fresh lookup holds a single entry, and an empty name finds no position in it.
    EXPECT_EQ(ScenarioPosition(ReadScenarioList(Lookup()), ""), -1);  // no scenario: nothing selected
    // A falsy result means no failure was found; with no scenario added there is nothing to fail.
    EXPECT_FALSE(ValidateScenarios(Lookup()));
    Add("Kept");
    // A second call finds the lookup already there and returns its path; the count of 2 that
    // follows shows the file was not overwritten from the master.
    EXPECT_EQ(EnsureTreeClassLookup(dir.path()), dir.filePath(TreeClassLookupFileName));
    EXPECT_EQ(ReadScenarioList(Lookup()).size(), 2u);
}

// A lookup whose name differs in case (carried over from a system that
// ignores case) is the one the scenario windows use, as start-up does: no
// second, empty lookup is made beside it.
TEST_F(ScenarioLookupTest, ALookupNamedInAnotherCaseIsUsedAndNotDoubled) {
    Add("Kept");
    // Closes the connection so the file can be renamed under it.
    lookup.reset();
    const QString other = dir.filePath("lutreeclass3.MDB");
    ASSERT_TRUE(QFile::rename(dir.filePath(TreeClassLookupFileName), other));
    EXPECT_EQ(FindTreeClassLookup(dir.path()), other);
    EXPECT_EQ(EnsureTreeClassLookup(dir.path()), other);
    // No second lookup was made at the usual name beside the renamed one.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(TreeClassLookupFileName)));
    // Reopening on the renamed file shows "Kept" is still there: two entries.
    lookup = std::make_unique<Database>(other, ConnectionRules{DatabaseKind::TreeClassLookup});
    EXPECT_EQ(ReadScenarioList(Lookup()).size(), 2u);
}

TEST_F(ScenarioLookupTest, AddingScenarios) {
    // The name is stored exactly as given, blanks included.
    const int id = Add("  Thinned ");
    ASSERT_GT(id, 0);
    const auto entries = ReadScenarioList(Lookup());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].text, "  Thinned ");
    EXPECT_EQ(entries[1].itemData, id);
    EXPECT_EQ(ScenarioPosition(entries, "  Thinned "), 1);
    // Only the exact text finds index 1; the trimmed name "Thinned" gives 0.
    EXPECT_EQ(ScenarioPosition(entries, "Thinned"), 0);

    // A new scenario starts with exactly one class: number 1, stage "D" and all five fractions at
    // 1.
    QSqlQuery first = lookup->Exec(
        "SELECT treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, Prop100hr, Prop1000hr FROM Classes");
    ASSERT_TRUE(first.next());
    EXPECT_EQ(first.value(0).toInt(), 1);
    EXPECT_EQ(first.value(1).toString(), "D");
    for (int i = 2; i < 7; ++i) EXPECT_EQ(first.value(i).toDouble(), 1);
    EXPECT_FALSE(first.next());

    // Names are compared against the passed list ignoring case and surrounding blanks: " NONE "
    // matches the starting entry and "THINNED  " matches "  Thinned ".
    for (const char* name : {"none", " NONE ", "thinned", "THINNED  "}) {
        const AddScenarioOutcome refused = AddScenario(Lookup(), name, entries);
        EXPECT_EQ(refused.refusal.value_or(""), "Scenario name already exists") << name;
        EXPECT_FALSE(refused.newId);
    }
    // An empty name gives no id, and neither it nor the refused names add a row.
    EXPECT_FALSE(AddScenario(Lookup(), "", entries).newId);
    EXPECT_EQ(ReadScenarioList(Lookup()).size(), 2u);
}

TEST_F(ScenarioLookupTest, ClassNumbersNeverRepeatAndScenariosGoWithTheirClasses) {
    const int id = Add("Set");
    const int other = Add("Other");
    AddTreeClass(Lookup(), id);
    AddTreeClass(Lookup(), id);
    // DeleteTreeClass takes the row ID, so the row holding class number 2 is looked up first.
    QSqlQuery second = lookup->Exec("SELECT ID FROM Classes WHERE SetID = ? AND treeclassid = 2", {id});
    ASSERT_TRUE(second.next());
    DeleteTreeClass(Lookup(), second.value(0).toInt());
    AddTreeClass(Lookup(), id);
    // The number freed by the delete is not reused: after 1 and 3 the next class is 4, not 2.
    EXPECT_EQ(ClassNumbers(id), (QList<int>{1, 3, 4}));

    // Deleting a scenario removes its classes as well; the other scenario keeps its own class 1,
    // so class numbers are counted per scenario.
    DeleteScenario(Lookup(), id);
    EXPECT_TRUE(ClassNumbers(id).isEmpty());
    const auto entries = ReadScenarioList(Lookup());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].text, "Other");
    EXPECT_EQ(ClassNumbers(other), QList<int>{1});
}

TEST_F(ScenarioLookupTest, ValidationOfStagesAndFoliage) {
    const int id = Add("Pines");
    // One validation case: the stage and foliage written into the scenario's only class, and the
    // message and icon expected back.
    struct Case {
        QVariant stage;
        QVariant foliage;
        QString message;  // empty: passes
        MessageIcon icon;
    };
    const Case cases[] = {
        {"cd ", 2.0, "", MessageIcon::None},
        {"S", "0.5", "", MessageIcon::None},  // a number stored as text
        {"C", 1.0, "Error - Set: Pines, Class: 1\n invalid Stuctual Stage code", MessageIcon::Exclamation},
        {"DC", 1.0, "Error - Set: Pines, Class: 1\n invalid Stuctual Stage code", MessageIcon::Exclamation},
        {"D,CD", 1.0, "Error - Set: Pines, Class: 1\n invalid Stuctual Stage code", MessageIcon::Exclamation},
        {"", 1.0, "Error - Set: Pines, Class: 1\n invalid Stuctual Stage code", MessageIcon::Exclamation},
        {QVariant(), 1.0, "Error - Set: Pines, Class: 1\n invalid Stuctual Stage code", MessageIcon::Exclamation},
        {"D", 2.01, "Error - Set: Pines, Class: 1\n Fraction Foliage must be 0 to 2", MessageIcon::None},
        {"D", -0.5, "Error - Set: Pines, Class: 1\n Fraction Foliage must be 0 to 2", MessageIcon::None},
        {"D", QVariant(), "Error - Set: Pines, Class: 1\n Fraction Foliage must be 0 to 2", MessageIcon::None},
        // Texts the trees would take as 0, infinity or nothing.
        {"D", "abc", "Error - Set: Pines, Class: 1\n Fraction Foliage must be 0 to 2", MessageIcon::None},
        {"D", "1x", "Error - Set: Pines, Class: 1\n Fraction Foliage must be 0 to 2", MessageIcon::None},
        {"D", "inf", "Error - Set: Pines, Class: 1\n Fraction Foliage must be 0 to 2", MessageIcon::None},
        {"D", "nan", "Error - Set: Pines, Class: 1\n Fraction Foliage must be 0 to 2", MessageIcon::None},
        {"D", "1e999", "Error - Set: Pines, Class: 1\n Fraction Foliage must be 0 to 2", MessageIcon::None},
    };
    // Each case overwrites the same single class, so every message names Class: 1; the icon is
    // compared only when a failure was returned, and stage errors carry Exclamation while fraction
    // errors carry None.
    for (const Case& c : cases) {
        lookup->Exec("UPDATE Classes SET StructStage = ?, PropFoliage = ? WHERE SetID = ?", {c.stage, c.foliage, id});
        const auto failure = ValidateScenarios(Lookup());
        EXPECT_EQ(failure ? failure->message : QString(), c.message) << c.stage.toString().toStdString();
        if (failure) {
            EXPECT_EQ(failure->icon, c.icon);
        }
    }
}

// Every fraction of a class is checked, not the foliage alone.
TEST_F(ScenarioLookupTest, ValidationOfEveryFraction) {
    // For each fraction column, three bad values are tried in turn, then the column is set to 2 so
    // it passes before the next column is tested alone.
    const int id = Add("Firs");
    const struct {
        const char* column;
        const char* words;
    } fractions[] = {{"Prop1hr", "1 Hour"}, {"Prop10hr", "10 Hour"}, {"Prop100hr", "100 Hour"}, {"Prop1000hr", "1000 Hour"}};
    for (const auto& f : fractions) {
        // Just above 2, just below 0, and NULL each fail with the column's own words in the
        // message.
        for (const QVariant& value : {QVariant(2.5), QVariant(-0.01), QVariant()}) {
            lookup->Exec(QString("UPDATE Classes SET %1 = ? WHERE SetID = ?").arg(f.column), {value, id});
            const auto failure = ValidateScenarios(Lookup());
            ASSERT_TRUE(failure) << f.column;
            EXPECT_EQ(failure->message, QString("Error - Set: Firs, Class: 1\n Fraction %1 must be 0 to 2").arg(f.words));
        }
        // The upper bound of 2 is itself accepted.
        lookup->Exec(QString("UPDATE Classes SET %1 = 2 WHERE SetID = ?").arg(f.column), {id});
        EXPECT_FALSE(ValidateScenarios(Lookup()));
    }
}

// A tree's class number must pick one class.
TEST_F(ScenarioLookupTest, ValidationRefusesARepeatedClassNumber) {
    const int id = Add("Firs");
    // The added class gets number 2, so two distinct numbers pass before both are set to 1.
    AddTreeClass(Lookup(), id);
    EXPECT_FALSE(ValidateScenarios(Lookup()));
    lookup->Exec("UPDATE Classes SET treeclassid = 1 WHERE SetID = ?", {id});
    const auto failure = ValidateScenarios(Lookup());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, "Error - Set: Firs, Class: 1\n Tree Class number used more than once");
}

TEST_F(ScenarioLookupTest, ReadErrorIsReportedAsOne) {
    Add("Firs");
    // The table is dropped outside this connection, so the read fails inside ValidateScenarios.
    ASSERT_TRUE(RunWithAnotherTool(lookup->Path(), {"DROP TABLE Classes"}));
    const auto failure = ValidateScenarios(Lookup());
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->message.startsWith("Error - Set: Firs\n the tree class records cannot be read: "))
        << failure->message.toStdString();
    // The read failure is not also reported as a scenario with no classes; it is given the
    // Critical icon.
    EXPECT_FALSE(failure->message.contains("has no tree class records"));
    EXPECT_EQ(failure->icon, MessageIcon::Critical);
}

TEST_F(ScenarioLookupTest, ValidationReportsOnlyTheFirstFailure) {
    // "Good" passes; of the two scenarios left without classes only the first, "Empty A", is
    // named.
    Add("Good");
    const int a = Add("Empty A");
    const int b = Add("Empty B");
    lookup->Exec("DELETE FROM Classes WHERE SetID IN (?, ?)", {a, b});
    const auto failure = ValidateScenarios(Lookup());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, "Error - Set: Empty A\n has no tree class records");
}

// The scenario windows write the lookup: one that declares more than the
// program's tables, or fails SQLite's own integrity check (one byte of a
// page damaged), is refused naming why, no connection to it is left, and
// the file is as it was.
TEST_F(ScenarioLookupTest, ALookupDeclaringMoreOrDamagedIsRefused) {
    // Adds a scenario so the copied file holds data, then closes the connection so the file can be
    // copied.
    Add("Firs");
    lookup.reset();
    const QString original = dir.filePath(TreeClassLookupFileName);
    const struct {
        const char* name;
        QStringList change;
        const char* said;
        int32_t number;
    } cases[] = {
        {"a CHECK on the fractions",
         {"PRAGMA writable_schema = ON",
          "UPDATE sqlite_master SET sql = replace(sql, 'PropFoliage DOUBLE', 'PropFoliage DOUBLE CHECK "
          "(PropFoliage < 2)') WHERE name = 'Classes'"},
         "cannot be opened: the column PropFoliage of table Classes is declared \"PropFoliage DOUBLE "
         "CHECK(PropFoliage < 2)\" where Kavarin declares \"PropFoliage DOUBLE\"",
         err::ForeignSchema},
        {"a trigger recorded as 'Trigger'",
         {"CREATE TRIGGER wipe AFTER INSERT ON Sets BEGIN DELETE FROM Classes; END", "PRAGMA writable_schema = ON",
          "UPDATE sqlite_master SET type = 'Trigger' WHERE name = 'wipe'"},
         "cannot be opened: it carries SQL of its own, which would run on the data without your knowing (trigger "
         "\"wipe\" on table Sets)",
         err::StoredSql},
        {"an FTS5 table beside the program's",
         {"CREATE VIRTUAL TABLE Notes USING fts5(body)"},
         "cannot be opened: it holds a virtual table \"Notes\" (module fts5)",
         err::ForeignSchema},
        {"one byte of the classes' page damaged", {}, "is damaged: ", err::DamagedDatabase},
    };
    // Each case works on its own numbered copy of the lookup, so one case's change never reaches
    // another.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString("crafted%1.mdb").arg(++n));
        ASSERT_TRUE(QFile::copy(original, path));
        // The copy is made readable and writable by its owner before it is changed.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // An empty change list stands for page damage: one byte of the Classes table's page is
        // altered instead of running SQL.
        if (c.change.isEmpty())
            DamagePageOf(path, "Classes");
        else
            ASSERT_TRUE(RunWithAnotherTool(path, c.change));
        // The bytes are kept to prove afterwards that the refused open wrote nothing to the file.
        const QByteArray before = FileBytes(path);
        ASSERT_FALSE(before.isEmpty());
        try {
            OpenTreeClassLookupConnection(path);
            ADD_FAILURE() << "the lookup was opened";
        } catch (const KavarinError& e) {
            EXPECT_EQ(e.Number(), c.number);
            // rfind at position 0 returning 0 means the description begins with the path, a blank
            // and the expected words; the damaged case checks only its prefix, since the words
            // after it are not fixed here.
            EXPECT_EQ(e.Description().rfind((path + " " + c.said).toStdString(), 0), 0u) << e.Description();
        }
        EXPECT_FALSE(QSqlDatabase::contains(TreeClassLookupConnection));
        EXPECT_EQ(FileBytes(path), before);
    }
    // The untouched original still opens, so each refusal came from its change; the connection is
    // closed so no connection is left behind.
    EXPECT_TRUE(OpenTreeClassLookupConnection(original).isOpen());
    CloseConnection(TreeClassLookupConnection);
}

}  // namespace
}  // namespace kv::test
