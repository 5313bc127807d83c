// The fuel model list and the tree effects list as a user works them: a
// mouse click on a heading sorts by the column's hidden key and flips the
// order, however the list was filled; the keyboard moves the chosen model as
// the mouse does, and the page, the next run and the report follow it.

#include <limits>

#include <QApplication>

#include "FirePagesFixture.h"
#include "ReportPreview.h"

namespace kv::test {
namespace {

class FireLists : public FirePages {
protected:
    // A mouse click on the heading of `column`, scrolled into view first as
    // a user scrolls to it.
    void ClickHeading(QTreeWidget* list, int column) {
        kv::test::ClickHeading(list->header(), column);
        Pump();
    }

    static std::vector<double> Numbers(const QTreeWidget* list, int column) {
        std::vector<double> values;
        for (int i = 0; i < list->topLevelItemCount(); ++i) values.push_back(list->topLevelItem(i)->text(column).toDouble());
        return values;
    }
    static QStringList Texts(const QTreeWidget* list, int column) {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
        return texts;
    }
    static bool Descending(const std::vector<double>& v) { return std::is_sorted(v.rbegin(), v.rend()); }
    static bool Ascending(const std::vector<double>& v) { return std::is_sorted(v.begin(), v.end()); }
    static bool Varied(const std::vector<double>& v) {
        return std::adjacent_find(v.begin(), v.end(), std::not_equal_to<>()) != v.end();
    }

    // Two clicks on "Total" sort the models by their total load, the other
    // way round from the order the list held, then back.
    void TotalHeadingSortsBothWays(const char* filledBy) {
        SCOPED_TRACE(filledBy);
        constexpr int kTotal = 3;
        ASSERT_TRUE(Varied(Numbers(ModelList(), kTotal)));
        ClickHeading(ModelList(), kTotal);
        const std::vector<double> first = Numbers(ModelList(), kTotal);
        ClickHeading(ModelList(), kTotal);
        const std::vector<double> second = Numbers(ModelList(), kTotal);
        EXPECT_TRUE((Descending(first) && Ascending(second)) || (Ascending(first) && Descending(second)));
        EXPECT_NE(first, second);
    }

    QTreeWidget* EffectsList() const { return Control<QTreeWidget>("lstTreeEffects"); }

    // A key pressed, or keys typed, where the keyboard focus is, which must be the list.
    void KeyIntoList(QTreeWidget* list, Qt::Key key) { PressIn(list, key); }
    // The list searches the keys typed as one name only while each comes
    // within the keyboard input interval of the one before; each key applies
    // a model, which on a busy machine can take longer than the interval. The
    // keys are typed as a quick typist types them, whatever the machine.
    void TypeIntoList(QTreeWidget* list, const QString& keys) {
        ASSERT_EQ(QApplication::focusWidget(), list) << "the list does not have the keyboard focus";
        const int interval = QApplication::keyboardInputInterval();
        QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
        TypeKeys(keys);
        QApplication::setKeyboardInputInterval(interval);
        Pump();
    }

