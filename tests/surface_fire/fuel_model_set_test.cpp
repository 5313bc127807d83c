// Loading fuel model sets from the built-in sets and the user's file, the
// fuel model list rows, and the one-time correction of the user's file.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "common/KavarinError.h"
#include "surface_fire/BuiltInFuelModelSets.h"
#include "surface_fire/CustomFuelModelCorrection.h"
#include "surface_fire/FuelModelSetFile.h"
#include "surface_fire/FuelModelSetLoader.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// A program folder of its own for each test.
class FuelModelSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> serial{0};
        // Each test gets its own folder, named from the process id and a counter, so tests running
        // in parallel processes or one after another never share the user file or the working
        // files that the loader writes.
        folder_ = fs::temp_directory_path() /
                  ("kavarin_fuel_sets_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        // Leftovers from an earlier run with the same name are cleared first, because any stale
        // user file or working file in the folder would change what the loader finds.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    // Removes the folder together with the working files the loader and the correction leave in
    // it.
    void TearDown() override { fs::remove_all(folder_); }

    // Binary mode writes CR LF line ends exactly as given. The temporary stream truncates any
    // earlier user file and closes at the end of the statement, so the file is complete before the
    // next load.
    void WriteUserFile(const std::string& text) {
        std::ofstream(folder_ / "MyFuelModels.TMX", std::ios::binary) << text;
    }
    // Binary mode keeps every CR LF, so the tests can compare whole files byte for byte.
    std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // RefillSetList is set so the loader rebuilds SetList from the built-in sets and the user's
    // file on every call. Tests then change the fields they need.
    FuelModelSetRequest Request(const std::string& setName) {
        FuelModelSetRequest r;
        r.SetName = setName;
        r.RefillSetList = true;
        r.ProgramFolder = folder_;
        return r;
    }

    // IDs come out in the container's iteration order, so comparing them checks the order of the
    // models as well as which ones loaded.
    std::vector<std::string> Ids(const FuelModels& models) {
        std::vector<std::string> ids;
        for (const FuelModel& m : models) ids.push_back(m.FuelModelID);
        return ids;
    }

    fs::path folder_;
};

// A user's model line; `description` and `category` vary.
std::string UserModel(const std::string& id, const std::string& description = "user model",
                      double category = 3, double extinction = 0.25) {
    // The fields are positional: ID, description, depth, 1-hr load, 10-hr load, an unchecked load,
    // live herb and live woody loads, three surface-to-volume ratios, moisture of extinction as a
    // fraction, three heat contents, category and herb type. An extinction of 0.25 loads as 25
    // percent.
    FuelModelRecord m{id, description, 1, 1, 2, 3, 0, 0, 2000, 0, 0, extinction, 8000, 8000, 8000, category, 1};
    return FuelModelRecordLine(m);
}

// The header announces models.size() as its count, so a set built here always has a matching
// count. Markers such as "SuperUser" go into the header.
std::string UserSet(const std::string& name, const std::vector<std::string>& models,
                    const std::vector<std::string>& markers = {}) {
    std::string text = FuelModelSetHeaderLine(name, models.size(), markers);
    for (const std::string& m : models) text += m;
    return text;
}

// Closing marker of a set file, quoted and ended with CR LF the way the files write it.
const std::string End = "\"[End]\"\r\n";

// --- set names, fallbacks, filter -------------------------------------------

TEST_F(FuelModelSetTest, ListsTheBuiltInSetsAndFindsNamesWithoutRegardToCase) {
    // The name differs in case and has a trailing space, yet the set is found. Matching ignores
    // both, while SetName returns the caller's text unchanged.
    const FuelModelSetLoad load = LoadFuelModelSet(Request("the 1982 fbps fuel models "));
    EXPECT_TRUE(load.Found);
    EXPECT_EQ(load.SetName, "the 1982 fbps fuel models ");  // the caller's text stays
    // With no user file, the list holds the three built-in sets in this order.
    EXPECT_EQ(load.SetList, (std::vector<std::string>{MasterFuelModelSetName, FuelModelSet1982Name,
                                                      FuelModelSet2005Name}));
    EXPECT_EQ(load.Models->Count(), 13u);
    EXPECT_EQ(load.Rows.size(), 13u);
    EXPECT_FALSE(load.ShowNoSetWarning);
    // Moisture of extinction is held in percent.
    EXPECT_DOUBLE_EQ(load.Models->Item("1").MoistureOfExtinction, 12);
    // The built-in model carries a zero 1000-hr load.
    EXPECT_EQ(load.Models->Item("1").Loading1000Hour, 0);
}

