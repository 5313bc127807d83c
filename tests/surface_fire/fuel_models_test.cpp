// The fuel model collection and the built-in sets.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "surface_fire/BuiltInFuelModelSets.h"
#include "surface_fire/FuelModels.h"

namespace kv {
namespace {

// Builds a model whose numbers are all fixed except the depth. The id and key are passed
// separately, so a test can give a model an empty key or a clashing key. Going by the order
// checked in the next test, this model gets extinction 25, FuelCat 3 and HerbType 1.
FuelModel* AddNamed(FuelModels& models, const std::string& id, const std::string& key, double depth = 1) {
    return models.Add(id, "desc " + id, depth, 1, 2, 3, 4, 5, 2000, 1800, 1500, 25, 8000, 8100, 8200, 3,
                      1, id, key);
}

// Add takes its arguments in field order and has none for the 1000-hour load, which is left at 0.
// The test also checks that a key finds its model ignoring case, and that Item(1) is the first
// model added.
TEST(FuelModels, AddSetsEveryMemberAndNoThousandHourLoad) {
    FuelModels models;
    FuelModel* m = models.Add("GR01", "Short grass", 0.4, 0.1, 0.2, 0.3, 0.4, 0.5, 2200, 2000, 1500, 15,
                              8000, 8100, 8200, 1, 2, "GR01", "GR01");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->FuelModelID, "GR01");
    EXPECT_EQ(m->Key, "GR01");
    EXPECT_EQ(m->Description, "Short grass");
    EXPECT_EQ(m->BulkDensityDepth, 0.4);
    EXPECT_EQ(m->Loading1Hour, 0.1);
    EXPECT_EQ(m->Loading10Hour, 0.2);
    EXPECT_EQ(m->Loading100Hour, 0.3);
    EXPECT_EQ(m->LoadingLiveHerb, 0.4);
    EXPECT_EQ(m->LoadingLiveWoody, 0.5);
    EXPECT_EQ(m->Loading1000Hour, 0);
    EXPECT_EQ(m->SurfaceToVolume1Hour, 2200);
    EXPECT_EQ(m->SurfaceToVolumeLiveHerb, 2000);
    EXPECT_EQ(m->SurfaceToVolumeLiveWoody, 1500);
    EXPECT_EQ(m->MoistureOfExtinction, 15);  // stored as given
    EXPECT_EQ(m->HeatContentDead, 8000);
    EXPECT_EQ(m->HeatContentLiveHerb, 8100);
    EXPECT_EQ(m->HeatContentLiveWoody, 8200);
    EXPECT_EQ(m->FuelCat, 1);
    EXPECT_EQ(m->HerbType, 2);
    // The lowercase "gr01" finds the model added under "GR01", so lookup by key ignores case.
    EXPECT_EQ(&models.Item("gr01"), m);
    EXPECT_EQ(&models.Item(1), m);
}

// Add returns nullptr when the key is already held, ignoring case, and leaves the first model in
// place.
TEST(FuelModels, DuplicateKeysKeepTheFirstModel) {
    FuelModels models;
    ASSERT_NE(AddNamed(models, "10M", "10M", 1), nullptr);
    EXPECT_EQ(AddNamed(models, "10M", "10M", 2), nullptr);
    ASSERT_NE(AddNamed(models, "gr01", "gr01"), nullptr);
    ASSERT_NE(AddNamed(models, "x", "x"), nullptr);
    EXPECT_EQ(AddNamed(models, "GR01", "GR01"), nullptr);  // differs only in case
    EXPECT_EQ(models.Count(), 3u);
    // A depth of 1, not 2, shows that the rejected second "10M" did not overwrite the first.
    EXPECT_EQ(models.Item("10m").BulkDensityDepth, 1);

    std::vector<std::string> order;
    for (const FuelModel& m : models) order.push_back(m.FuelModelID);
    // Enumeration follows the order models were added in, and a rejected Add leaves no gap.
    EXPECT_EQ(order, (std::vector<std::string>{"10M", "gr01", "x"}));
}

// Both models with an empty key are accepted, so empty keys never clash. Find and Item(string)
// look up by key, not by FuelModelID, so "A1" is not found. Positions run from 1 to Count, and
// anything outside that throws KavarinError.
TEST(FuelModels, EmptyKeyIsReachableOnlyByPositionAndEnumeration) {
    FuelModels models;
    ASSERT_NE(AddNamed(models, "A1", ""), nullptr);
    ASSERT_NE(AddNamed(models, "A1", ""), nullptr);
    EXPECT_EQ(models.Count(), 2u);
    EXPECT_EQ(models.Find("A1"), nullptr);
    EXPECT_EQ(models.Item(2).FuelModelID, "A1");
    EXPECT_THROW(models.Item("A1"), KavarinError);
    EXPECT_THROW(models.Item(3), KavarinError);
    EXPECT_THROW(models.Item(0), KavarinError);
    // Remove takes a position, here the first of the two models.
    models.Remove(1);
    EXPECT_EQ(models.Count(), 1u);
}

// --- built-in sets ----------------------------------------------------------

std::map<int, int> CategoryCounts(const std::vector<FuelModelRecord>& set) {
    // Counts the records in each Category, with the enum cast to int so the map compares against
    // plain numbers.
    std::map<int, int> counts;
    for (const FuelModelRecord& m : set) ++counts[static_cast<int>(m.Category)];
    return counts;
}

TEST(BuiltInFuelModelSets, CountsCategoriesAndUniqueIdentifiers) {
    struct Case {
        const std::vector<FuelModelRecord>& set;
        std::size_t count;
        std::map<int, int> categories;
    };
    // Each category count adds up to its set's size: 25+33+27+79 = 164, 3+4+3+3 = 13 and
    // 16+14+16+7 = 53.
    const Case cases[] = {
        {MasterFuelModels(), 164, {{1, 25}, {2, 33}, {3, 27}, {4, 79}}},
        {FuelModels1982(), 13, {{1, 3}, {2, 4}, {3, 3}, {4, 3}}},
        {FuelModels2005(), 53, {{1, 16}, {2, 14}, {3, 16}, {4, 7}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.set.size(), c.count);
        EXPECT_EQ(CategoryCounts(c.set), c.categories) << c.count;
        std::set<std::string> ids;
        // insert returns false in .second when the Id was already seen, so any duplicate within a
        // set fails here and prints that Id.
        for (const FuelModelRecord& m : c.set) EXPECT_TRUE(ids.insert(m.Id).second) << m.Id;
    }
}

TEST(BuiltInFuelModelSets, MasterIdentifiersInFileOrder) {
    const auto& master = MasterFuelModels();
    // These indexes pin the order of the master set, from "1A" at 0 to "9HWD" at 163, its last
    // entry.
    const std::vector<std::pair<std::size_t, std::string>> spots = {
        {0, "1A"},   {1, "1M"},   {2, "1Z"},    {29, "10Z"},  {30, "11AA"}, {31, "11AB"},
        {42, "11MA"}, {43, "11MB"}, {53, "11ZC"}, {54, "12AA"}, {101, "13ZC"}, {102, "15"},
        {108, "21"},  {109, "FB01"}, {121, "FB13"}, {122, "GR01"}, {161, "SB04"}, {162, "9PPL"},
        {163, "9HWD"}};
    for (const auto& [index, id] : spots) EXPECT_EQ(master[index].Id, id) << index;
}

TEST(BuiltInFuelModelSets, DescriptionsFollowTheirRules) {
    std::map<std::string, std::string> description;
    for (const FuelModelRecord& m : MasterFuelModels()) description[m.Id] = m.Description;
    // The comparison is exact, so spacing and dashes count; "4M" is stored as "Chaparral -FBPS".
    EXPECT_EQ(description["1M"], "Short grass (1 ft.) - FBPS");
    EXPECT_EQ(description["4M"], "Chaparral -FBPS");
    EXPECT_EQ(description["4A"], "Chaparral - Low");
    EXPECT_EQ(description["10Z"], "Timber (litter and understory) - High");
    EXPECT_EQ(description["11AA"], "Light slash - Low-A-Low Depth");
    EXPECT_EQ(description["12XB"], "Medium slash - FBPS-X-Avg Depth");
    EXPECT_EQ(description["13ZC"], "Heavy slash - High-Z-High Depth");
    for (const FuelModelRecord& m : FuelModels2005()) {
        // The size check comes first because size() - 9 would wrap around for a short description,
        // and compare would then throw out_of_range.
        const bool dynamic = m.Description.size() >= 9 &&
                             m.Description.compare(m.Description.size() - 9, 9, "(Dynamic)") == 0;
        // In the 2005 set, a description ends in "(Dynamic)" exactly when HerbType is 2.
        EXPECT_EQ(dynamic, m.HerbType == 2) << m.Id;
    }
}

// Rows checked by hand against the published tables.
TEST(BuiltInFuelModelSets, RowsCheckedByHand) {
    std::map<std::string, FuelModelRecord> master;
    // operator[] on a missing Id inserts a default record, so an absent model shows up as failed
    // field checks rather than a crash.
    for (const FuelModelRecord& m : MasterFuelModels()) master[m.Id] = m;

    const FuelModelRecord& sh04 = master["SH04"];
    EXPECT_EQ(sh04.SavLiveHerb, 1800);
    EXPECT_EQ(sh04.LoadLiveHerb, 0);
    EXPECT_EQ(sh04.LoadLiveWoody, 2.55);
    EXPECT_EQ(sh04.Extinction, 0.30);

    const FuelModelRecord& m7z = master["7Z"];
    EXPECT_EQ(m7z.Depth, 3.25);
    EXPECT_EQ(m7z.Load1Hour, 1.47);
    EXPECT_EQ(m7z.LoadLiveWoody, 0.48);
    EXPECT_EQ(m7z.SavLiveWoody, 1500);  // model 7's stored value
    EXPECT_EQ(m7z.Extinction, 0.4);

    const FuelModelRecord& s12 = master["12DC"];
    EXPECT_EQ(s12.Depth, 2.77);
    EXPECT_EQ(s12.Load1Hour, 3.71);
    EXPECT_EQ(s12.Load10Hour, 12.99);
    EXPECT_EQ(s12.Load100Hour, 15.3);
    EXPECT_EQ(s12.Extinction, 0.2);
    EXPECT_EQ(s12.Category, 4);

    const FuelModelRecord& m17 = master["17"];
    EXPECT_EQ(m17.Description, "Manzanita");
    EXPECT_EQ(m17.Sav1Hour, 350);
    EXPECT_EQ(m17.SavLiveWoody, 250);
    EXPECT_EQ(m17.HeatDead, 9211);
    EXPECT_EQ(m17.HeatLiveWoody, 9211);

    const FuelModelRecord& ppl = master["9PPL"];
    EXPECT_EQ(ppl.Depth, 0.4);
    EXPECT_EQ(ppl.Load1Hour, 5.81);
    EXPECT_EQ(ppl.Category, 3);

    const FuelModelRecord& tu05 = master["TU05"];
    EXPECT_EQ(tu05.Sav1Hour, 1500);
    EXPECT_EQ(tu05.SavLiveWoody, 750);
    EXPECT_EQ(tu05.Category, 3);
}

TEST(BuiltInFuelModelSets, OnlyGR06HasHeatContent9000In2005Set) {
    for (const FuelModelRecord& m : FuelModels2005()) {
        // Every 2005 model carries 8000 for all three heat contents, except GR06, which carries
        // 9000.
        const double heat = m.Id == "GR06" ? 9000 : 8000;
        EXPECT_EQ(m.HeatDead, heat) << m.Id;
        EXPECT_EQ(m.HeatLiveHerb, heat) << m.Id;
        EXPECT_EQ(m.HeatLiveWoody, heat) << m.Id;
    }
}

// Exact equality on every number plus Category and HerbType; Id and Description are deliberately
// left out.
bool SameNumbers(const FuelModelRecord& a, const FuelModelRecord& b) {
    return a.Depth == b.Depth && a.Load1Hour == b.Load1Hour && a.Load10Hour == b.Load10Hour &&
           a.Load100Hour == b.Load100Hour && a.LoadLiveHerb == b.LoadLiveHerb &&
           a.LoadLiveWoody == b.LoadLiveWoody && a.Sav1Hour == b.Sav1Hour &&
           a.SavLiveHerb == b.SavLiveHerb && a.SavLiveWoody == b.SavLiveWoody &&
           a.Extinction == b.Extinction && a.HeatDead == b.HeatDead &&
           a.HeatLiveHerb == b.HeatLiveHerb && a.HeatLiveWoody == b.HeatLiveWoody &&
           a.Category == b.Category && a.HerbType == b.HerbType;
}

TEST(BuiltInFuelModelSets, CopiesOfThe1982ModelsCarryTheSameNumbers) {
    std::map<std::string, FuelModelRecord> master;
    for (const FuelModelRecord& m : MasterFuelModels()) master[m.Id] = m;
    for (const FuelModelRecord& m : FuelModels1982()) {
        // stoi parses the numeric 1982 Id, "1" through "13".
        const int n = std::stoi(m.Id);
        // The FB name is padded to two digits: "7" becomes "FB07" and "13" becomes "FB13".
        const std::string fb = (n < 10 ? "FB0" : "FB") + m.Id;
        // Models 1 to 10 are copied under an "M" suffix ("7M"), and 11 to 13 under "MB" ("12MB").
        const std::string copy = n <= 10 ? m.Id + "M" : m.Id + "MB";
        EXPECT_TRUE(SameNumbers(master[copy], m)) << copy;
        EXPECT_TRUE(SameNumbers(master[fb], m)) << fb;
        // Only the FB copy must share the description; the M copies carry their own, such as
        // "Short grass (1 ft.) - FBPS".
        EXPECT_EQ(master[fb].Description, m.Description);
    }
}

TEST(BuiltInFuelModelSets, TextHasLockedHeadersAndEndsWithEnd) {
    const std::string& text = BuiltInFuelModelSetText();
    // Each set has a quoted header line naming its count and marked Locked, and lines end in CRLF.
    EXPECT_NE(text.find("\"[FuelModelSet:The TMK Master Fuel Model Set,Count:164,Locked]\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("\"[FuelModelSet:The 1982 FBPS Fuel Models,Count:13,Locked]\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("\"[FuelModelSet:The 2005 FBPS Fuel Models,Count:53,Locked]\"\r\n"), std::string::npos);
    EXPECT_EQ(text.find("SuperUser"), std::string::npos);
    // The last nine characters are CRLF followed by the quoted "[End]", so nothing follows it: 2 +
    // 7 = 9.
    EXPECT_EQ(text.substr(text.size() - 9), "\r\n\"[End]\"");
    // A row is a quoted id and description followed by fifteen unquoted numbers, with extinction
    // written as the fraction 0.2.
    EXPECT_NE(text.find("\"4\",\"Chaparral\",6,5.01,4.01,2,0,5.01,2000,0,1500,0.2,8000,8000,8000,2,1\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace kv