    // The model's name and loads on the page as its row in the list shows them.
    void ExpectApplied(const QString& id) {
        SCOPED_TRACE(id.toStdString());
        const QTreeWidgetItem* row = ModelRow(id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(ModelList()->currentItem(), row);
        EXPECT_TRUE(row->isSelected());
        EXPECT_EQ(Window().SurfaceFuel().AppliedModelId(), id);
        EXPECT_EQ(Text("lblModelSelected_0"), row->text(0));
        EXPECT_EQ(Text("lblModelSelected_1"), row->text(0));
        EXPECT_EQ(Text("txtFMSurf_0"), row->text(3));
        EXPECT_EQ(Text("txtFMSurf_1"), row->text(4));
        for (int box = 3; box <= 7; ++box) EXPECT_EQ(Text(QString("txtFMSurf_%1").arg(box)), row->text(box + 2)) << box;
        EXPECT_TRUE(FireNeeded());
    }
};

// Mended: the list's filling switched sorting off, which in Qt stops the
// header taking clicks; headings sorted only after "Default Sort".
TEST_F(FireLists, HeadingClicksSortTheFuelModelListHoweverItWasFilled) {
    OpenAndCalculateCrown();
    ShowFirePage(kSurfaceFuelPage);
    TotalHeadingSortsBothWays("the project's set, as opened");

    // The order is the list's: a click on another heading flips it again.
    ClickHeading(ModelList(), 4);  // "Fuelbed Depth"
    const std::vector<double> depths = Numbers(ModelList(), 4);
    EXPECT_TRUE(Descending(depths));
    ClickHeading(ModelList(), 0);  // "Fuel Model": by its description key
    QStringList names = Texts(ModelList(), 19);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

    Choose("cboFuelModelSet", FuelModelSet1982Name);
    TotalHeadingSortsBothWays("a set chosen");
    Tick("chkFMDisplay_4", false);
    TotalHeadingSortsBothWays("a category unticked");
    Click("cmdDefaultSort");
    EXPECT_EQ(Texts(ModelList(), 37).front(), "00001");
    TotalHeadingSortsBothWays("the default sort");

    dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?"
    dialogs.files.push_back({DataFile("Next.kv3"), QString()});
    Trigger("mnuNew");
    // No trees: the fire pages open with the canopy entered by hand.
    dialogs.answers.push_back(MessageAnswer::Yes);
    ShowFirePage(kSurfaceFuelPage);
    TotalHeadingSortsBothWays("a new project");
}

// Mended: the tree effects headings never sorted. Right after start-up the
// first click on "Plot ID" sorts descending and the second ascending; a
// click on "Dia" then sorts by the diameters, descending again. The order
// stays with the list when a run refills it.
TEST_F(FireLists, HeadingClicksSortTheTreeEffectsListAndARunKeepsTheOrder) {
    OpenAndCalculateCrown();
    ClickModel("TU03");
    ShowFirePage(kEffectsPage);
    ASSERT_FALSE(Window().Calc().FireCalculationNeeded());
    ASSERT_EQ(EffectsList()->topLevelItemCount(), 6);
    ClickHeading(EffectsList(), 0);
    EXPECT_EQ(Texts(EffectsList(), 0), (QStringList{"2", "2", "2", "1", "1", "1"}));
    ClickHeading(EffectsList(), 0);
    EXPECT_EQ(Texts(EffectsList(), 0), (QStringList{"1", "1", "1", "2", "2", "2"}));
    ClickHeading(EffectsList(), 2);  // "Dia"
    EXPECT_EQ(Numbers(EffectsList(), 2), (std::vector<double>{18.0, 14.2, 11.0, 9.5, 8.3, 6.1}));

    ShowFirePage(kEnvironmentPage);
    Type("txtWS", "25");
    ShowFirePage(kEffectsPage);  // runs the fire again
    ASSERT_FALSE(Window().Calc().FireCalculationNeeded());
    EXPECT_EQ(Numbers(EffectsList(), 2), (std::vector<double>{18.0, 14.2, 11.0, 9.5, 8.3, 6.1}));
    ClickHeading(EffectsList(), 4);  // "Height", ascending now
    EXPECT_EQ(Numbers(EffectsList(), 4), (std::vector<double>{30, 35, 52, 60, 80, 95}));
}

// Mended: the keyboard moved the highlight while the label, the model row
// and the results stayed on the model clicked; the next run took the
// highlighted model and the summary named the other.
TEST_F(FireLists, TheKeyboardChoosesAModelAsTheMouseDoes) {
    OpenAndCalculateCrown();
    ShowFirePage(kSurfaceFuelPage);
    Choose("cboFuelModelSet", FuelModelSet2005Name);
    ClickModel("TU03");
    CalculateFire();

    KeyIntoList(ModelList(), Qt::Key_Down);
    ExpectApplied("TU04");
    CalculateFire();
    FireRunRequest expected = RequestShown();
    EXPECT_EQ(expected.fuelModel->FuelModelID, "TU04");
    EXPECT_EQ(Figures(Shown()), Figures(RunOf(expected)));

    // The summary names the model whose loads and results it prints.
    const QString pdf = Home() + "/Reports/keyboard-choice.pdf";
    QStringList model, loads, results;
    dialogs.modalSteps.push_back([&](QDialog& preview) {
        const std::vector<const ReportTable*> tables = Tables(PreviewedDocument());
        ASSERT_GE(tables.size(), 3u);
        model = RowTexts(*tables[1], 1);
        loads = RowTexts(*tables[1], 3);
        results = RowTexts(*tables[2], 20) + RowTexts(*tables[2], 21);
        SaveFromPreview(preview, dialogs, pdf, "Portable Document Format (*.pdf)");
        Click(preview.findChild<QPushButton*>("cmdCancel"));
    });
    Trigger("mnuFireBehaviorReports");
    ASSERT_FALSE(model.isEmpty()) << "no preview";
    EXPECT_EQ(model.front(), "Representative Fuel Model: TU04 - Dwarf conifer with understory");
    // TU04: depth 0.5 ft, 4.5 t/ac of 1-hr fuel, 2 t/ac of live shrubs; the
    // total is the one the model row of the surface fuels shows.
    EXPECT_EQ(loads.at(2).trimmed(), Text("txtFMSurf_0"));
    EXPECT_EQ(loads, (QStringList{"", "    0.00", "    6.50", "    0.50", "    0.00", "    4.50", "    0.00",
                                  "    0.00", "    0.00", "    0.00", "    2.00"}));
    EXPECT_EQ(results[1].trimmed(), Text("txtROS"));
    EXPECT_EQ(results[5].trimmed(), Text("txtFlameLen_0"));
    EXPECT_EQ(DrawPdfPages(pdf, "keyboard-choice-summary", Home() + "/pages"), 2);

    // Back into the list after the preview: the click makes the main window
    // active again.
    ClickModel("TU04");
    TypeIntoList(ModelList(), "TL05");
    ExpectApplied("TL05");
    CalculateFire();
    EXPECT_EQ(RequestShown().fuelModel->FuelModelID, "TL05");
}

// Mended: a set without the applied model left "Please Select Fuel Model"
// over the figures of the model run before, and the refused run kept them.
TEST_F(FireLists, APageWithNoModelChosenShowsNoResults) {
    OpenAndCalculateCrown();
    ShowFirePage(kSurfaceFuelPage);
    Choose("cboFuelModelSet", FuelModelSet1982Name);
    ClickModel("10");
    CalculateFire();
    ASSERT_FALSE(Text("txtROS").isEmpty());
    ASSERT_GT(EffectsList()->topLevelItemCount(), 0);

    Choose("cboFuelModelSet", FuelModelSet2005Name);  // no model "10"
    ASSERT_EQ(Text("lblModelSelected_1"), "Please Select Fuel Model");
    auto expectNoResults = [this](const char* step) {
        SCOPED_TRACE(step);
        for (const char* box : {"txtROS", "txtFLI_0", "txtFlameLen_0", "txtFLI_1", "txtFlameLen_1", "txtWSMet",
                                "txtCriticalFLI", "txtCriticalFlameLen", "txtCrownFractBurnt", "txtMaxROS",
                                "txtTorchingIndex", "txtCrowingIndex", "txtFireType", "txtFireROS",
                                "txtCanopyFireFlameLen", "txtFirePower", "txtWindPower", "txtCritCBD",
                                "txtTransRatio", "txtActRatio", "txtAcresSE", "txtAcresDE", "txtScorchHeight"})
            EXPECT_EQ(Text(box), "") << box;
        EXPECT_EQ(EffectsList()->topLevelItemCount(), 0);
        // The canopy values the next run takes stay.
        EXPECT_FALSE(Text("txtCBDUsed").isEmpty());
    };
    expectNoResults("the set changed");
    ShowPage("tabCrownFire", kResultsPage);  // the run is refused
    EXPECT_EQ(Status(), "Please Select Fuel Model");
    expectNoResults("the run refused");
    EXPECT_TRUE(FireNeeded());
}

}  // namespace
}  // namespace kv::test
