// Every report, graph printout and list window of the Reports and Data
// menus, run from the program as its users start it: a project with three
// plots, mixed species and cut trees is opened and calculated; each report
// is previewed, printed, saved as RTF and PDF, read back and its pages drawn.
#include <sys/stat.h>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QToolBar>
#include <QScreen>
#include <QLineEdit>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>

#include "ProgramUnderTest.h"
#include "ReportPreview.h"
#include "StandFixture.h"
#include "import/TreeRow.h"
#include "main_window/frmKV2.h"
#include "main_window/views/TreeListView.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"
#include "reports/FireBehaviorSummary.h"
#include "reports/FuelLoadingInputs.h"
#include "reports/FuelLoadingOutputs.h"
#include "reports/ReportView.h"
#include "support/UnrtfReader.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

const QString kAreaName = "Ridge {Unit 7} \\ Süd";
const QString kNotes = "Thinned {2019} \\ caret ^ stays; Grüße";

class ReportsFromTheMenus : public ProgramUnderTest {
protected:
    // A project of three plots with mixed species and cut trees, and the
    // copy of a tree class scenario.
    QString PrepareProject(const QString& name) {
        const QString path = DataFile(name);
        CreateProjectWithTrees(path, {
            StandTree("1", 1, "PSME", 14.2, 80, 40, "D", 0),  StandTree("1", 2, "PIPO", 9.5, 52, 60, "CD", 0.5),
            StandTree("1", 3, "ABGR", 6.1, 35, 120, "I", 0),  StandTree("2", 1, "PIPO", 18.0, 95, 25, "D", 1),
            StandTree("2", 2, "PSME", 11.0, 60, 80, "CD", 0), StandTree("3", 1, "ABGR", 8.3, 40, 150, "S", 0.25),
            StandTree("3", 2, "PSME", 22.5, 110, 15, "D", 0),
        });
        Database db(path);
        db.Exec("UPDATE BoundaryUnit SET Name = ?, Organization = ?, TakenBy = ?, DateTaken = ?, Slope = ?, "
                "EastWest = 1, Notes = ?",
                {kAreaName, "Forêt Service", "J. Doe", "6/1/2026", "35", kNotes});
        for (int id : {1, 2, 10})
            db.Exec("INSERT INTO TreeClass (SetName, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, "
                    "Prop100hr, Prop1000hr) VALUES ('Thinning {A}', ?, 'D', 1, 1, 0.126, 0.5, 0)",
                    {id});
        return path;
    }

    // The prepared project opened from the File menu and calculated: crown
    // weights, then fire behaviour with the first fuel model of the list.
    void OpenAndCalculate() {
        const QString path = PrepareProject("Reports.kv3");
        StartWithNewProject("Blank.kv3");
        dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
        dialogs.files.push_back({path, QString()});
        Trigger("mnuOpen");
        ASSERT_EQ(Text("txtName"), kAreaName);
        for (const char* menu : {"mnuKavarinReportsInput", "mnuKavarinReportsOutputs", "mnuLoadingGraph",
                                 "mnuBulkDensityGraph", "mnuFireBehaviorReports"})
            EXPECT_FALSE(Enabled(menu)) << menu << " before any calculation";
        Trigger("mnuCalculateCrown");
        ASSERT_TRUE(Enabled("mnuKavarinReportsOutputs")) << Status().toStdString();
        EXPECT_FALSE(Enabled("mnuFireBehaviorReports"));
        ShowPagesOf("lstView");
        ClickRow("lstView", 0);  // a fuel model chosen
        Trigger("mnuCalculateFire");
        ASSERT_TRUE(Enabled("mnuFireBehaviorReports")) << Status().toStdString();
        messagesBefore = dialogs.messages.size();
        QDir().mkpath(Out(""));
    }

    // The messages shown since the project was calculated, but the warning
    // that no printer is installed (the report goes on to its preview).
    QStringList MessagesSince() const {
        QStringList texts;
        for (std::size_t i = messagesBefore; i < dialogs.messages.size(); ++i)
            if (dialogs.messages[i].text != "Printer is not connected") texts << dialogs.messages[i].text;
        return texts;
    }

    QString Out(const QString& name) const { return Home() + "/Reports/" + name; }

