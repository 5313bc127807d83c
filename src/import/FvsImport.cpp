// The FVS side of the import: the scan for stands and the import of one
// stand's trees under one plot identifier, species translated through the
// FVS translation table.
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "import/BoundSql.h"
#include "import/BoundaryUnitRow.h"
#include "import/FvsTranslation.h"
#include "import/FvsTreeList.h"
#include "import/ImportTreeList.h"
#include "import/LookupDatabases.h"
#include "import/ProjectTreeClasses.h"
#include "import/TextLines.h"
#include "model/TreeSpecies.h"

namespace kv {

namespace {

const QString FvsAuthor = QStringLiteral("Forest Vegetation Simulator");

// Lists each refused line with its number and fault, one per text line, so the user can find each
// one in the file.
QString UnreadableLinesMessage(const QString& path, const QList<FvsStand::UnreadableLine>& lines) {
    QString text = "The FVS tree list " + path + " has tree lines that cannot be read:";
    for (const FvsStand::UnreadableLine& line : lines) text += QString("\nline %1: %2").arg(line.lineNumber).arg(line.fault);
    return text + "\nNothing has been imported.";
}

TreeRow FvsTreeRow(const FvsTree& tree, bool dead, double treesPerAcre, const QString& plotId,
                   const QString& code, const TreeSpecies& species) {
    TreeRow row;
    row.PlotID = plotId;
    row.TreeNum = tree.treeNumber;
    // A negative DBH becomes 0 and a height below 1 becomes 1; the crown ratio percent becomes a
    // fraction, so 45 gives 0.45.
    row.DBH = tree.dbh < 0 ? 0 : tree.dbh;
    row.Height = tree.height < 1 ? 1 : tree.height;
    row.CrownRatio = tree.crownRatioPercent * 0.01;
    row.TreesPerAcre = treesPerAcre;
    row.TreeClass = tree.treeClass;
    row.CrownClass = "D";
    // Stored trimmed and upper-cased, while the UNK check below uses the code exactly as the
    // translation returned it.
    row.SpeciesCode = code.trimmed().toUpper();
    // When translation failed, the text keeps the raw FVS code; when the catalogue lacks the code,
    // the species text stays at its default.
    if (code == "UNK") {
        row.SpeciesText = "Unknown Code: " + tree.species;
    } else if (const Species* found = species.Item(row.SpeciesCode.toStdString())) {
        row.SpeciesText = QString::fromStdString(found->SpeciesName);
    }
    // Dead trees get no crown fuel in any size class; fuel-bed fractions are 1 for every tree.
    row.Canopy.fill(dead ? 0 : 1);
    row.FuelBed.fill(1);
    return row;
}

// A tree without live trees per acre is dead: it keeps its dead trees per
// acre and no crown fuel, and is listed for the user.
void AppendFvsTree(const FvsTree& tree, const ImportRequest& request, const FvsTranslateTable& table,
                   ImportContext& context, ImportTreeClassStep& classStep, QString& deadTrees) {
    // Compared after ReadFvsTree has rounded the live count to 3 decimals.
    const bool dead = tree.liveTreesPerAcre == 0;
    double treesPerAcre = tree.liveTreesPerAcre;
    if (dead) {
        treesPerAcre = tree.deadTreesPerAcre;
        deadTrees += "Tree: " + QString::fromStdString(PlainNumberText(tree.treeNumber)) + '\n';
    }
    // A count of zero or less, live or dead, is stored as 1 tree per acre; for example, a dead
    // tree with 0 dead trees per acre gets 1.
    if (treesPerAcre <= 0) treesPerAcre = 1;
    // Raises when a translation column is missing, and the caller's transaction then rolls back
    // every row already appended.
    const QString code = TranslateFvsSpecies(tree.species, table, request.fvsColumn, context.species);
    TreeRow row = FvsTreeRow(tree, dead, treesPerAcre, request.plotId, code, context.species);
    classStep.Apply(row, dead);
    AppendTreeRow(context.project, row);
}

QString DeadTreesMessage(const QString& deadTrees) {
    return QStringList{"FVS indicates the following trees are dead.",
                       "Fraction Remaining in Crown values for all ",
                       "size classes have been set to 0. Additional ",
                       "adjustments to these values needs to be ",
                       "done by the user. ",
                       "",
                       deadTrees}
        .join('\n');
}

}  // namespace

// A file that cannot be read gives an empty list after its refusal box; otherwise the crown
// calculation is marked as needed even when no stand was found.
QStringList ScanFvsFile(const QString& path, ImportContext& context) {
    QStringList lines;
    QStringList stands;
    try {
        lines = ReadTextLines(path);
        stands = ScanFvsStands(lines);
    } catch (const KavarinError& error) {
        ShowImportFileRefusal(context.window, path, error);
        return {};
    }
    // The list alone would only say "No FVS Stands Found": tell why.
    if (stands.isEmpty()) context.window.ShowMessage(NoFvsStandMessage(path, lines), MessageIcon::Exclamation);
    context.window.MarkCrownCalcNeeded();
    return stands;
}

void ImportFvsStand(const ImportRequest& request, ImportContext& context) {
    ImportWindow& window = context.window;
    QStringList lines;
    try {
        lines = ReadTextLines(request.path);
    } catch (const KavarinError& error) {
        ShowImportFileRefusal(window, request.path, error);
        return;
    }
    // When no label matches, this is an empty entry, which the tree-line check below reports.
    const FvsStand stand = FindFvsStand(lines, request.chosenStand);
    // A value FVS could not print (asterisks) or a shifted line would be
    // imported as a wrong number; such a stand is refused as a whole.
    if (!stand.unreadableLines.isEmpty()) {
        window.ShowMessage(UnreadableLinesMessage(request.path, stand.unreadableLines), MessageIcon::Critical);
        return;
    }
    // Nothing to import, or trees without a plot to go to: nothing is written.
    if (stand.treeLines.isEmpty()) {
        window.ShowMessage("The FVS tree list " + request.path + " holds no tree of the stand \"" +
                               request.chosenStand + "\".\nNothing has been imported.",
                           MessageIcon::Exclamation);
        return;
    }
    // A plot ID made only of blanks counts as none.
    if (request.plotId.trimmed().isEmpty()) {
        window.ShowMessage(QString("The trees of the stand \"%1\" (lines %2 to %3 of %4) need a plot identifier: "
                                   "type it into \"Plot ID\".\nNothing has been imported.")
                               .arg(request.chosenStand)
                               .arg(stand.treeLines.first().lineNumber)
                               .arg(stand.treeLines.last().lineNumber)
                               .arg(request.path),
                           MessageIcon::Exclamation);
        return;
    }
    if (!window.AskYesNo(QString::number(stand.treeLines.size()) +
                             "  FVS records ready for import.\nDo you wish to add them to the tree list? ",
                         MessageIcon::Question, QuestionDefault::Yes))
        return;

    // Counts the tree lines begun, so a failure names the record it stopped at; it stays 0 when
    // the failure comes before the first tree, such as while reading the translation table.
    int record = 0;
    QString deadTrees;
    // Uses the full chosen label, including any run suffix the scan added.
    const QString areaName = "FVS " + request.chosenStand;
    std::optional<ImportTreeClassStep> classStep;
    try {
        // The table and its column are checked before the scenario is applied, so a missing
        // variant leaves the project's classes untouched.
        const FvsTranslateTable table = FvsTranslateTable::Read(FvsTranslationPath(context.programFolder));
        table.RequireColumn(request.fvsColumn);
        // A refused scenario returns silently, since the callback has already told the user why.
        if (request.applyScenario && !request.applyScenario()) return;
        // The class step works from the classes in place after the scenario was applied; a refusal
        // stops the import before the transaction starts.
        classStep.emplace(context.project, window.ScenarioInUse());
        if (classStep->Refusal()) {
            ShowClassesRefusal(window, *classStep->Refusal());
            return;
        }
        InTransaction(context.project, [&] {
            for (const FvsTreeLine& treeLine : stand.treeLines) {
                ++record;
                // Line numbers count from 1, hence the -1; the lines read above are reused, so the
                // file is not opened again.
                const FvsTree tree = ReadFvsTree(lines[treeLine.lineNumber - 1], treeLine.offset);
                AppendFvsTree(tree, request, table, context, *classStep, deadTrees);
            }
            // Appends the header line of the stand's first page to the existing notes after a
            // blank, inside the same transaction as the trees.
            UpdateBoundaryUnit(context.project, {"Name", "Notes", "TakenBy"},
                               {areaName, BoundaryUnitNotes(context.project) + ' ' + stand.headerLine, FvsAuthor});
        });
    } catch (const KavarinError& error) {
        ShowImportReadError(window, record, error);
        return;
    }

    // Reached only after the commit; the grid and the area boxes then show what was written.
    window.RefreshTreeGrid();
    AreaBoxValues boxes;
    boxes.name = areaName;
    boxes.takenBy = FvsAuthor;
    window.ShowAreaValues(boxes);
    // classStep is always set here, because every path that leaves it empty has already returned.
    if (!classStep->Missing().IsEmpty())
        window.ShowMessage(ImportMissingClassesMessage(classStep->Missing()), MessageIcon::None);
    if (!deadTrees.isEmpty()) window.ShowMessage(DeadTreesMessage(deadTrees), MessageIcon::Information);
    // Saving drops the project connection, so no project work comes after it.
    SaveImportedProject(context);
    window.MarkCrownCalcNeeded();
}

}  // namespace kv
