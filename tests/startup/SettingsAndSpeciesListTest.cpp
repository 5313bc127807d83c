/*
 * Tests the settings store and FillSpeciesList, each on its own TemporarySettings store. The
 * settings tests read the defaults of unwritten keys and write and delete by section. The species
 * list fixture builds a four-species catalogue from empty. Fill hands that catalogue to
 * FillSpeciesList with a counting hide callback. The tests check the listed names, the choices
 * stored back and the warning raised through ScriptedDialogs when nothing is chosen.
 */
#include <QListWidget>
#include <gtest/gtest.h>

#include "model/TreeSpecies.h"
#include "startup/SpeciesList.h"
#include "startup/UserSettings.h"
#include "support/ScriptedDialogs.h"

namespace kv {
namespace {

TEST(UserSettings, NeverWrittenKeysReadTheirDefaults) {
    test::TemporarySettings store;
    // Org defaults to a single blank, not an empty string.
    EXPECT_EQ(GetSetting(settings::General, settings::Org, settings::DefaultOrg), " ");
    EXPECT_EQ(GetSetting(settings::General, settings::Side, settings::DefaultSide), "True");
    EXPECT_EQ(GetSetting(settings::General, settings::FuelModelSet, settings::DefaultFuelModelSet),
              "TMK Master");
    EXPECT_EQ(GetSetting(settings::Species, "PSME", settings::NeverSet), "NONE");
}

TEST(UserSettings, WriteReadAndDeleteASection) {
    test::TemporarySettings store;
    SaveSetting(settings::General, settings::Org, "Forest Service");
    SaveSetting(settings::Species, "PSME", "True");
    SaveSetting(settings::Species, "PIPO", "False");
    EXPECT_EQ(GetSetting(settings::General, settings::Org, " "), "Forest Service");
    // Deleting the Species section leaves General untouched.
    DeleteSetting(settings::Species);
    EXPECT_EQ(GetSetting(settings::Species, "PSME", "NONE"), "NONE");
    EXPECT_EQ(GetSetting(settings::General, settings::Org, " "), "Forest Service");
}

class SpeciesListTest : public ::testing::Test {
protected:
    // ARME is the only species added with its last argument true, and it is the one listed with "
    // (x)".
    SpeciesListTest() : catalogue(TreeSpecies::Empty{}) {
        catalogue.Add("PSME", "Douglas-fir", "PSME", 30.6, "N", "PSME", false);
        catalogue.Add("PIED", "Pinyon, Twoneedle", "pimo", 30, "NS", "PIED", false);
        catalogue.Add("JUOC", "Juniper, Western", "JUOS", 30, "NS", "JUOC", false);
        catalogue.Add("ARME", "Madrone, Pacific", "ARME", 45, "N", "ARME", true);
    }
    QStringList Texts() const {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
        return texts;
    }
    void Fill(bool superUser = false) {
        FillSpeciesList(catalogue, superUser, &list, [this] { ++hides; }, nullptr);
    }

    test::TemporarySettings store;
    test::ScriptedDialogs dialogs;
    TreeSpecies catalogue;
    QListWidget list;
    int hides = 0;
};

TEST_F(SpeciesListTest, FirstRunOffersAllButPinyonAndJuniper) {
    Fill();
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(Texts(), (QStringList{"Douglas-fir", "Madrone, Pacific (x)"}));
    // Madrone, the fourth species added, carries 4 under Qt::UserRole.
    EXPECT_EQ(list.item(1)->data(Qt::UserRole).toLongLong(), 4);
    // The first pass stores True for each species it offers and leaves the withheld pinyon unset.
    EXPECT_EQ(GetSetting(settings::Species, "PSME", "NONE"), "True");
    EXPECT_EQ(GetSetting(settings::Species, "PIED", "NONE"), "NONE");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SpeciesListTest, StoredChoicesDecideAndLowerCaseNoneCountsAsUnset) {
    SaveSetting(settings::Species, "PSME", "False");
    SaveSetting(settings::Species, "PIED", "True");
    SaveSetting(settings::Species, "ARME", "none");
    Fill();
    // Entries come in name order, not catalogue order.
    EXPECT_EQ(Texts(), (QStringList{"Madrone, Pacific (x)", "Pinyon, Twoneedle"}));
    // Lower-case "none" counts as unset, so Madrone is offered and True is stored over it.
    EXPECT_EQ(GetSetting(settings::Species, "ARME", "NONE"), "True");
}

TEST_F(SpeciesListTest, NoSpeciesChosenWarns) {
    for (const char* code : {"PSME", "PIED", "JUOC", "ARME"}) SaveSetting(settings::Species, code, "False");
    Fill();
    EXPECT_EQ(list.count(), 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Warning - No species selected\nUse File/Preferences");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
}

TEST_F(SpeciesListTest, SuperUserExclusionShowsFromTheNextPassOn) {
    SaveSetting(settings::SpeciesExclude, "PSME", "True");
    Fill(true);
    EXPECT_TRUE(Texts().contains("Douglas-fir"));
    // The stored exclusion reaches the catalogue in this pass but shows in the list only from the
    // next pass. ARME's catalogue exclusion is stored back as True.
    EXPECT_TRUE(catalogue.Item("PSME")->exclude);
    EXPECT_EQ(GetSetting(settings::SpeciesExclude, "ARME", "NONE"), "True");
    Fill(true);
    EXPECT_TRUE(Texts().contains("Douglas-fir (x)"));
}

}  // namespace
}  // namespace kv