TEST_F(FuelModelSetTest, EveryBuiltInSetLoadsWhole) {
    // Pins the model count of each built-in set, so a truncated or damaged built-in text fails
    // here.
    for (auto [name, count] : {std::pair{MasterFuelModelSetName, 164u}, std::pair{FuelModelSet1982Name, 13u},
                               std::pair{FuelModelSet2005Name, 53u}})
        EXPECT_EQ(LoadFuelModelSet(Request(name)).Models->Count(), count) << name;
}

// An empty name is never matched. The stored default is tried next, and SetName reports the
// default's text.
TEST_F(FuelModelSetTest, EmptyNameFallsBackToTheStoredDefault) {
    FuelModelSetRequest r = Request("");
    r.StoredDefaultSetName = "The 2005 FBPS Fuel Models";
    const FuelModelSetLoad load = LoadFuelModelSet(r);
    EXPECT_TRUE(load.Found);
    EXPECT_EQ(load.SetName, "The 2005 FBPS Fuel Models");
    EXPECT_EQ(load.Models->Count(), 53u);
}

// The last fallback name matches no built-in set, so with no user file it loads nothing and Found
// stays false. No warning is raised, which ties the warning to the text lacking its end marker
// rather than to an empty load.
TEST_F(FuelModelSetTest, UnknownNameWithoutStoredDefaultEndsAtTmkMaster) {
    const FuelModelSetLoad load = LoadFuelModelSet(Request("No such set"));
    EXPECT_FALSE(load.Found);
    EXPECT_EQ(load.SetName, "TMK Master");
    EXPECT_EQ(load.Models->Count(), 0u);
    EXPECT_TRUE(load.Rows.empty());
    EXPECT_FALSE(load.ShowNoSetWarning);  // the text ends with "[End]"
}

