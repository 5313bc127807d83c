// The project's copy of its tree class scenario: copying, applying to the
// trees, and the entries of the scenario lists.
#include "ImportFixture.h"
#include "support/QtPrinters.h"
#include "import/ProjectScenario.h"

namespace kv::test {
namespace {

std::vector<ScenarioEntry> Sets(std::initializer_list<ScenarioEntry> scenarios) {
    std::vector<ScenarioEntry> sets{{"NONE", 0}};
    sets.insert(sets.end(), scenarios);
    return sets;
}

QStringList Texts(const ScenarioComboFill& fill) {
    QStringList texts;
    for (const ScenarioEntry& entry : fill.entries) texts << entry.text + "=" + QString::number(entry.itemData);
    return texts;
}

TEST(ScenarioComboTest, FillAndSelect) {
    const auto sets = Sets({{"P", 4}, {"Q", 9}});
    ScenarioComboFill fill = FillScenarioCombo(sets, "X");
    EXPECT_EQ(Texts(fill), (QStringList{"NONE=0", "P=4", "Q=9", "X=-99"}));
    EXPECT_EQ(fill.shownText, "X");

    fill = FillScenarioCombo(sets, "p ");
    EXPECT_EQ(Texts(fill), (QStringList{"NONE=0", "P=4", "Q=9"}));
    EXPECT_EQ(fill.shownText, "p ");

    EXPECT_EQ(Texts(FillScenarioCombo(sets, "NONE")), (QStringList{"NONE=0", "P=4", "Q=9"}));
    EXPECT_EQ(FillScenarioCombo(sets, "").shownText, "NONE");

    fill = FillScenarioCombo(Sets({}), "X");
    EXPECT_EQ(Texts(fill), QStringList{"NONE=0"});
    EXPECT_EQ(fill.shownText, "NONE");

    EXPECT_EQ(SelectComboItemByText(sets, "Q"), 2);
    EXPECT_EQ(SelectComboItemByText(sets, "P"), 1);
    // The project's name in another case or with blanks is still that
    // scenario; a name of none selects none, never an unrelated one.
    EXPECT_EQ(SelectComboItemByText(sets, "q"), 2);
    EXPECT_EQ(SelectComboItemByText(sets, " p "), 1);
    EXPECT_EQ(SelectComboItemByText(sets, "R"), -1);
}

class ProjectScenarioTest : public ImportFixture {
protected:
    void SetUp() override {
        ImportFixture::SetUp();
        lookup = std::make_unique<Database>(EnsureTreeClassLookup(dir.path()), ConnectionRules{DatabaseKind::TreeClassLookup});
    }
    int LookupScenario(const QString& name, int classes) {
        const int id = lookup->Exec("INSERT INTO Sets (SetName) VALUES (?)", {name}).lastInsertId().toInt();
        for (int number = 1; number <= classes; ++number)
            lookup->Exec(
                "INSERT INTO Classes (SetID, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, Prop100hr, "
                "Prop1000hr) VALUES (?, ?, ?, ?, 0.5, 0.5, 0.5, 0.5)",
                {id, number, number == 3 ? "S " : "I", number / 10.0});
        return id;
    }
    void AddTree(int number, const QVariant& treeClass) {
        project->Exec(
            "INSERT INTO EditTrees (PlotID, TreeNum, TreeClass, CrownClass, CanopyNeedlesProportion) "
            "VALUES ('1', ?, ?, 'D', 1)",
            {number, treeClass});
    }
    QStringList Trees() {
        QStringList rows;
        QSqlQuery query =
            project->Exec("SELECT TreeClass, CrownClass, CanopyNeedlesProportion FROM EditTrees ORDER BY TreeNum");
        while (query.next())
            rows << query.value(0).toString() + "|" + query.value(1).toString() + "|" + query.value(2).toString();
        return rows;
    }
    std::unique_ptr<Database> lookup;
};

TEST_F(ProjectScenarioTest, LoadingCopiesTheScenarioUnderItsShownName) {
    const int id = LookupScenario("Thinned", 3);
    EXPECT_EQ(LoadTreeClassScenario(project->Handle(), lookup->Handle(), id, "Thinned").picker,
              (QStringList{"1", "2", "3"}));
    EXPECT_EQ(ProjectScenarioName(project->Handle()), "Thinned");

    // A scenario the lookup database lacks keeps the project's classes.
    EXPECT_FALSE(LoadTreeClassScenario(project->Handle(), lookup->Handle(), -99, "Gone").picker);
    EXPECT_EQ(TreeClassPickerEntries(project->Handle()).size(), 3);

    EXPECT_EQ(LoadTreeClassScenario(project->Handle(), lookup->Handle(), 0, "NONE").picker, QStringList{});
    EXPECT_EQ(ProjectScenarioName(project->Handle()), "");
}

// A scenario the manager's check refuses is not copied: the refusal names
// it, its class and the field, and the project keeps its classes. Faults of
// other scenarios do not stop a sound one.
TEST_F(ProjectScenarioTest, AScenarioThatFailsTheManagersCheckIsRefused) {
    const int sound = LookupScenario("Sound", 2);
    const int spoilt = LookupScenario("Spoilt", 2);
    lookup->Exec("UPDATE Classes SET Prop1hr = '1x' WHERE SetID = ? AND treeclassid = 2", {spoilt});
    ASSERT_TRUE(LoadTreeClassScenario(project->Handle(), lookup->Handle(), sound, "Sound").picker);

    const ScenarioLoad refused = LoadTreeClassScenario(project->Handle(), lookup->Handle(), spoilt, "Spoilt");
    EXPECT_FALSE(refused.picker);
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->message.toStdString(),
              "Error - Set: Spoilt, Class: 2\n Fraction 1 Hour must be 0 to 2\n\n"
              "The scenario has not been applied: correct it in the Tree Class Scenario Manager.");
    EXPECT_EQ(refused.refusal->icon, MessageIcon::Exclamation);
    EXPECT_EQ(ProjectScenarioName(project->Handle()), "Sound");
    EXPECT_EQ(TreeClassPickerEntries(project->Handle()), (QStringList{"1", "2"}));

