/*
 * Adapts the main window to the ImportHost interface that ImportSession works through, and
 * forwards the window's import and scenario commands to functions over that session.
 * WindowImportHost maps each host call onto a view of the window: the tree list, the crown factors
 * or the analysis area. The project database is the one bound to the tree list grid.
 * ImportCommandsImpl owns both the host and the session. host_ is declared before session_, so it
 * is built first and destroyed last, and the reference the session holds stays valid.
 */
#include "app/commands/ImportCommandsImpl.h"

#include <QAction>
#include <QSqlQuery>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "import/ui/ImportSession.h"
#include "import/ui/MainScenarioCommands.h"
#include "import/ui/WindowLayout.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/TreeListView.h"
#include "reports/ReportFrame.h"
#include "reports/ReportModule.h"

namespace kv {

namespace {

// The main window's pages as the import windows work on them.
class WindowImportHost : public ImportHost {
public:
    explicit WindowImportHost(frmKV2& window) : w_(window) {}

    QWidget* Window() override { return &w_; }
    // The database bound to the tree list grid; PlotIds and TreeClassTableHasRows query it.
    QSqlDatabase Project() override { return w_.TreeList().Database(); }
    const TreeSpecies& SpeciesCatalogue() override { return w_.State().SpeciesCatalogue; }

    void ShowScenarioList(const std::vector<ScenarioEntry>& sets, const QString& text) override {
        w_.CrownFactors().ShowScenarioList(sets, text);
    }
    void SelectScenarioByText(const QString& text) override { w_.CrownFactors().SelectScenarioByText(text); }
    void SelectScenarioAt(int position) override { w_.CrownFactors().SelectScenarioAt(position); }
    ScenarioChoice SelectedScenario() override { return w_.CrownFactors().SelectedScenario(); }
    int ScenarioCount() override { return w_.CrownFactors().ScenarioCount(); }

    // The column and its menu item are switched together, so the menu never offers a column that
    // is hidden.
    void ShowTreeClassColumn(bool shown) override {
        w_.TreeList().ShowTreeClassColumn(shown);
        w_.mnuViewTreeClass->setEnabled(shown);
    }
    void FillTreeClassPicker(const QStringList& classNumbers) override {
        w_.TreeList().FillTreeClassPicker(classNumbers);
    }

    // Reads the area as shown and replaces only the fields that values carries. The slope goes
    // through LeadingValue, so text beginning "35" gives 35, and text with no leading number gives
    // 0.
    void ShowAreaValues(const AreaBoxValues& values) override {
        AnalysisAreaIdentity area = w_.AnalysisArea().Read();
        if (values.name) area.name = *values.name;
        if (values.takenBy) area.takenBy = *values.takenBy;
        if (values.dateTaken) area.dateTaken = *values.dateTaken;
        if (values.slope) area.slopePercent = LeadingValue(values.slope->toStdString());
        if (values.organization) area.organization = *values.organization;
        w_.AnalysisArea().Show(area);
    }
    // A negative row count is reported as 0.
    int TreeRowCount() override { return std::max(w_.TreeList().RowCount(), 0); }
    QString LastRowPlotId() override { return w_.TreeList().LastRowPlotId(); }
    // Each plot ID appears once, because of DISTINCT; a query that fails gives an empty list.
    QStringList PlotIds() override {
        QStringList ids;
        QSqlQuery query(Project());
        if (query.exec("SELECT DISTINCT PlotID FROM EditTrees"))
            while (query.next()) ids << query.value(0).toString();
        return ids;
    }
    void RefreshTreeGrid() override { w_.TreeList().Reload(); }
    void ShowTreeGrid(bool shown) override { w_.TreeList().ShowGrid(shown); }
    void MarkCrownCalcNeeded() override { w_.SetCrownCalcState(0); }
    bool SaveProject() override { return w_.Commands().project.SaveProjectFile(); }

    // The surface is discarded before the document, so the preview holds only this text. It is
    // discarded again after the preview, so nothing is left for the next report.
    void PreviewErrorReport(QWidget* over, const QString& title, const QString& text) override {
        // One block on the surface as the last document left its settings.
        ReportSurface& surface = Reports().surface;
        surface.DiscardDocument();
        surface.StartDocument();
        surface.AddParagraph(text);
        surface.EndDocument();
        PreviewReport(over, false, title);
        surface.DiscardDocument();
    }

private:
    frmKV2& w_;
};

}  // namespace

// The session takes the host by reference, so host_ must be built first, as the member order
// ensures.
ImportCommandsImpl::ImportCommandsImpl(frmKV2& window)
    : window_(window),
      host_(std::make_unique<WindowImportHost>(window)),
      session_(std::make_unique<ImportSession>(*host_)) {}

// Defaulted here, where ImportHost and ImportSession are complete types, as std::unique_ptr's
// deleter requires.
ImportCommandsImpl::~ImportCommandsImpl() = default;

void ImportCommandsImpl::ImportTreeList() {
    RunGuarded(&window_, [this] { ImportTreeListCommand(*session_); });
}

void ImportCommandsImpl::ScenarioChosen() { MainScenarioChosen(*session_); }

void ImportCommandsImpl::OpenScenarioManager() {
    RunGuarded(&window_, [this] { OpenScenarioManagerFromMainWindow(*session_); });
}

// True only when the count query runs, returns a row and counts more than 0. A failed query, a
// missing row or a KavarinError from opening the project all give false.
bool ImportCommandsImpl::TreeClassTableHasRows() {
    try {
        QSqlQuery query(session_->Project());
        return query.exec("SELECT COUNT(*) FROM TreeClass") && query.next() && query.value(0).toInt() > 0;
    } catch (const KavarinError&) {
        return false;
    }
}

void ImportCommandsImpl::ShowProjectScenario() { kv::ShowProjectScenario(*session_); }

}  // namespace kv