// No built-in set is named "TMK Master": the last fallback finds a set only in
// the user's file.
TEST_F(FuelModelSetTest, LastFallbackLoadsTheUsersTmkMasterSet) {
    // The header's own spelling has a different case and a trailing space. It still matches, and
    // SetName is reported as "TMK Master". Found stays false because neither the requested name
    // nor the stored default matched.
    WriteUserFile(UserSet("tmk master ", {UserModel("T1"), UserModel("T2")}) + End);
    FuelModelSetRequest r = Request("No such set");
    r.StoredDefaultSetName = "Not listed either";
    const FuelModelSetLoad load = LoadFuelModelSet(r);
    EXPECT_FALSE(load.Found);
    EXPECT_EQ(load.SetName, "TMK Master");
    EXPECT_EQ(Ids(*load.Models), (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(load.Rows.size(), 2u);
}

// Without a refill, the stored default is checked against the caller's SetList. The first call
// misses because that list lacks it. The second finds it despite the leading space and the case,
// and the list is passed back untouched.
TEST_F(FuelModelSetTest, FallbackComparesWithTheListShownWhenNotRefilled) {
    FuelModelSetRequest r = Request("No such set");
    r.RefillSetList = false;
    r.StoredDefaultSetName = " the 1982 FBPS fuel models";
    r.SetList = {"Something else"};
    FuelModelSetLoad load = LoadFuelModelSet(r);
    EXPECT_FALSE(load.Found);
    EXPECT_EQ(load.SetName, "TMK Master");
    r.SetList = {FuelModelSet1982Name};
    load = LoadFuelModelSet(r);
    EXPECT_TRUE(load.Found);
    EXPECT_EQ(load.Models->Count(), 13u);
    EXPECT_FALSE(load.SetListRefilled);
    EXPECT_EQ(load.SetList, r.SetList);
}

// ShowCategory is indexed by category code: here only box 1 is on. Column 37 holds the model's
// sequence number, padded to five digits.
TEST_F(FuelModelSetTest, CategoryFilter) {
    FuelModelSetRequest r = Request(FuelModelSet1982Name);
    r.ShowCategory = {false, true, false, false, false};  // "Grass" only
    FuelModelSetLoad load = LoadFuelModelSet(r);
    EXPECT_EQ(Ids(*load.Models), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_EQ(load.Rows.size(), 3u);
    EXPECT_EQ(load.Rows[0][37], "00001");
    EXPECT_EQ(load.Rows[1][37], "00002");
    EXPECT_EQ(load.Rows[2][37], "00003");

    // With every box off, the set still counts as found, with zero models, so no warning appears.
    r.ShowCategory = {false, false, false, false, false};
    load = LoadFuelModelSet(r);
    EXPECT_TRUE(load.Found);
    EXPECT_EQ(load.Models->Count(), 0u);
    EXPECT_FALSE(load.ShowNoSetWarning);
}

// ModelsOnly skips building rows and the set list, while the models still load in full.
TEST_F(FuelModelSetTest, ModelsOnlyFillsNeitherListNorRows) {
    FuelModelSetRequest r = Request(FuelModelSet2005Name);
    r.RefillSetList = false;
    r.ModelsOnly = true;
    const FuelModelSetLoad load = LoadFuelModelSet(r);
    EXPECT_EQ(load.Models->Count(), 53u);
    EXPECT_TRUE(load.Rows.empty());
    EXPECT_TRUE(load.SetList.empty());
}

// --- the user's sets ----------------------------------------------------------

TEST_F(FuelModelSetTest, UserSetsRoundTripThroughTheirFile) {
    // Model b's empty description shows that an empty field inside the wanted set loads as an
    // empty string. Compare the last malformed case, where an empty field earlier in the file
    // stops the read.
    FuelModelRecord a{"U1", "Pine, with grass", 0.75, 1.25, 2.5, 0, 0.5, 0.125, 1900, 1700, 1400, 0.2,
                      8500, 8600, 8700, 2, 2};
    FuelModelRecord b{"U2", "", 1, 1, 0, 0, 0, 0, 2000, 0, 0, 0.3, 8000, 8000, 8000, 4, 1};
    WriteUserFile(FuelModelSetHeaderLine("My Set", 2, {}) + FuelModelRecordLine(a) +
                  FuelModelRecordLine(b) + End);
    const FuelModelSetLoad load = LoadFuelModelSet(Request("my set"));
    ASSERT_EQ(load.Models->Count(), 2u);
    EXPECT_EQ(load.SetList.back(), "My Set");
    // Item takes a model ID, matched here regardless of case, or a 1-based position, as with
    // Item(2) below.
    const FuelModel& m = load.Models->Item("u1");
    EXPECT_EQ(m.Description, a.Description);
    EXPECT_EQ(m.BulkDensityDepth, a.Depth);
    EXPECT_EQ(m.Loading1Hour, a.Load1Hour);
    EXPECT_EQ(m.Loading10Hour, a.Load10Hour);
    EXPECT_EQ(m.LoadingLiveHerb, a.LoadLiveHerb);
    EXPECT_EQ(m.LoadingLiveWoody, a.LoadLiveWoody);
    EXPECT_EQ(m.SurfaceToVolume1Hour, a.Sav1Hour);
    EXPECT_EQ(m.SurfaceToVolumeLiveHerb, a.SavLiveHerb);
    EXPECT_EQ(m.SurfaceToVolumeLiveWoody, a.SavLiveWoody);
    // The record's 0.2 becomes 20: extinction is stored in percent.
    EXPECT_DOUBLE_EQ(m.MoistureOfExtinction, 20);
    EXPECT_EQ(m.HeatContentDead, a.HeatDead);
    EXPECT_EQ(m.HeatContentLiveHerb, a.HeatLiveHerb);
    EXPECT_EQ(m.HeatContentLiveWoody, a.HeatLiveWoody);
    EXPECT_EQ(m.FuelCat, 2);
    EXPECT_EQ(m.HerbType, 2);
    EXPECT_EQ(load.Models->Item(2).Description, "");
}

// Each load leaves the working set file in the program folder: the built-in
// text alone, or the built-in lines without "[End]" followed by every line of
// the user's file (CR LF after each), copied from the merge file.
TEST_F(FuelModelSetTest, WorkingSetFilesAreRebuiltAtEveryLoad) {
    // The working file holds the text that is actually parsed. The merge file exists only while a
    // user file does.
    const fs::path working = folder_ / "_KV_TMKFuelModels.tmp";
    const fs::path merge = folder_ / "_KV_WORK.tmp";
    // A stale merge file is deleted by a load when no user file is present.
    std::ofstream(merge) << "stale";
    LoadFuelModelSet(Request(FuelModelSet1982Name));
    EXPECT_EQ(ReadFile(working), BuiltInFuelModelSetText());
    EXPECT_FALSE(fs::exists(merge));

    const std::string user = UserSet("Mine", {UserModel("M1")}) + "\"[End]\"";  // no line end at the end
    WriteUserFile(user);
    EXPECT_EQ(LoadFuelModelSet(Request("Mine")).Models->Count(), 1u);
    const std::string& builtIn = BuiltInFuelModelSetText();
    // The built-in text is cut just before its end marker, then the user's file follows it whole.
    // The file's missing final line end is supplied, so the merge file ends with CR LF.
    const std::string expected = builtIn.substr(0, builtIn.rfind("\"[End]\"")) + user + "\r\n";
    EXPECT_EQ(ReadFile(merge), expected);
    EXPECT_EQ(ReadFile(working), expected);
}

TEST_F(FuelModelSetTest, NumbersMayLackALeadingZeroAndCarryTrailingZeros) {
    // Shows what the reader accepts: ".4" without a leading zero, a quoted "2", trailing zeros as
    // in "2.00" and "2000.00", and ".15", which loads as 15 percent.
    WriteUserFile("\"[FuelModelSet:Odd,Count:1]\"\r\n"
                  "\"X1\",\"odd numbers\",.4,\"2\",2.00,0,0,0,2000.00,0,0,.15,8000,8000,8000,1,1\r\n" + End);
    const FuelModelSetLoad load = LoadFuelModelSet(Request("Odd"));
    const FuelModel& m = load.Models->Item("X1");
    EXPECT_EQ(m.BulkDensityDepth, 0.4);
    EXPECT_EQ(m.Loading1Hour, 2);
    EXPECT_EQ(m.SurfaceToVolume1Hour, 2000);
    EXPECT_DOUBLE_EQ(m.MoistureOfExtinction, 15);
}

TEST_F(FuelModelSetTest, UserCategoryZeroIsGrass) {
    // Category 0 is loaded as category 1 and listed as "1 - Grass", so box 1 controls it. With box
    // 1 off, only T1 remains.
    WriteUserFile(UserSet("Mine", {UserModel("Z1", "zero", 0), UserModel("T1", "timber", 3)}) + End);
    FuelModelSetRequest r = Request("Mine");
    FuelModelSetLoad load = LoadFuelModelSet(r);
    EXPECT_EQ(load.Models->Item("Z1").FuelCat, 1);
    EXPECT_EQ(load.Rows[0][17], "1 - Grass");
    r.ShowCategory = {false, false, true, true, true};
    load = LoadFuelModelSet(r);
    EXPECT_EQ(Ids(*load.Models), (std::vector<std::string>{"T1"}));
}

// A category without a filter box (anything but the codes 1 to 4) is loaded
// whatever the boxes say and listed as "5 - Unknown".
TEST_F(FuelModelSetTest, UnknownCategoriesAreLoadedAndShownAsUnknown) {
    WriteUserFile(UserSet("Mine", {UserModel("K5", "five", 5), UserModel("K15", "one and a half", 1.5),
                                   UserModel("KN", "negative", -2), UserModel("G1", "grass", 1)}) +
                  End);
    FuelModelSetRequest r = Request("Mine");
    r.ShowCategory = {false, false, false, false, false};
    const FuelModelSetLoad load = LoadFuelModelSet(r);
    // All boxes are off. G1, category 1, is hidden, while codes 5, 1.5 and -2 have no box and
    // still load.
    EXPECT_EQ(Ids(*load.Models), (std::vector<std::string>{"K5", "K15", "KN"}));
    ASSERT_EQ(load.Rows.size(), 3u);
    for (const FuelModelListRow& row : load.Rows) EXPECT_EQ(row[17], "5 - Unknown") << row[2];
    // Column 36 keeps the category exactly as written in the file, such as "1.5", while column 17
    // shows the unknown text.
    EXPECT_EQ(load.Rows[0][36], "5");
    EXPECT_EQ(load.Rows[1][36], "1.5");
}

// A header without ",Count:" has no name: it is neither listed nor loaded, and
// the fields after it are skipped like any other.
TEST_F(FuelModelSetTest, HeaderWithoutCountIsSkipped) {
    // N1 sits after the nameless header and is skipped with it. The list then holds the three
    // built-in sets plus "Mine", four names in all.
    WriteUserFile("\"[FuelModelSet:Nameless]\"\r\n" + UserModel("N1") +
                  UserSet("Mine", {UserModel("M1")}) + End);
    const FuelModelSetLoad load = LoadFuelModelSet(Request("Mine"));
    EXPECT_EQ(load.SetList.size(), 4u);
    EXPECT_EQ(load.SetList.back(), "Mine");
    EXPECT_EQ(Ids(*load.Models), (std::vector<std::string>{"M1"}));
}

TEST_F(FuelModelSetTest, UserSetNamedLikeABuiltInSetAddsBehindIt) {
    // The header matches the built-in name regardless of case, so its models are appended to the
    // built-in 13. The user's "4" repeats a built-in ID and is dropped, and only "99" is added,
    // giving 14.
    WriteUserFile(UserSet("THE 1982 FBPS FUEL MODELS", {UserModel("4", "my chaparral"), UserModel("99")}) + End);
    const FuelModelSetLoad load = LoadFuelModelSet(Request(FuelModelSet1982Name));
    EXPECT_EQ(load.Models->Count(), 14u);
    EXPECT_EQ(load.Models->Item("4").Description, "Chaparral");  // the built-in model stays
    EXPECT_EQ(load.Models->Item(14).FuelModelID, "99");
}

TEST_F(FuelModelSetTest, SuperUserSetsAreListedOnlyInSuperUserMode) {
    // The "SuperUser" marker keeps the set out of the list, three names in all, yet a request by
    // name still loads it.
    WriteUserFile(UserSet("Secret", {UserModel("S1")}, {"SuperUser"}) + End);
    FuelModelSetRequest r = Request("secret");
    FuelModelSetLoad load = LoadFuelModelSet(r);
    EXPECT_EQ(load.SetList.size(), 3u);
    EXPECT_TRUE(load.Found);
    EXPECT_EQ(load.Models->Count(), 1u);  // still loaded when asked for
    r.SuperUserMode = true;
    load = LoadFuelModelSet(r);
    EXPECT_EQ(load.SetList.back(), "Secret");
}

// A user file without the end marker still loads its own set. The warning appears only once no set
// at all matches.
TEST_F(FuelModelSetTest, UserFileWithoutEndWarnsWhenNothingLoads) {
    WriteUserFile(UserSet("Mine", {UserModel("M1")}));
    FuelModelSetLoad load = LoadFuelModelSet(Request("Mine"));
    EXPECT_EQ(load.Models->Count(), 1u);
    EXPECT_FALSE(load.ShowNoSetWarning);
    load = LoadFuelModelSet(Request("No such set"));
    EXPECT_TRUE(load.ShowNoSetWarning);
    // The "\r" characters split the message into its separate lines.
    EXPECT_EQ(NoFuelModelSetWarningText(),
              "Warning - No fuel model sets were found that matched: \r     1. The set named in your file. \r"
              "     2. The set named as your Kavarin default. \r     3. The TMK Master set. \r"
              "You will not be able to run the fire behavior portion of \rKavarin.  Please run Quorlin. ");
}

// --- malformed files: the set and the place are named, nothing is loaded -------

TEST_F(FuelModelSetTest, MalformedUserFilesAreReportedWithFileAndLine) {
    const std::string header = "\"[FuelModelSet:Mine,Count:2]\"\r\n";
    const std::string good = UserModel("M1");
    struct Case {
        const char* what;
        std::string text;
        int number;
        std::string place;   // file and line
        std::string detail;
    };
    const std::vector<Case> cases = {
        {"short record", header + good + "\"M2\",\"short\",1,1,2,3,0,0,2000,0,0,0.25,8000,8000,8000,3\r\n" + End,
         321, "MyFuelModels.TMX, line 4", "herb type"},
        {"count too large", "\"[FuelModelSet:Mine,Count:3]\"\r\n" + good + UserModel("M2") + End, 321,
         "MyFuelModels.TMX, line 4", "announced"},
        {"count too small", "\"[FuelModelSet:Mine,Count:1]\"\r\n" + good + UserModel("M2") + End, 321,
         "MyFuelModels.TMX, line 3", "more model records"},
        {"no count", "\"[FuelModelSet:Mine,Count:two]\"\r\n" + good + End, 321, "MyFuelModels.TMX, line 1",
         "Count"},
        {"not a number", header + good + "\"M2\",\"x\",1,abc,2,3,0,0,2000,0,0,0.25,8000,8000,8000,3,1\r\n" + End,
         13, "MyFuelModels.TMX, line 3", "1-hr load"},
        {"file ends inside the set", header + good + "\"M2\",\"x\",1,1,2\r\n", 62, "MyFuelModels.TMX, line 3",
         "ends"},
        {"unclosed quote", header + good + "\"M2,\"x\",1,1,2,3,0,0,2000,0,0,0.25,8000,8000,8000,3,1\r\n" + End,
         321, "MyFuelModels.TMX, line 3", "cannot be read"},
        // An empty description before the wanted set stops the reading there.
        {"empty field before the set", UserSet("Other", {UserModel("O1", "")}) + header + good +
                                            UserModel("M2") + End,
         321, "MyFuelModels.TMX, line 2", "empty field"},
    };
    for (const Case& c : cases) {
        WriteUserFile(c.text);
        try {
            LoadFuelModelSet(Request("Mine"));
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const KavarinError& e) {
            EXPECT_EQ(e.Number(), c.number) << c.what << ": " << e.Description();
            EXPECT_NE(e.Description().find("The fuel model set \"Mine\" could not be loaded"), std::string::npos)
                << c.what << ": " << e.Description();
            EXPECT_NE(e.Description().find(c.place), std::string::npos) << c.what << ": " << e.Description();
            EXPECT_NE(e.Description().find(c.detail), std::string::npos) << c.what << ": " << e.Description();
        }
    }
}

TEST_F(FuelModelSetTest, ABadLineOutsideTheWantedSetsDoesNotHideTheListing) {
    WriteUserFile("\"broken\r\n" + UserSet("Mine", {UserModel("M1")}) + End);
    FuelModelSetRequest r = Request(FuelModelSet1982Name);
    r.ModelsOnly = false;
    // The listing skips the line; the loading reads it and fails, naming it.
    try {
        LoadFuelModelSet(r);
        ADD_FAILURE() << "loaded";
    } catch (const KavarinError& e) {
        EXPECT_NE(e.Description().find("MyFuelModels.TMX, line 1"), std::string::npos) << e.Description();
    }
}

// --- list rows ----------------------------------------------------------------

TEST_F(FuelModelSetTest, RowsOfDynamicAndStaticModels) {
    const FuelModelSetLoad load = LoadFuelModelSet(Request(FuelModelSet2005Name));
    // GR01 is the 14th model of the set, as column 37's "00014" confirms.
    const FuelModelListRow& gr01 = load.Rows[13];
    // Dynamic models get a "d: " prefix in column 0, while column 19 holds the same text without
    // the prefix.
    EXPECT_EQ(gr01[0], "d: GR01 - Short, sparse dry climate grass (Dynamic)");
    EXPECT_EQ(gr01[19], "GR01 - Short, sparse dry climate grass (Dynamic)");
    EXPECT_EQ(gr01[2], "GR01");
    EXPECT_EQ(gr01[21], "GR01");
    // Column 13 shows extinction as a whole percent, and column 32 is its fixed-width sort key.
    EXPECT_EQ(gr01[13], "15");
    EXPECT_EQ(gr01[32], "000015.00");
    // Column 18 shows herb type 2 for this dynamic model, and herb type 1 for the static model
    // below.
    EXPECT_EQ(gr01[18], "2");
    EXPECT_EQ(gr01[17], "1 - Grass");
    EXPECT_EQ(gr01[36], "1");
    EXPECT_EQ(gr01[37], "00014");
    EXPECT_EQ(gr01[1], "");
    EXPECT_EQ(gr01[20], "");

    const FuelModelSetLoad set1982 = LoadFuelModelSet(Request(FuelModelSet1982Name));
    const FuelModelListRow& m4 = set1982.Rows[3];
    // Static models show their plain "ID - description" text with no prefix.
    EXPECT_EQ(m4[0], "4 - Chaparral");
    // Display values use two decimals for the columns shown here up to 9, and whole numbers from
    // 10 to 14. Each sort key, such as 22 for 3 or 32 for 13, is the same value zero-padded to a
    // fixed width.
    const std::vector<std::pair<int, std::string>> columns = {
        {3, "16.03"},      {4, "6.00"},         {5, "5.01"},        {6, "4.01"},     {7, "2.00"},
        {8, "0.00"},       {9, "5.01"},         {10, "2000"},       {11, "0"},       {12, "1500"},
        {13, "20"},        {14, "8000"},        {17, "2 - Brush"},  {18, "1"},       {22, "000000016.03"},
        {23, "00006.00"},  {24, "00005.01"},    {27, "00000.00"},   {29, "002000.00"}, {31, "001500.00"},
        {32, "000020.00"}, {33, "008000.00"},   {35, "008000.00"},  {36, "2"},       {37, "00004"}};
    for (const auto& [column, text] : columns) EXPECT_EQ(m4[column], text) << "column " << column;
}

TEST(FuelModelList, HeadersAndSortKeys) {
    const auto& headers = FuelModelListHeaders();
    EXPECT_STREQ(headers[0], "Fuel Model");
    EXPECT_STREQ(headers[13], "Moist. of Extinction");
    EXPECT_STREQ(headers[18], "Herb Type");
    // FuelModelListSortKeyOf maps a display column to the column holding its sort key. For herb
    // type, column 18, that key is the sequence column.
    EXPECT_STREQ(headers[FuelModelListSortKeyOf(0)], "Desc Sort");
    EXPECT_STREQ(headers[FuelModelListSortKeyOf(13)], "MOE Sort");
    EXPECT_STREQ(headers[FuelModelListSortKeyOf(14)], "HCD Sort");
    EXPECT_STREQ(headers[FuelModelListSortKeyOf(18)], "Seq");
    // Code 0 has no category text of its own, even though loading turns a user category 0 into 1.
    EXPECT_EQ(FuelCategoryText(0), "5 - Unknown");
    EXPECT_EQ(FuelCategoryText(7), "5 - Unknown");
}

// The sort keys are compared as text. Fixed zero padding makes text order match numeric order, as
// with 9.99 giving "000009.99" before 10 giving "000010.00".
TEST(FuelModelList, NumericSortKeysOrderAsText) {
    const double values[] = {0, 0.5, 2.5, 9.99, 10, 99.5, 100, 1500, 2000, 9999};
    std::string previous;
    for (double v : values) {
        FuelModel m;
        m.BulkDensityDepth = v;
        m.SurfaceToVolume1Hour = v;
        const FuelModelListRow row = MakeFuelModelListRow(m, 1);
        // Column 29 is the key for the 1-hr surface-to-volume ratio, for example 2000 giving
        // "002000.00".
        EXPECT_LT(previous, row[29]) << v;
        previous = row[29];
    }
    FuelModel m;
    m.BulkDensityDepth = 2.5;
    // Depth's key is narrower: 2.5 gives eight characters, "00002.50".
    EXPECT_EQ(MakeFuelModelListRow(m, 1)[23], "00002.50");
}

// --- the one-time correction ----------------------------------------------------

TEST_F(FuelModelSetTest, CorrectionRunsOnceAndWritesItsMarker) {
    // The record holds surface-to-volume values of 9999 and an extinction of 25. The corrected
    // file below shows the 9999 values as 0 and 25 as 0.25, while kept's extinction of 1 stays 1.
    FuelModelRecord m{"C1", "custom", 1, 1, 2, 3, 0.5, 1, 2000, 9999, 9999, 25, 8000, 8000, 8000, 1, 2};
    FuelModelRecord kept{"C2", "kept", 1, 1, 0, 0, 0, 0, 9999, 0, 0, 1, 8000, 8000, 8000, 3, 1};
    WriteUserFile(FuelModelSetHeaderLine("Custom", 2, {}) + FuelModelRecordLine(m) + FuelModelRecordLine(kept) + End);

    // The text given here appears unchanged in the first line of the marker file.
    CorrectCustomFuelModels(folder_, "12/14/2026 5:43:10 AM");
    const std::string corrected = ReadFile(folder_ / "MyFuelModels.TMX");
    EXPECT_EQ(corrected, "\"[FuelModelSet:Custom,Count:2]\"\r\n"
                         "\"C1\",\"custom\",1,1,2,3,0.5,1,2000,0,0,0.25,8000,8000,8000,1,2\r\n"
                         "\"C2\",\"kept\",1,1,0,0,0,0,0,0,0,1,8000,8000,8000,3,1\r\n"
                         "\"[End]\"\r\n");
    EXPECT_EQ(ReadFile(folder_ / "_2005CustomModelScanDone"),
              "\"Custom models based on 2005 Models corrected at: 12/14/2026 5:43:10 AM\"\r\n"
              "\"Deleting this file will cause TMK to run the correction again\"\r\n");
    // The correction's temporary file is gone once it finishes.
    EXPECT_FALSE(fs::exists(folder_ / "tmp_custom_correction.tmp"));

    const FuelModelSetLoad load = LoadFuelModelSet(Request("Custom"));
    EXPECT_DOUBLE_EQ(load.Models->Item("C1").MoistureOfExtinction, 25);
    EXPECT_EQ(load.Models->Item("C1").SurfaceToVolumeLiveHerb, 0);

    // With the marker in place nothing changes, even a file that needs it.
    WriteUserFile(FuelModelSetHeaderLine("Custom", 1, {}) + FuelModelRecordLine(m) + End);
    const std::string before = ReadFile(folder_ / "MyFuelModels.TMX");
    CorrectCustomFuelModels(folder_, "later");
    EXPECT_EQ(ReadFile(folder_ / "MyFuelModels.TMX"), before);

    // Without it the correction runs again; corrected values stay as they are.
    WriteUserFile(corrected);
    fs::remove(folder_ / "_2005CustomModelScanDone");
    CorrectCustomFuelModels(folder_, "again");
    // Running the correction on a file that is already corrected leaves it identical, and the
    // marker is written again.
    EXPECT_EQ(ReadFile(folder_ / "MyFuelModels.TMX"), corrected);
    EXPECT_TRUE(fs::exists(folder_ / "_2005CustomModelScanDone"));
}

TEST_F(FuelModelSetTest, CorrectionWithoutUserFileWaitsForOne) {
    // With no user file there is nothing to correct, so no marker is written and the correction
    // will run once a file exists.
    CorrectCustomFuelModels(folder_, "now");
    EXPECT_FALSE(fs::exists(folder_ / "_2005CustomModelScanDone"));
}

TEST_F(FuelModelSetTest, CorrectionOfAMalformedFileLeavesItAsItWas) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"\"[FuelModelSet:Custom,Count:2]\"\r\n" + UserModel("C1") + End, "line 3"},
        {"\"[FuelModelSet:Custom,Count:1]\"\r\n" + UserModel("C1") + "\"\"\r\n" +
             UserSet("Later", {UserModel("L1")}) + End, "line 3"},
        {"\"not a header\"\r\n" + UserModel("C1") + End, "line 1"},
        {"\"[FuelModelSet:Custom,Count:1]\"\r\n\"C1\",\"x\",1,1\r\n", "line 2"},
    };
    for (const auto& [text, place] : files) {
        WriteUserFile(text);
        try {
            CorrectCustomFuelModels(folder_, "now");
            ADD_FAILURE() << "corrected: " << text;
        } catch (const KavarinError& e) {
            EXPECT_NE(e.Description().find("MyFuelModels.TMX, " + place), std::string::npos) << e.Description();
        }
        // A failed correction must leave the user's file exactly as it was, with no marker and no
        // temporary file.
        EXPECT_EQ(ReadFile(folder_ / "MyFuelModels.TMX"), text);
        EXPECT_FALSE(fs::exists(folder_ / "_2005CustomModelScanDone"));
        EXPECT_FALSE(fs::exists(folder_ / "tmp_custom_correction.tmp"));
    }
}

TEST_F(FuelModelSetTest, CorrectionAddsAMissingEndAndDropsTrailingBlankFields) {
    // The lone empty field after the last record is dropped, and the missing end marker is added.
    WriteUserFile(UserSet("Custom", {UserModel("C1")}) + "\"\"\r\n");
    CorrectCustomFuelModels(folder_, "now");
    EXPECT_EQ(ReadFile(folder_ / "MyFuelModels.TMX"), UserSet("Custom", {UserModel("C1")}) + End);
}

}  // namespace
}  // namespace kv
