/*
 * Moves tree class scenarios from the lookup database into the project's TreeClass table, and from
 * that table onto the trees in EditTrees. It also builds the entries of the scenario lists.
 * LoadTreeClassScenario reads and checks a scenario once, then replaces the TreeClass rows inside
 * InTransaction and rereads the picker entries. ApplyTreeClassScenario reads the project's checked
 * classes, asks the user, and rewrites each tree's crown values inside another InTransaction.
 * FillScenarioCombo and SelectComboItemByText both compare names trimmed and upper-cased, so a
 * name the list keeps can also be selected.
 */
#include "import/ProjectScenario.h"

#include <QSqlQuery>

#include "common/Numbers.h"
#include "import/BoundSql.h"
#include "import/ProjectTreeClasses.h"
#include "import/TreeClassCheck.h"

namespace kv {

// The row with the lowest ID names the scenario; every row a load writes carries the same
// shownName.
QString ProjectScenarioName(QSqlDatabase project) {
    QSqlQuery query = RunBound(project, "SELECT SetName FROM TreeClass ORDER BY ID LIMIT 1");
    return query.next() ? query.value(0).toString() : QString();
}

// Each treeclassid is taken as text, in ID order, so the picker follows the table as stored.
QStringList TreeClassPickerEntries(QSqlDatabase project) {
    QStringList entries;
    QSqlQuery query = RunBound(project, "SELECT treeclassid FROM TreeClass ORDER BY ID");
    while (query.next()) entries << query.value(0).toString();
    return entries;
}

// The picker is reread after the delete rather than set empty, so it reflects the table as it now
// stands.
QStringList UseNoTreeClassScenario(QSqlDatabase project) {
    RunBound(project, "DELETE FROM TreeClass");
    return TreeClassPickerEntries(project);
}

ScenarioLoad LoadTreeClassScenario(QSqlDatabase project, QSqlDatabase lookup, int setId, const QString& shownName) {
    ScenarioLoad load;
    // A negative id, such as the -99 that FillScenarioCombo gives a name the lookup database
    // lacks, returns a load with neither picker nor refusal, so the caller leaves the project
    // unchanged.
    if (setId < 0) return load;
    if (setId == 0) {
        load.picker = UseNoTreeClassScenario(project);
        return load;
    }
    // The classes copied are the very rows checked: a fraction stored as
    // "inf", "1x" or "nan" would reach the trees as infinity, 0 or nothing.
    const CheckedScenario scenario = ReadCheckedScenario(lookup, setId, shownName);
    if (scenario.fault) {
        // The fault is copied so the checked one stays as it was; an icon of None becomes
        // Exclamation, so the box always shows an icon.
        ScenarioFailure refusal = *scenario.fault;
        refusal.message += "\n\nThe scenario has not been applied: correct it in the Tree Class Scenario Manager.";
        if (refusal.icon == MessageIcon::None) refusal.icon = MessageIcon::Exclamation;
        load.refusal = refusal;
        return load;
    }
    // The old rows are deleted and the scenario's rows inserted inside the same InTransaction
    // call; each row takes shownName as its SetName, which ProjectScenarioName later reads back.
    InTransaction(project, [&] {
        RunBound(project, "DELETE FROM TreeClass");
        for (const StoredTreeClass& treeClass : scenario.classes) {
            QVariantList row{shownName, treeClass.treeclassid, treeClass.StructStage};
            // After the StructStage come the five fractions, in the order of the INSERT's columns,
            // PropFoliage through Prop1000hr.
            for (const QVariant& fraction : treeClass.fractions) row << *CrownFraction(fraction);
            RunBound(project,
                     "INSERT INTO TreeClass (SetName, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, "
                     "Prop100hr, Prop1000hr) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     row);
        }
    });
    // The picker is reread after the transaction, so it lists the treeclassid values now stored,
    // in ID order.
    load.picker = TreeClassPickerEntries(project);
    return load;
}

namespace {

// Each missing code goes on its own line, in the order MissingClassCodes kept them.
QString AppliedMissingClassesMessage(const MissingClassCodes& missing) {
    QString text = "The Tree Class Scenario table you selected \ndoes not contain the following Tree Class codes:\n\n\n";
    for (const QString& code : missing.Codes()) text += code + '\n';
    return text + "\nYou can correct this problem in the Tree Class Scenario manager.\nPlease refer to the user guide.";
}

// A tree's ID and its TreeClass value as stored, before any trimming or conversion.
struct TreeClassOfTree {
    qlonglong id;
    QVariant treeClass;
};

}  // namespace

bool ApplyTreeClassScenario(QSqlDatabase project, ImportPrompts& prompts) {
    std::vector<TreeClassOfTree> trees;
    {
        // The trees are read before the classes are checked or the user is asked, and the block
        // ends this query before the transaction writes to the same table.
        QSqlQuery query = RunBound(project, "SELECT ID, TreeClass FROM EditTrees ORDER BY PlotID, TreeNum, ID");
        while (query.next()) trees.push_back({query.value(0).toLongLong(), query.value(1)});
    }
    // With no trees nothing is asked, nothing changes and false is returned.
    if (trees.empty()) return false;
    // Read and checked once: the trees take the very rows checked.
    const CheckedProjectClasses checked = ReadCheckedProjectTreeClasses(project);
    if (checked.fault) {
        const ScenarioFailure refusal = ProjectClassesRefusal(*checked.fault);
        prompts.ShowMessage(refusal.message, refusal.icon);
        return false;
    }
    // Enter answers No, so only an explicit Yes rewrites the trees.
    if (!prompts.AskYesNo("You have tree records and have changed the\nTree Class Scenario Table. Do you wish to\n"
                          "apply this new scenario to the existing trees?",
                          MessageIcon::Exclamation, QuestionDefault::No))
        return false;

    const std::vector<TreeClassRow>& classes = checked.rows;
    MissingClassCodes missing;
    InTransaction(project, [&] {
        for (const TreeClassOfTree& tree : trees) {
            QString code = tree.treeClass.toString().trimmed();
            double number = LeadingValue(code.toStdString());
            // A code whose leading value is 0 is stored back as class 1 and looked up as 1; a
            // blank TreeClass, for example, becomes "1" both in the table and in any missing-code
            // message.
            if (number == 0) {
                number = 1;
                code = "1";
                RunBound(project, "UPDATE EditTrees SET TreeClass = 1 WHERE ID = ?", {tree.id});
            }
            const TreeClassRow* found = FindTreeClass(classes, number);
            // A tree whose class the project lacks keeps its crown values, and its code is listed
            // once after the transaction.
            if (!found) {
                missing.Add(code);
                continue;
            }
            QVariantList values{found->StructStage};
            for (double fraction : found->fractions) values << fraction;
            values << tree.id;
            RunBound(project,
                     "UPDATE EditTrees SET CrownClass = ?, CanopyNeedlesProportion = ?, Canopy1HourProportion = ?, "
                     "Canopy10HourProportion = ?, Canopy100HourProportion = ?, Canopy1000HourProportion = ? "
                     "WHERE ID = ?",
                     values);
        }
    });
    // Missing codes do not make the apply fail: the trees that were found have been rewritten, so
    // true is still returned.
    if (!missing.IsEmpty()) prompts.ShowMessage(AppliedMissingClassesMessage(missing), MessageIcon::None);
    return true;
}

ScenarioComboFill FillScenarioCombo(const std::vector<ScenarioEntry>& sets, const QString& text) {
    ScenarioComboFill fill;
    // "NONE" with item data 0 always comes first, and it is the shown text while no other text
    // applies.
    fill.entries.push_back({"NONE", 0});
    fill.shownText = "NONE";
    bool matched = false;
    bool any = false;
    for (const ScenarioEntry& set : sets) {
        // The "NONE" entry that ReadScenarioList puts first is skipped, because one has already
        // been added.
        if (set.itemData == 0 && set.text == "NONE") continue;
        any = true;
        fill.entries.push_back(set);
        if (set.text.trimmed().toUpper() == text.trimmed().toUpper()) matched = true;
    }
    // With no scenario besides "NONE", the list holds "NONE" alone and shows it, whatever `text`
    // is.
    if (!any) return fill;
    // Example: sets "Pine" (3) and text "Oak" give NONE, Pine, Oak (-99), showing "Oak"; text "
    // pine " matches Pine after trimming and upper-casing, so nothing is added and " pine " is
    // shown.
    if (!text.isEmpty() && !matched && text != "NONE") fill.entries.push_back({text, -99});
    if (!text.isEmpty()) fill.shownText = text;
    return fill;
}

// An exact match is looked for first, so of two entries that differ only in case the one typed
// exactly wins.
int SelectComboItemByText(const std::vector<ScenarioEntry>& entries, const QString& text) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].text == text) return static_cast<int>(i);
    // The list was filled with the same comparison (FillScenarioCombo): a
    // name that differs in case or surrounding blanks is that scenario.
    const QString wanted = text.trimmed().toUpper();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].text.trimmed().toUpper() == wanted) return static_cast<int>(i);
    return -1;
}

}  // namespace kv
