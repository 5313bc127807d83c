// Canopy values entered by hand (a project without trees), as a user enters
// them on the fire results page: the bulk density used is typed into its
// box, reached by a click or by Tab, and the manual heights follow it.
#include <QComboBox>
#include <QLabel>
#include <QTextLayout>

#include "FirePagesFixture.h"
#include "ReportPreview.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

class FireOnlyCanopy : public FirePages {
protected:
    // A new project without trees; Calculate, and Yes to entering the canopy
    // values by hand.
    void StartFireOnly() {
        StartWithNewProject("ByHand.kv3");
        dialogs.answers.push_back(MessageAnswer::Yes);  // "... enter canopy values manually?"
        Trigger("mnuCalculateCrown");
        ASSERT_TRUE(Window().State().FireOnlyMode);
        ShowFirePage(kResultsPage);
    }
    QWidget* Focused() const { return QApplication::focusWidget(); }
    // The lines a word-wrapped label shows its text in, at its width.
    static QStringList ShownLines(const QLabel& label) {
        QTextLayout layout(label.text(), label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            lines << label.text().mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return lines;
    }
    // What the focused box holds selected, by End and Shift+Home.
    void SelectAll() {
        Press(Qt::Key_End);
        Press(Qt::Key_Home, Qt::ShiftModifier);
    }
};

// Mended: the box was made locked, without focus, and fire-only mode lifted
// only its read-only flag: it never took the focus, typed keys went to the
// crown fraction burned method, and the manual heights stayed off.
TEST_F(FireOnlyCanopy, TheBulkDensityIsTypedAfterAClickOrTabAndTheHeightsFollowIt) {
    StartFireOnly();
    auto* density = Control<QLineEdit>("txtCBDUsed");
    EXPECT_FALSE(Enabled("cboCBHPlay"));  // no density yet
    EXPECT_FALSE(Enabled("cboCCHPlay"));
    const QString method = Text("cboCFBMethod");

    Click(density);
    ASSERT_EQ(Focused(), density) << "a click does not give the box the focus";
    SelectAll();
    TypeKeys("0.012");
    Pump();
    EXPECT_EQ(Text("txtCBDUsed"), "0.012");
    EXPECT_EQ(Text("cboCFBMethod"), method);
    EXPECT_EQ(Text("lblCBDkgFB"), "0.1922 (kg/m3)");  // 0.012 x 16.01848281
    EXPECT_TRUE(Enabled("cboCBHPlay"));
    EXPECT_TRUE(Enabled("cboCCHPlay"));
    EXPECT_TRUE(FireNeeded());
    Press(Qt::Key_Return);  // reruns at once and keeps the focus
    EXPECT_FALSE(FireNeeded());
    EXPECT_EQ(Focused(), density);

    // Away by Tab and back by Shift+Tab.
    Press(Qt::Key_Tab);
    ASSERT_NE(Focused(), density);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), density) << "Tab does not reach the box";
    SelectAll();
    TypeKeys("0");
    Pump();
    EXPECT_EQ(Text("txtCBDUsed"), "0");
    EXPECT_FALSE(Enabled("cboCBHPlay"));
    EXPECT_FALSE(Enabled("cboCCHPlay"));
}

// Mended: figures the page shows as "N/C" (no canopy to burn: the
// crowning index, the crown rates) printed as numbers in the summary.
TEST_F(FireOnlyCanopy, WhatThePageShowsAsNotCalculatedTheSummaryPrintsAsNoNumber) {
    StartFireOnly();
    Click("txtCBDUsed");
    PressIn(Control<QLineEdit>("txtCBDUsed"), Qt::Key_Return);  // density 0: the run at once
    ASSERT_FALSE(FireNeeded()) << Status().toStdString();
    // The page's boxes and the cells of the crown fuels and fire behaviour
    // table that print them (row, column).
    const std::vector<std::tuple<const char*, int, int>> cells = {
        {"txtCriticalFlameLen", 21, 4}, {"txtCriticalFLI", 22, 4}, {"txtCrownFractBurnt", 23, 2},
        {"txtRateOfActiveCrowning", 23, 4}, {"txtTorchingIndex", 24, 2}, {"txtMaxROS", 24, 4},
        {"txtCrowingIndex", 25, 2}, {"txtProbIgnite", 25, 4}, {"txtSpotDistSurf", 26, 4},
        {"txtSpotDistTrees", 27, 4}, {"txtCanopyFireFlameLen", 30, 2}};
    QStringList notCalculated;
    for (const auto& [box, row, column] : cells)
        if (Text(box) == "N/C") notCalculated << box;
    ASSERT_TRUE(notCalculated.contains("txtCrowingIndex")) << notCalculated.join(", ").toStdString();
    dialogs.modalSteps.push_back([&](QDialog& preview) {
        const ReportTable& table = *Tables(PreviewedDocument()).at(1);
        for (const auto& [box, row, column] : cells) {
            if (!notCalculated.contains(box)) continue;
            const QString printed = table.At(row, column).text.trimmed();
            EXPECT_TRUE(printed == "N/C" || printed == "N/A") << box << " prints " << printed.toStdString();
        }
        Click(preview.findChild<QPushButton*>("cmdCancel"));
    });
    Trigger("mnuFireBehaviorReports");
    EXPECT_TRUE(dialogs.modalSteps.empty()) << "no preview";
}

// Mended: in a program that starts without a tree list the effects list is
// never filled, and its headings stayed at their first widths, cut at the
// left ("rown Ratio", "ees Remaining per Acre"); captions that wrap broke
// inside their units ("(lbs/ft3, kg/" over "m3)"). At the window's design
// size and on a 1024 x 720 screen every heading shows whole and every
// caption breaks only between words.
TEST_F(FireOnlyCanopy, EveryHeadingAndCaptionOfTheFirePagesShowsWhole) {
    StartFireOnly();
    for (const QSize size : {QSize(1280, 800), QSize(1024, 720)}) {
        SCOPED_TRACE(size.width());
        Window().resize(size);
        Pump();
        ShowFirePage(kEffectsPage);
        QHeaderView* headings = Control<QTreeWidget>("lstTreeEffects")->header();
        for (int i = 0; i < headings->count(); ++i)
            if (!headings->isSectionHidden(i))
                EXPECT_GE(headings->sectionSize(i), headings->sectionSizeHint(i))
                    << headings->model()->headerData(i, Qt::Horizontal).toString().toStdString();
        for (FirePage page : {kSurfaceFuelPage, kEnvironmentPage, kResultsPage, kEffectsPage}) {
            ShowFirePage(page);
            for (QLabel* label : Control<QTabWidget>("tabCrownFire")->currentWidget()->findChildren<QLabel*>()) {
                if (!label->isVisible() || !label->wordWrap()) continue;
                for (const QString& line : ShownLines(*label))
                    EXPECT_FALSE(line.endsWith('/')) << "\"" << label->text().toStdString() << "\" breaks after \""
                                                      << line.toStdString() << "\"";
            }
        }
    }
}

}  // namespace
}  // namespace kv::test