    // Runs a report from its menu; in the preview, which names the report
    // in its title, saves it as RTF and as PDF, prints it, and closes. The
    // number of pages the preview showed.
    int PreviewPrintAndSave(const QString& menu, const QString& name, const QString& title) {
        int pages = 0;
        dialogs.files.push_back({Out(name + ".rtf"), "WORD Richtext (*.rtf)"});
        dialogs.files.push_back({Out(name + ".pdf"), "Portable Document Format (*.pdf)"});
        dialogs.modalSteps.push_back([&](QDialog& preview) {
            EXPECT_EQ(preview.objectName(), "sfrmViewRpt");
            // An empty title would show the program's settings name in its place.
            EXPECT_EQ(preview.windowTitle().toStdString(), title.toStdString());
            auto* view = preview.findChild<ReportView*>("vspView");
            if (!view) return;
            pages = view->PageCount();
            Screenshot(name + "-preview.png", &preview);
            for (int i = 0; i < 2; ++i) Click(preview.findChild<QPushButton*>("cmdSave"));
            dialogs.modalSteps.push_front([&](QDialog& print) { PrintToPdf(print, Out(name + "-printed.pdf")); });
            ClickToolbarKey(view->findChild<QAction*>("actPrint"));
            Click(preview.findChild<QPushButton*>("cmdCancel"));
        });
        Trigger(menu);
        EXPECT_TRUE(dialogs.modalSteps.empty()) << menu.toStdString() << ": no preview";
        EXPECT_EQ(MessagesSince(), QStringList());
        return pages;
    }

    // Answers the printer dialog: accepted, printing into a PDF file.
    static void PrintToPdf(QDialog& dialog, const QString& path) {
        auto& print = dynamic_cast<QPrintDialog&>(dialog);
        print.accept();
        print.printer()->setOutputFormat(QPrinter::PdfFormat);
        print.printer()->setOutputFileName(path);
    }

    // The PDF's pages drawn as pictures; the number of pages.
    int DrawPages(const QString& pdf, const QString& name) const { return DrawPdfPages(pdf, name, Home() + "/pages"); }

    std::size_t messagesBefore = 0;
};

TEST_F(ReportsFromTheMenus, FuelLoadingOutputs) {
    OpenAndCalculate();
    const int pages = PreviewPrintAndSave("mnuKavarinReportsOutputs", "outputs", kOutputsReportTitle);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(DrawPages(Out("outputs.pdf"), "outputs"), pages);
    EXPECT_EQ(DrawPages(Out("outputs-printed.pdf"), "outputs-printed"), pages);
    const QString text = ReadWithUnrtf(Out("outputs.rtf")).text;
    for (const QString& expected :
         {QString("Analysis Area Assumptions:"), QString("Equation Set: Northwest Pacific Coast"),
          QString("Canopy and Surface Deposition Values By Plot"), QString("Analysis Area Averages:"),
          QString("Loading (tons per acre)"), QString("Statistics - Canopy Loading Only"),
          "Notes: " + kNotes})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\nin: " << text.toStdString();
}

