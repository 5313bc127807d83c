#pragma once
// The main window as the import and the tree class scenario windows see it:
// its scenario list, the grid's tree class column and class picker, the
// analysis-area boxes an import fills, the tree grid, the calculation state
// and the project's save. The program implements it over the window's pages.
#include <vector>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "import/ImportWindow.h"
#include "import/ScenarioLookup.h"

class QWidget;

namespace kv {

class TreeSpecies;

class ImportHost {
public:
    virtual ~ImportHost() = default;

    // The window the dialogs and boxes stand in front of.
    virtual QWidget* Window() = 0;
    // The open project's work copy; raises when no project is open.
    virtual QSqlDatabase Project() = 0;
    // The program's species catalogue, against which imported trees are checked.
    virtual const TreeSpecies& SpeciesCatalogue() = 0;

    // ---- The scenario list ----
    // "NONE", `sets` and `text` (-99) when it names none of them; shows
    // `text` ("NONE" when empty). Filling is no choice of the user.
    virtual void ShowScenarioList(const std::vector<ScenarioEntry>& sets, const QString& text) = 0;
    virtual void SelectScenarioByText(const QString& text) = 0;
    virtual void SelectScenarioAt(int position) = 0;
    virtual ScenarioChoice SelectedScenario() = 0;
    virtual int ScenarioCount() = 0;

    // The grid's tree class column and the menu "View Tree Class Scenario ".
    virtual void ShowTreeClassColumn(bool shown) = 0;
    virtual void FillTreeClassPicker(const QStringList& classNumbers) = 0;

    // ---- The tree list ----
    virtual void ShowAreaValues(const AreaBoxValues& values) = 0;
    virtual int TreeRowCount() = 0;
    // The plot identifier of the last row in the grid's order, which becomes
    // the current row; every plot identifier of the tree list.
    virtual QString LastRowPlotId() = 0;
    virtual QStringList PlotIds() = 0;
    virtual void RefreshTreeGrid() = 0;
    virtual void ShowTreeGrid(bool shown) = 0;
    virtual void MarkCrownCalcNeeded() = 0;
    // Saves the project; false when the save failed (it said why).
    virtual bool SaveProject() = 0;

    // Previews the import's error report, `text` as one block, over `over`,
    // in a window titled `title`.
    virtual void PreviewErrorReport(QWidget* over, const QString& title, const QString& text) = 0;
};

}  // namespace kv
