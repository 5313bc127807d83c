// The Standard import file into the open project: the whole file is checked
// first, and only a sound file is written, area and trees in one transaction.
#include <QDate>
#include <QLocale>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "import/BoundSql.h"
#include "import/BoundaryUnitRow.h"
#include "import/ImportTreeList.h"
#include "import/ProjectTreeClasses.h"
#include "import/StandardImportFile.h"
#include "import/TextLines.h"

namespace kv {

namespace {

QString ErrorReportTitle(const QString& path) { return "Error Report for Import File: " + path; }

QString ErrorReportText(const QString& path, const QStringList& errors) {
    return ErrorReportTitle(path) + ", Date: " + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) +
           '\n' + StandardErrorList(errors);
}

// The organization reaches the row when the project is saved from the window.
// The user's notes stay: the import adds its line below them.
void WriteArea(QSqlDatabase project, const StandardArea& area, const QString& path) {
    const QString notes = BoundaryUnitNotes(project);
    const QString line = "Imported from file: " + path;
    UpdateBoundaryUnit(project, {"Name", "Notes", "TakenBy", "DateTaken", "Slope"},
                       {area.name, notes.trimmed().isEmpty() ? line : notes + '\n' + line, area.takenBy,
                        area.dateTaken, area.slope});
}

// A value the check pass does not read can still fail here; the message
// then names the line and the file.
TreeRow ReadTree(const QStringList& lines, int index, const QString& path, const TreeSpecies& species) {
    try {
        return ReadStandardTree(lines[index], index + 1, species);
    } catch (const KavarinError& error) {
        RaiseError(error.Number(),
                   QString("%1 (line %2 of %3)")
                       .arg(QString::fromStdString(error.Description()))
                       .arg(index + 1)
                       .arg(path)
                       .toStdString());
    }
}

// The check pass names the line; the file is named here.
StandardCheck CheckFile(const QStringList& lines, const QString& path, const TreeSpecies& species) {
    try {
        return CheckStandardFile(lines, species);
    } catch (const KavarinError& error) {
        RaiseError(error.Number(), QString("%1: %2").arg(path, QString::fromStdString(error.Description())).toStdString());
    }
}

}  // namespace

void ImportStandardFile(const QString& path, ImportContext& context) {
    ImportWindow& window = context.window;
    // Both passes read the same lines, so what was checked is what is written.
    QStringList lines;
    StandardCheck check;
    try {
        lines = ReadTextLines(path);
        check = CheckFile(lines, path, context.species);
    } catch (const KavarinError& error) {
        ShowImportFileRefusal(window, path, error);
        return;
    }
    if (check.refusal) {
        window.ShowMessage(*check.refusal, MessageIcon::Exclamation);
        return;
    }
    if (!check.errors.isEmpty()) {
        if (window.AskYesNo("You have errors in the import file and \nthe import has been terminated.  Do you\n"
                            "view these errors?",
                            MessageIcon::Exclamation, QuestionDefault::Yes))
            window.ShowErrorReport(ErrorReportTitle(path), ErrorReportText(path, check.errors));
        return;
    }
    // The project's own classes, read and checked once, are the ones the
    // trees take; classes that fail are refused before anything is asked.
    std::optional<ImportTreeClassStep> classStep;
    try {
        classStep.emplace(context.project, window.ScenarioInUse());
    } catch (const KavarinError& error) {
        ShowImportReadError(window, 0, error);
        return;
    }
    if (classStep->Refusal()) {
        ShowClassesRefusal(window, *classStep->Refusal());
        return;
    }
    if (!window.AskYesNo(QString::number(check.recordCount) +
                             " records ready for import.\nDo you wish to add them to the tree list? ",
                         MessageIcon::Question, QuestionDefault::Yes))
        return;

    int record = 0;
    std::optional<StandardArea> area;
    try {
        area = ReadStandardArea(lines);
        if (!area) {
            window.ShowMessage(NoAreaRecordWarning, MessageIcon::Exclamation);
            return;
        }
        InTransaction(context.project, [&] {
            WriteArea(context.project, *area, path);
            for (int index = 2; index < lines.size(); ++index) {
                record = index - 1;
                TreeRow row = ReadTree(lines, index, path, context.species);
                classStep->Apply(row);
                AppendTreeRow(context.project, row);
            }
        });
    } catch (const KavarinError& error) {
        ShowImportReadError(window, record, error);
        return;
    }

    window.ShowAreaValues({area->name, area->organization, area->dateTaken,
                           QString::fromStdString(PlainNumberText(area->slope)), area->takenBy});
    window.RefreshTreeGrid();
    if (!classStep->Missing().IsEmpty())
        window.ShowMessage(ImportMissingClassesMessage(classStep->Missing()), MessageIcon::None);
    SaveImportedProject(context);
    window.MarkCrownCalcNeeded();
}

}  // namespace kv