TEST_F(ReportsFromTheMenus, FuelLoadingInputs) {
    OpenAndCalculate();
    const int pages = PreviewPrintAndSave("mnuKavarinReportsInput", "inputs", kInputsReportTitle);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(DrawPages(Out("inputs.pdf"), "inputs"), pages);
    const QString text = ReadWithUnrtf(Out("inputs.rtf")).text;
    for (const char* expected : {"Plots and Trees", "Proportion in Crown", "Douglas-fir", "Pine, Ponderosa",
                                 "Fir, Grand", "Merchantable Tip Dia (in): 4"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\nin: " << text.toStdString();
    EXPECT_TRUE(text.contains(kNotes));
}

TEST_F(ReportsFromTheMenus, FireBehaviorSummary) {
    OpenAndCalculate();
    const int pages = PreviewPrintAndSave("mnuFireBehaviorReports", "fire", kFireSummaryTitle);
    EXPECT_EQ(pages, 2);  // the tree effects on a page of their own
    EXPECT_EQ(DrawPages(Out("fire.pdf"), "fire"), pages);
    const QString text = ReadWithUnrtf(Out("fire.rtf")).text;
    for (const QString& expected :
         {QString("Fuel Loading (tons per acre)"), "Representative Fuel Model: " + Text("lblModelSelected_0"),
          QString("Crown Fuels Characterization"), QString("Fire Behavior Results"),
          "Fire Type " + Text("txtFireType"), QString("Tree Effects:"), QString("Douglas-fir")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\nin: " << text.toStdString();
}

// Mended: the filter left in the save box decided the format, so "a.pdf"
// got RTF and "b.rtf" PDF; a new PDF was readable by its owner only. The
// name decides now, and both get the modes the user's umask gives.
TEST_F(ReportsFromTheMenus, ASavedReportHoldsWhatItsNameSays) {
    OpenAndCalculate();
    const mode_t mask = ::umask(022);
    dialogs.modalSteps.push_back([this](QDialog& preview) {
        SaveFromPreview(preview, dialogs, Out("a.pdf"), "WORD Richtext (*.rtf)");
        SaveFromPreview(preview, dialogs, Out("b.rtf"), "Portable Document Format (*.pdf)");
        Click(preview.findChild<QPushButton*>("cmdCancel"));
    });
    Trigger("mnuFireBehaviorReports");
    ::umask(mask);
    auto start = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
    };
    EXPECT_EQ(start(Out("a.pdf")), "%PDF-");
    EXPECT_EQ(start(Out("b.rtf")), "{\\rtf");
    const QFile::Permissions usual = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                     QFile::ReadGroup | QFile::ReadOther;
    EXPECT_EQ(QFile::permissions(Out("a.pdf")), usual);
    EXPECT_EQ(QFile::permissions(Out("b.rtf")), usual);
    EXPECT_EQ(MessagesSince(), QStringList());
}

// Mended: after File > New the canopy values of the project before went
// into the summary of a run without trees (its canopy fuel loading, its
// base height in the override note). With no crown calculation the note
// names 0 and the loading is not calculated.
TEST_F(ReportsFromTheMenus, ANewProjectsSummaryPrintsNothingOfTheProjectBefore) {
    OpenAndCalculate();
    ASSERT_FALSE(Text("txtAvgCrownFuel").isEmpty());
    dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
    dialogs.files.push_back({DataFile("Empty.kv3"), QString()});
    Trigger("mnuNew");
    dialogs.answers.push_back(MessageAnswer::Yes);  // "... enter canopy values manually?"
    Trigger("mnuCalculateCrown");
    ASSERT_TRUE(Window().State().FireOnlyMode);
    ShowPage("tabMain", 2);
    ShowPage("tabCrownFire", 3);
    auto* density = Control<QLineEdit>("txtCBDUsed");
    Type("txtCBDUsed", "0.01");
    PressIn(density, Qt::Key_Return);
    ASSERT_EQ(density->text(), "0.01");
    ASSERT_TRUE(Enabled("mnuFireBehaviorReports")) << Status().toStdString();
    QStringList rows;
    dialogs.modalSteps.push_back([&](QDialog& preview) {
        const ReportTable& crownFuels = *Tables(PreviewedDocument()).at(1);
        for (int row = 2; row <= 5; ++row) rows << RowTexts(crownFuels, row).join("|");
        Click(preview.findChild<QPushButton*>("cmdCancel"));
    });
    Trigger("mnuFireBehaviorReports");
    EXPECT_EQ(rows, (QStringList{
                        "Crown Fire Model|Fixed - Van Wagner|Canopy Fuel Loading for Crowning (t/ac)|    N/C",
                        "Canopy Base Height (ft)|     1|Canopy Ceiling Height (ft)|    2",
                        "Basal Area (Sq ft)|N/A|Canopy Bulk Density (lbs/ft3)| 0.01000",
                        " * The canopy base height of 0(ft) was overridden.|||"}));
}

// Mended: where no window manager honours the maximised state (an X server
// on its own) the preview opened at its design size, 710 x 453.
TEST_F(ReportsFromTheMenus, ThePreviewOpensMaximised) {
    OpenAndCalculate();
    QSize shown, unmaximised;
    bool maximised = false;
    dialogs.modalSteps.push_back([&](QDialog& preview) {
        Pump();
        maximised = preview.isMaximized();
        shown = preview.size();
        // What the window takes where nothing maximises it.
        unmaximised = preview.normalGeometry().size();
        Click(preview.findChild<QPushButton*>("cmdCancel"));
    });
    Trigger("mnuFireBehaviorReports");
    EXPECT_TRUE(maximised);
    const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
    for (const QSize size : {shown, unmaximised}) {
        EXPECT_GE(size.width(), screen.width() * 9 / 10) << size.width() << " of " << screen.width();
        EXPECT_GE(size.height(), screen.height() * 8 / 10) << size.height() << " of " << screen.height();
    }
}

// Mended: the page cut the stand height to whole feet (78) where the
// outputs report rounded it (79). Both round now: one figure, for the area
// and for the plot the page shows (plot 1: 10520 ft x trees / 220 trees =
// 47.8 ft, shown 47 before).
TEST_F(ReportsFromTheMenus, TheStandHeightIsOneFigureOnThePageAndInTheOutputsReport) {
    OpenAndCalculate();
    ASSERT_EQ(Text("cboPlot"), "1");
    QString area, plot;
    dialogs.modalSteps.push_back([&](QDialog& preview) {
        for (const QString& paragraph : Paragraphs(PreviewedDocument()))
            if (paragraph.startsWith("Average Stand Height (ft):\t")) area = paragraph.mid(27).trimmed();
        for (const ReportTable* table : Tables(PreviewedDocument()))
            if (table->At(1, 1).text == "Canopy and Surface Deposition Values By Plot")
                plot = table->At(4, 11).text.trimmed();  // plot 1's average stand height
        Click(preview.findChild<QPushButton*>("cmdCancel"));
    });
    Trigger("mnuKavarinReportsOutputs");
    EXPECT_EQ(plot, "48");
    EXPECT_EQ(Text("txtPlotStandHeight"), plot);
    EXPECT_EQ(area, "54");
    EXPECT_EQ(Text("txtStandHeight"), area);
}

TEST_F(ReportsFromTheMenus, GraphPrintoutsGoToThePrinter) {
    OpenAndCalculate();
    const QString chartBefore = Control<QChartView>("chtStat_3")->chart()->title();
    dialogs.modalSteps.push_back([this](QDialog& print) { PrintToPdf(print, Out("summary-graph.pdf")); });
    Trigger("mnuLoadingGraph");
    EXPECT_EQ(DrawPages(Out("summary-graph.pdf"), "summary-graph"), 1);
    EXPECT_EQ(Control<QChartView>("chtStat_3")->chart()->title(), chartBefore);  // the window keeps its chart

    dialogs.modalSteps.push_back([this](QDialog& print) { PrintToPdf(print, Out("density-graph.pdf")); });
    Trigger("mnuBulkDensityGraph");
    EXPECT_EQ(DrawPages(Out("density-graph.pdf"), "density-graph"), 1);
    EXPECT_EQ(MessagesSince(), QStringList());
}

TEST_F(ReportsFromTheMenus, ListWindowsAndTheLargePlotGraph) {
    OpenAndCalculate();
    int species = 0;
    dialogs.modalSteps.push_back([&](QDialog& list) {
        EXPECT_EQ(list.windowTitle(), "Tree Species");
        species = list.findChild<QTreeWidget*>("lstView")->topLevelItemCount();
        Screenshot("species-list.png", &list);
        Click(list.findChild<QPushButton*>("cmdClose"));
    });
    Trigger("mnuViewTreeSpecies");
    EXPECT_GT(species, 20);

    QStringList classes;
    dialogs.modalSteps.push_back([&](QDialog& list) {
        EXPECT_EQ(list.windowTitle(), "Tree Class Scenario used for this analysis: Thinning {A}");
        auto* rows = list.findChild<QTreeWidget*>("lstView");
        for (int i = 0; i < rows->topLevelItemCount(); ++i) classes << rows->topLevelItem(i)->text(0);
        Click(list.findChild<QPushButton*>("cmdClose"));
    });
    Trigger("mnuViewTreeClass");
    EXPECT_EQ(classes, (QStringList{"1", "10", "2"}));

    QString title;
    dialogs.modalSteps.push_back([&](QDialog& graph) {
        EXPECT_EQ(graph.objectName(), "frmCBDGraph");
        title = graph.findChild<QChartView*>("gphGraph")->chart()->title();
        Screenshot("plot-graph.png", &graph);
        Click(graph.findChild<QPushButton*>("cmdClose"));
    });
    ShowPagesOf("cmdVertGraph");
    Click("cmdVertGraph");
    EXPECT_TRUE(title.startsWith("Canopy Mean Window for CBH/CCH is ")) << title.toStdString();
    EXPECT_EQ(MessagesSince(), QStringList());
}

// Mended: "Printer Setup" opened a print dialog with an empty printer list
// and a "Print" button. It sets up where and how reports print: here a PDF
// file, A4, landscape, half-inch margins, which the next print takes.
TEST_F(ReportsFromTheMenus, PrinterSetupChoosesWhereAndHowTheNextReportPrints) {
    OpenAndCalculate();
    const QString printed = Out("set-up.pdf");
    dialogs.modalSteps.push_back([&](QDialog& setup) {
        ASSERT_EQ(setup.objectName(), "frmPrinterSetup");
        Activate(&setup);  // as the window manager activates a dialog that opens
        Pump(50);
        Screenshot("printer-setup.png", &setup);
        auto* printer = setup.findChild<QComboBox*>("cboPrinter");
        ASSERT_EQ(printer->findText("PDF file"), printer->count() - 1);  // after the installed printers
        if (printer->currentText() != "PDF file") Choose(printer, "PDF file");
        ASSERT_EQ(printer->currentText(), "PDF file");
        TypeInto(setup.findChild<QLineEdit*>("txtPdfFile"), printed);
        auto* paper = setup.findChild<QComboBox*>("cboPaper");
        Choose(paper, "A4");
        ASSERT_EQ(paper->currentText(), "A4");
        auto* landscape = setup.findChild<QRadioButton*>("optLandscape");
        Click(landscape);
        for (const char* margin : {"txtMarginLeft", "txtMarginRight", "txtMarginTop", "txtMarginBottom"})
            TypeInto(setup.findChild<QAbstractSpinBox*>(margin), "0.5");
        Click(setup.findChild<QPushButton*>("cmdOK"));
        EXPECT_EQ(setup.result(), QDialog::Accepted);
    });
    Trigger("mnuPrinterSetup");
    ASSERT_TRUE(dialogs.modalSteps.empty());

    // The print dialog opens on the set-up and is accepted as it stands.
    QPageLayout offered;
    dialogs.modalSteps.push_back([&](QDialog& preview) {
        dialogs.modalSteps.push_front([&](QDialog& print) {
            auto& dialog = dynamic_cast<QPrintDialog&>(print);
            offered = dialog.printer()->pageLayout();
            EXPECT_EQ(dialog.printer()->outputFileName(), printed);
            dialog.accept();
        });
        ClickToolbarKey(preview.findChild<QAction*>("actPrint"));
        Click(preview.findChild<QPushButton*>("cmdCancel"));
    });
    Trigger("mnuFireBehaviorReports");
    EXPECT_EQ(offered.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(offered.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(offered.margins(QPageLayout::Inch), QMarginsF(0.5, 0.5, 0.5, 0.5));
    EXPECT_EQ(DrawPages(printed, "set-up-printed"), 2);
    EXPECT_EQ(MessagesSince(), QStringList());
}

// Mended: on a program folder where no report had been saved yet, the
// set-up's own PDF file lay in a Reports folder that did not exist, so OK
// was refused ("the folder ... does not exist").
TEST_F(ReportsFromTheMenus, ThePrinterSetupsOwnPdfFileIsTakenOnANewProgramFolder) {
    StartWithNewProject();
    messagesBefore = dialogs.messages.size();
    QString file;
    dialogs.modalSteps.push_back([&](QDialog& setup) {
        Activate(&setup);
        Pump(50);
        auto* printer = setup.findChild<QComboBox*>("cboPrinter");
        if (printer->currentText() != "PDF file") Choose(printer, "PDF file");
        file = setup.findChild<QLineEdit*>("txtPdfFile")->text();
        Click(setup.findChild<QPushButton*>("cmdOK"));
        EXPECT_EQ(setup.result(), QDialog::Accepted);
    });
    Trigger("mnuPrinterSetup");
    ASSERT_TRUE(dialogs.modalSteps.empty());
    EXPECT_EQ(file, Home() + "/Reports/Printed Report.pdf");
    EXPECT_EQ(MessagesSince(), QStringList());
}

TEST_F(ReportsFromTheMenus, AReportThatCannotBeMadeSaysSoAndChangesNothing) {
    OpenAndCalculate();
    QSqlDatabase workCopy = Window().TreeList().Database();
    QSqlQuery(workCopy).exec("DELETE FROM BoundaryUnit");
    Trigger("mnuKavarinReportsOutputs");
    EXPECT_EQ(MessagesSince(), QStringList{"The Fuel Loading Outputs report could not be made:\n"
                                           "The project holds no analysis area record (its table BoundaryUnit is "
                                           "empty)"});
    EXPECT_FALSE(QFile::exists(Home() + "/tmp_TMK3.rtf"));  // no report was kept
    EXPECT_TRUE(Enabled("mnuKavarinReportsOutputs"));      // the results are still current
    EXPECT_EQ(Window().TreeList().RowCount(), 7);
}

TEST_F(ReportsFromTheMenus, ReportsFollowTheCalculationState) {
    OpenAndCalculate();
    // Closing the preferences asks for the crown calculation again.
    dialogs.modalSteps.push_back([this](QDialog& preferences) { Click(preferences.findChild<QPushButton*>("cmdClose")); });
    Trigger("mnuPreferences");
    for (const char* menu : {"mnuKavarinReportsInput", "mnuKavarinReportsOutputs", "mnuLoadingGraph",
                             "mnuBulkDensityGraph", "mnuFireBehaviorReports"})
        EXPECT_FALSE(Enabled(menu)) << menu;
    Trigger("mnuCalculateCrown");
    EXPECT_TRUE(Enabled("mnuKavarinReportsOutputs"));
    EXPECT_FALSE(Enabled("mnuFireBehaviorReports"));  // until the fire behaviour is calculated again
}

}  // namespace
}  // namespace kv::test