    EXPECT_EQ(LoadTreeClassScenario(project->Handle(), lookup->Handle(), sound, "Sound").picker,
              (QStringList{"1", "2"}));
}

// One read of the scenario's classes feeds the check and the copy. The
// lookup here no longer gives the scenario's own row, as a damaged page can
// leave it, while its classes are still there: a check that looked the
// scenario up apart from the copy found nothing to check and passed, and
// the copy gave the project foliage "inf". "NONE" reads no lookup at all.
TEST_F(ProjectScenarioTest, TheClassesCopiedAreTheRowsTheCheckRead) {
    const int sound = LookupScenario("Sound", 2);
    ASSERT_TRUE(LoadTreeClassScenario(project->Handle(), lookup->Handle(), sound, "Sound").picker);
    const int spoilt = LookupScenario("Spoilt", 3);
    lookup->Exec("UPDATE Classes SET PropFoliage = 'inf' WHERE SetID = ? AND treeclassid = 2", {spoilt});
    lookup->Exec("DELETE FROM Sets WHERE ID = ?", {spoilt});

    const ScenarioLoad refused = LoadTreeClassScenario(project->Handle(), lookup->Handle(), spoilt, "Spoilt");
    EXPECT_FALSE(refused.picker);
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->message.toStdString(),
              "Error - Set: Spoilt, Class: 2\n Fraction Foliage must be 0 to 2\n\n"
              "The scenario has not been applied: correct it in the Tree Class Scenario Manager.");
    EXPECT_EQ(ProjectScenarioName(project->Handle()), "Sound");
    QSqlQuery foliage = project->Exec("SELECT PropFoliage FROM TreeClass ORDER BY ID");
    for (const double expected : {0.1, 0.2}) {
        ASSERT_TRUE(foliage.next());
        EXPECT_DOUBLE_EQ(foliage.value(0).toDouble(), expected);
    }
    EXPECT_FALSE(foliage.next());

    // A closed lookup connection: "NONE" still empties the project's classes.
    EXPECT_EQ(LoadTreeClassScenario(project->Handle(), QSqlDatabase(), 0, "NONE").picker, QStringList{});
    EXPECT_EQ(TreeClassPickerEntries(project->Handle()), QStringList{});
}

TEST_F(ProjectScenarioTest, ApplyRewritesFoundClassesAndListsTheMissing) {
    LoadTreeClassScenario(project->Handle(), lookup->Handle(), LookupScenario("Four", 4), "Four");
    AddTree(1, 2);
    AddTree(2, 5);
    AddTree(3, 5);
    AddTree(4, 12);
    AddTree(5, 3);
    AddTree(6, 0);
    AddTree(7, QVariant());

    window.answers = {false};
    EXPECT_FALSE(ApplyTreeClassScenario(project->Handle(), window));
    EXPECT_EQ(Trees()[5], "0|D|1");

    window.answers = {true};
    EXPECT_TRUE(ApplyTreeClassScenario(project->Handle(), window));
    EXPECT_EQ(window.questions.last(),
              "You have tree records and have changed the\nTree Class Scenario Table. Do you wish to\n"
              "apply this new scenario to the existing trees?");
    EXPECT_EQ(window.questionDefaults.last(), QuestionDefault::No);  // Enter keeps the trees' own classes
    EXPECT_EQ(Trees(), (QStringList{"2|I|0.2", "5|D|1", "5|D|1", "12|D|1", "3|S |0.3", "1|I|0.1", "1|I|0.1"}));
    EXPECT_EQ(window.messages,
              QStringList{"The Tree Class Scenario table you selected \ndoes not contain the following Tree Class "
                          "codes:\n\n\n5\n12\n\nYou can correct this problem in the Tree Class Scenario manager.\n"
                          "Please refer to the user guide."});
}

TEST_F(ProjectScenarioTest, ApplyWithoutClassesOrTrees) {
    EXPECT_FALSE(ApplyTreeClassScenario(project->Handle(), window));  // no trees: no question
    AddTree(1, 0);
    AddTree(2, 4);
    window.answers = {true};
    ApplyTreeClassScenario(project->Handle(), window);
    EXPECT_EQ(Trees(), (QStringList{"1|D|1", "4|D|1"}));
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_TRUE(window.messages[0].contains("\n\n\n1\n4\n\n"));
}

}  // namespace
}  // namespace kv::test
