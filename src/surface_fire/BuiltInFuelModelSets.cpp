/*
 * Builds the program's three built-in fuel model sets and the text that holds them. FuelModels1982
 * holds 13 models; FuelModels2005 renames those FB01 to FB13 and appends 40 Scott and Burgan
 * models. MasterFuelModels derives low and high variants of models 1 to 10 and loading and depth
 * variants of slash models 11 to 13, then adds seven shrub models, the whole 2005 set and two
 * litter models. Each set is built once, on first call, into a function-local static.
 * BuiltInFuelModelSetText writes all three, master first, each under a header marked "Locked",
 * with the line writers from FuelModelSetFile.
 */
#include "surface_fire/BuiltInFuelModelSets.h"

#include <array>

#include "surface_fire/FuelModelSetFile.h"

namespace kv {
namespace {

// Models with one heat content for all classes.
FuelModelRecord Model(const char* id, const char* description, double depth, double load1,
                      double load10, double load100, double herb, double woody, double sav1,
                      double savHerb, double savWoody, double extinction, double category,
                      double herbType, double heat = 8000) {
    // Brace initialisation fills the record's members in their declaration order, so these values
    // must keep that order. The single heat value goes into all three heat positions.
    return {id,    description, depth,    load1,    load10,     load100,  herb,
            woody, sav1,        savHerb,  savWoody, extinction, heat,     heat,
            heat,  category,    herbType};
}

// Ids "1" to "13" in this order. BuildMaster reads them by position, 0 to 9 for the variants and
// 10 to 12 for slash, so the order must not change.
std::vector<FuelModelRecord> Build1982() {
    return {
        Model("1", "Short grass (1 ft.)", 1, 0.74, 0, 0, 0, 0, 3500, 0, 0, 0.12, 1, 1),
        Model("2", "Timber (grass and understory)", 1, 2, 1, 0.5, 0.5, 0, 3000, 1500, 0, 0.15, 1, 1),
        Model("3", "Tall grass (2.5 ft.)", 2.5, 3.01, 0, 0, 0, 0, 1500, 0, 0, 0.25, 1, 1),
        Model("4", "Chaparral", 6, 5.01, 4.01, 2, 0, 5.01, 2000, 0, 1500, 0.2, 2, 1),
        Model("5", "Brush", 2, 1, 0.5, 0, 0, 2, 2000, 0, 1500, 0.2, 2, 1),
        Model("6", "Dormant brush - hardwood slash", 2.5, 1.5, 2.5, 2, 0, 0, 1750, 0, 0, 0.25, 2, 1),
        // The live woody SA/V of model 7 is stored as 1500 (Anderson gives 1550).
        Model("7", "Southern rough", 2.5, 1.13, 1.87, 1.5, 0, 0.37, 1750, 0, 1500, 0.4, 2, 1),
        Model("8", "Closed timber litter", 0.2, 1.5, 1, 2.5, 0, 0, 2000, 0, 0, 0.3, 3, 1),
        Model("9", "Hardwood (long-needle pine) litter", 0.2, 2.92, 0.41, 0.15, 0, 0, 2500, 0, 0, 0.25, 3, 1),
        Model("10", "Timber (litter and understory)", 1, 3.01, 2, 5.01, 0, 2, 2000, 0, 1500, 0.25, 3, 1),
        Model("11", "Light slash", 1, 1.5, 4.51, 5.51, 0, 0, 1500, 0, 0, 0.15, 4, 1),
        Model("12", "Medium slash", 2.3, 4.01, 14.03, 16.53, 0, 0, 1500, 0, 0, 0.2, 4, 1),
        Model("13", "Heavy slash", 3, 7.01, 23.04, 28.05, 0, 0, 1500, 0, 0, 0.25, 4, 1),
    };
}

// Scott and Burgan (2005), as stored.
std::vector<FuelModelRecord> BuildScottBurgan() {
    // Every model whose description says "(Dynamic)" passes herbType 2, and all the others pass 1.
    return {
        Model("GR01", "Short, sparse dry climate grass (Dynamic)", 0.4, 0.10, 0, 0, 0.30, 0, 2200, 2000, 0, .15, 1, 2),
        Model("GR02", "Low load, dry climate grass (Dynamic)", 1.0, 0.10, 0, 0, 1.00, 0, 2000, 1800, 0, .15, 1, 2),
        Model("GR03", "Low load, very coarse, humid climate grass (Dynamic)", 2.0, 0.10, 0.40, 0, 1.50, 0, 1500, 1300, 0, .30, 1, 2),
        Model("GR04", "Moderate load, dry climate grass (Dynamic)", 2.0, 0.25, 0, 0, 1.90, 0, 2000, 1800, 0, .15, 1, 2),
        Model("GR05", "Low load, humid climate grass (Dynamic)", 1.5, 0.40, 0, 0, 2.50, 0, 1800, 1600, 0, .40, 1, 2),
        Model("GR06", "Moderate load, humid climate grass (Dynamic)", 1.5, 0.10, 0, 0, 3.40, 0, 2200, 2000, 0, .40, 1, 2, 9000),
        Model("GR07", "High load, dry climate grass (Dynamic)", 3.0, 1.00, 0, 0, 5.40, 0, 2000, 1800, 0, .15, 1, 2),
        Model("GR08", "High load, very coarse, humid climate grass (Dynamic)", 4.0, 0.50, 1.00, 0, 7.30, 0, 1500, 1300, 0, .30, 1, 2),
        Model("GR09", "Very high load humid climate grass (Dynamic)", 5.0, 1.00, 1.00, 0, 9.00, 0, 1800, 1600, 0, .40, 1, 2),
        Model("GS01", "Low load, dry climate grass-shrub (Dynamic)", 0.9, 0.20, 0, 0, 0.50, 0.65, 2000, 1800, 1800, .15, 1, 2),
        Model("GS02", "Moderate load, dry climate grass-shrub (Dynamic)", 1.5, 0.50, 0.50, 0, 0.60, 1.00, 2000, 1800, 1800, .15, 1, 2),
        Model("GS03", "Moderate load, humid climate grass-shrub (Dynamic)", 1.8, 0.30, 0.25, 0, 1.45, 1.25, 1800, 1600, 1600, .40, 1, 2),
        Model("GS04", "High load humid climate grass-shrub (Dynamic)", 2.1, 1.90, 0.30, 0.10, 3.40, 7.10, 1800, 1600, 1600, .40, 1, 2),
        Model("SH01", "Low load, dry climate shrub (Dynamic)", 1.0, 0.25, 0.25, 0, 0.15, 1.30, 2000, 1800, 1600, .15, 2, 2),
        Model("SH02", "Moderate load, dry climate shrub", 1.0, 1.35, 2.40, 0.75, 0, 3.85, 2000, 0, 1600, .15, 2, 1),
        Model("SH03", "Moderate load, humid climate shrub", 2.4, 0.45, 3.00, 0, 0, 6.20, 1600, 0, 1400, .40, 2, 1),
        Model("SH04", "Low load, humid climate, timber-shrub", 3.0, 0.85, 1.15, 0.20, 0, 2.55, 2000, 1800, 1600, .30, 2, 1),
        Model("SH05", "High load, dry climate shrub", 6.0, 3.60, 2.10, 0, 0, 2.90, 750, 0, 1600, .15, 2, 1),
        Model("SH06", "Low load, humid climate shrub", 2.0, 2.90, 1.45, 0, 0, 1.40, 750, 0, 1600, .30, 2, 1),
        Model("SH07", "Very high load, dry climate shrub", 6.0, 3.50, 5.30, 2.20, 0, 3.40, 750, 0, 1600, .15, 2, 1),
        Model("SH08", "High load, humid climate shrub", 3.0, 2.05, 3.40, 0.85, 0, 4.35, 750, 0, 1600, .40, 2, 1),
        Model("SH09", "Very high load, humid climate shrub (Dynamic)", 4.4, 4.50, 2.45, 0, 1.55, 7.00, 750, 1800, 1500, .40, 2, 2),
        Model("TU01", "Light load, dry climate timber-grass-shrub (Dynamic)", 0.6, 0.20, 0.90, 1.50, 0.20, 0.90, 2000, 1800, 1600, .20, 2, 2),
        Model("TU02", "Moderate load, humid climate timber-shrub", 1.0, 0.95, 1.80, 1.25, 0, 0.20, 2000, 0, 1600, .30, 3, 1),
        Model("TU03", "Moderate load, humid climate timber-grass-shrub (Dynamic)", 1.3, 1.10, 0.15, 0.25, 0.65, 1.10, 1800, 1600, 1400, .30, 3, 2),
        Model("TU04", "Dwarf conifer with understory", 0.5, 4.50, 0, 0, 0, 2.00, 2300, 0, 2000, .12, 3, 1),
        Model("TU05", "Very high load, dry climate timber-shrub", 1.0, 4.00, 4.00, 3.00, 0, 3.00, 1500, 0, 750, .25, 3, 1),
        Model("TL01", "Low load, compact conifer litter", 0.2, 1.00, 2.20, 3.60, 0, 0, 2000, 0, 0, .30, 3, 1),
        Model("TL02", "Low load, broadleaf litter", 0.2, 1.40, 2.30, 2.20, 0, 0, 2000, 0, 0, .25, 3, 1),
        Model("TL03", "Moderate load, conifer litter", 0.3, 0.50, 2.20, 2.80, 0, 0, 2000, 0, 0, .20, 3, 1),
        Model("TL04", "Small downed logs", 0.4, 0.50, 1.50, 4.20, 0, 0, 2000, 0, 0, .25, 3, 1),
        Model("TL05", "High load, conifer litter", 0.6, 1.15, 2.50, 4.40, 0, 0, 2000, 0, 0, .25, 3, 1),
        Model("TL06", "Moderate load, broadleaf litter", 0.3, 2.40, 1.20, 1.20, 0, 0, 2000, 0, 0, .25, 3, 1),
        Model("TL07", "Large downed logs", 0.4, 0.30, 1.40, 8.10, 0, 0, 2000, 0, 0, .25, 3, 1),
        Model("TL08", "Long-needle litter", 0.3, 5.80, 1.40, 1.10, 0, 0, 1800, 0, 0, .35, 3, 1),
        Model("TL09", "Very high, load broadleaf litter", 0.6, 6.65, 3.30, 4.15, 0, 0, 1800, 0, 0, .35, 3, 1),
        Model("SB01", "Low load activity fuel", 1.0, 1.50, 3.00, 11.00, 0, 0, 2000, 0, 0, .25, 4, 1),
        Model("SB02", "Moderate load activity or low load blowdown", 1.0, 4.50, 4.25, 4.00, 0, 0, 2000, 0, 0, .25, 4, 1),
        Model("SB03", "High load activity fuel or moderate load blowdown", 1.2, 5.50, 2.75, 3.00, 0, 0, 2000, 0, 0, .25, 4, 1),
        Model("SB04", "High load blowdown", 2.7, 5.25, 3.50, 5.25, 0, 0, 2000, 0, 0, .25, 4, 1),
    };
}

std::vector<FuelModelRecord> Build2005() {
    std::vector<FuelModelRecord> set;
    for (FuelModelRecord m : FuelModels1982()) {
        // Single-character ids get a zero-padded prefix: "1" becomes "FB01", while "10" becomes
        // "FB10".
        m.Id = (m.Id.size() == 1 ? "FB0" : "FB") + m.Id;
        set.push_back(std::move(m));
    }
    // The Scott and Burgan models keep their own ids, giving 13 + 40 = 53 models in the set.
    for (FuelModelRecord& m : BuildScottBurgan()) set.push_back(std::move(m));
    return set;
}

// Depth and five loads of a variant of a 1982 model.
struct Loading {
    // WithLoading copies these six values over a base model and keeps its SA/V, extinction, heat,
    // category and herb type.
    double depth, load1, load10, load100, herb, woody;
};

// "nA" (about 0.7 times model n) and "nZ" (about 1.3 times), n = 1 to 10.
constexpr std::array<std::array<Loading, 2>, 10> LowHighVariants = {{
    {{{0.7, 0.52, 0, 0, 0, 0}, {1.3, 0.96, 0, 0, 0, 0}}},
    {{{0.7, 1.4, 0.7, 0.35, 0.35, 0}, {1.3, 2.6, 1.3, 0.65, 0.65, 0}}},
    {{{1.75, 2.1, 0, 0, 0, 0}, {3.25, 3.91, 0, 0, 0, 0}}},
    {{{4.2, 3.51, 2.81, 1.4, 0, 3.51}, {7.8, 6.51, 5.21, 2.6, 0, 6.51}}},
    {{{1.4, 0.7, 0.35, 0, 0, 1.4}, {2.6, 1.3, 0.65, 0, 0, 2.6}}},
    {{{1.75, 1.05, 1.75, 1.4, 0, 0}, {3.25, 1.95, 3.26, 2.6, 0, 0}}},
    {{{1.75, 0.79, 1.31, 1.05, 0, 0.26}, {3.25, 1.47, 2.44, 1.95, 0, 0.48}}},
    {{{0.14, 1.05, 0.7, 1.75, 0, 0}, {0.26, 1.95, 1.3, 3.26, 0, 0}}},
    {{{0.14, 2.04, 0.29, 0.11, 0, 0}, {0.26, 3.79, 0.54, 0.2, 0, 0}}},
    {{{0.7, 2.1, 1.4, 3.51, 0, 1.4}, {1.3, 3.91, 2.6, 6.51, 0, 2.6}}},
}};

// Slash loading classes: depths for the depth letters A, B, C and the 1-h,
// 10-h and 100-h loads.
struct SlashClass {
    // The 'M' class of each row repeats the loads of its base model, e.g. 1.5, 4.51 and 5.51 for
    // model 11.
    char letter;
    // In the 'M' rows the middle depth equals the base model's depth: 1, 2.3 and 3 for models 11
    // to 13.
    double depth[3];
    double load1, load10, load100;
};

// Row s belongs to model 11 + s. Within a row the eight classes run A, B, C, D, M, X, Y, Z, and
// all three loads rise from each class to the next.
constexpr std::array<std::array<SlashClass, 8>, 3> SlashClasses = {{
    {{{'A', {0.12, 0.17, 0.23}, 0.26, 0.78, 0.96},
      {'B', {0.24, 0.35, 0.45}, 0.52, 1.57, 1.91},
      {'C', {0.39, 0.56, 0.73}, 0.85, 2.54, 3.11},
      {'D', {0.55, 0.78, 1.02}, 1.17, 3.52, 4.3},
      {'M', {0.7, 1, 1.3}, 1.5, 4.51, 5.51},
      {'X', {0.85, 1.22, 1.58}, 1.83, 5.48, 6.7},
      {'Y', {1.03, 1.48, 1.92}, 2.22, 6.65, 8.13},
      {'Z', {1.22, 1.74, 2.26}, 2.61, 7.83, 9.57}}},
    {{{'A', {1.07, 1.53, 1.99}, 2.67, 9.33, 11},
      {'B', {1.21, 1.73, 2.25}, 3.01, 10.55, 12.43},
      {'C', {1.35, 1.93, 2.51}, 3.36, 11.77, 13.87},
      {'D', {1.49, 2.13, 2.77}, 3.71, 12.99, 15.3},
      {'M', {1.61, 2.3, 2.99}, 4.01, 14.03, 16.53},
      {'X', {1.72, 2.46, 3.2}, 4.29, 15.01, 17.7},
      {'Y', {1.86, 2.66, 3.46}, 4.64, 16.23, 19.13},
      {'Z', {2, 2.86, 3.72}, 4.99, 17.45, 20.57}}},
    {{{'A', {1.66, 2.37, 3.09}, 5.55, 18.24, 22.21},
      {'B', {1.77, 2.53, 3.29}, 5.91, 19.43, 23.66},
      {'C', {1.88, 2.68, 3.49}, 6.28, 20.62, 25.1},
      {'D', {1.99, 2.84, 3.69}, 6.64, 21.81, 26.55},
      {'M', {2.1, 3, 3.9}, 7.01, 23.04, 28.05},
      {'X', {2.2, 3.15, 4.09}, 7.36, 24.19, 29.45},
      {'Y', {2.31, 3.3, 4.3}, 7.72, 25.38, 30.9},
      {'Z', {2.39, 3.41, 4.43}, 7.97, 26.17, 31.86}}},
}};

// Used in slash variant descriptions; e.g. 'X' gives "FBPS", and 'Y' falls through to "High".
const char* SlashClassName(char letter) {
    switch (letter) {
        case 'A': case 'B': case 'C': return "Low";
        case 'D': case 'M': case 'X': return "FBPS";
        default: return "High";
    }
}

// Takes the record by value, so the base model is untouched and the copy keeps every field that
// Loading does not cover.
FuelModelRecord WithLoading(FuelModelRecord m, const Loading& l) {
    m.Depth = l.depth;
    m.Load1Hour = l.load1;
    m.Load10Hour = l.load10;
    m.Load100Hour = l.load100;
    m.LoadLiveHerb = l.herb;
    m.LoadLiveWoody = l.woody;
    return m;
}

// Builds 30 + 72 + 7 + 53 + 2 = 164 records in the order of the numbered steps. BuildText writes
// them in this same order.
std::vector<FuelModelRecord> BuildMaster() {
    const std::vector<FuelModelRecord>& base = FuelModels1982();
    std::vector<FuelModelRecord> set;

    // 1. Low, standard and high variants of models 1 to 10.
    for (int n = 0; n < 10; ++n) {
        const FuelModelRecord& m = base[static_cast<std::size_t>(n)];
        // LowHighVariants[n] belongs to model n + 1; e.g. model 1 (depth 1, 1-h load 0.74) gets
        // "1A" with 0.7 and 0.52, and "1Z" with 1.3 and 0.96.
        FuelModelRecord low = WithLoading(m, LowHighVariants[n][0]);
        low.Id = m.Id + "A";
        low.Description = m.Description + " - Low";
        FuelModelRecord standard = m;
        standard.Id = m.Id + "M";
        // The standard variant keeps the base loads. Only model 4 gets " -FBPS" with no space
        // before the dash, giving "Chaparral -FBPS" where, e.g., model 5 gives "Brush - FBPS".
        standard.Description = m.Description + (m.Id == "4" ? " -FBPS" : " - FBPS");
        FuelModelRecord high = WithLoading(m, LowHighVariants[n][1]);
        high.Id = m.Id + "Z";
        high.Description = m.Description + " - High";
        set.push_back(low);
        set.push_back(standard);
        set.push_back(high);
    }

    // 2. Slash models 11 to 13 by loading class and depth.
    static const char* const depthNames[3] = {"Low Depth", "Avg Depth", "High Depth"};
    static const char depthLetters[3] = {'A', 'B', 'C'};
    for (int s = 0; s < 3; ++s) {
        // base[10] to base[12] are models 11 to 13, paired with SlashClasses[0] to [2].
        const FuelModelRecord& m = base[static_cast<std::size_t>(10 + s)];
        for (const SlashClass& c : SlashClasses[s]) {
            for (int d = 0; d < 3; ++d) {
                // Slash variants get zero live herb and woody loads.
                FuelModelRecord v = WithLoading(m, {c.depth[d], c.load1, c.load10, c.load100, 0, 0});
                // Example: model 11, class 'M', depth index 1 gives id "11MB" and description
                // "Light slash - FBPS-M-Avg Depth", with the same depth and loads as model 11
                // itself.
                v.Id = m.Id + c.letter + depthLetters[d];
                v.Description = m.Description + " - " + SlashClassName(c.letter) + "-" + c.letter +
                                "-" + depthNames[d];
                // 3 models × 8 classes × 3 depths gives 72 records.
                set.push_back(std::move(v));
            }
        }
    }

    // 3. Shrub models 15 to 21.
    set.push_back(Model("15", "High pocosin", 6.7, 4.2, 2.5, 0, 0, 5, 2000, 0, 1500, 0.3, 2, 1, 9000));
    // Models 15 to 21 each pass a heat content of their own, 8000 or more, which Model writes into
    // all three heat fields.
    set.push_back(Model("16", "Low pocosin", 3.1, 6.1, 2, 0, 0, 4.8, 2000, 0, 1500, 0.3, 2, 1, 9000));
    set.push_back(Model("17", "Manzanita", 3, 3, 4.5, 1.05, 1.45, 5, 350, 1500, 250, 0.15, 2, 1, 9211));
    set.push_back(Model("18", "Chamise 1", 3, 2, 3, 1, 0.5, 2, 640, 2200, 640, 0.15, 2, 1, 10000));
    set.push_back(Model("19", "Ceanothus", 6, 2.25, 4.8, 1.8, 3, 2.8, 500, 1500, 500, 0.15, 2, 1, 8000));
    set.push_back(Model("20", "Chamise 2", 4, 1.3, 1, 1, 2, 2, 640, 2200, 640, 0.2, 2, 1, 8000));
    set.push_back(Model("21", "Sagebrush/buckwheat", 3, 5.5, 0.8, 0.1, 0.75, 2.5, 640, 1500, 640, 0.25, 2, 1, 9200));

    // 4. The 2005 set.
    for (const FuelModelRecord& m : FuelModels2005()) set.push_back(m);

    // 5. Two litter models.
    set.push_back(Model("9PPL", "Long-Needle Litter - Texas - Plantations", .4, 5.81, .82, .3, 0, 0, 2500, 0, 0, .25, 3, 1));
    set.push_back(Model("9HWD", "Fluffy Hardwood Litter - Texas", .14, 2.04, .29, .11, 0, 0, 2500, 0, 0, .25, 3, 1));
    return set;
}

// Resulting layout: the master header with a count of 164 followed by its record lines, then the
// 1982 header (13) and the 2005 header (53) with theirs, and finally "[End]" in double quotes.
std::string BuildText() {
    std::string text;
    auto addSet = [&](const char* name, const std::vector<FuelModelRecord>& models) {
        // The model count goes into each header, so a reader knows how many record lines follow
        // it.
        text += FuelModelSetHeaderLine(name, models.size(), {"Locked"});
        for (const FuelModelRecord& m : models) text += FuelModelRecordLine(m);
    };
    addSet(MasterFuelModelSetName, MasterFuelModels());
    addSet(FuelModelSet1982Name, FuelModels1982());
    addSet(FuelModelSet2005Name, FuelModels2005());
    // The end marker is appended with no line break of its own and closes the text.
    text += "\"[End]\"";
    return text;
}

}  // namespace

// Function-local statics are built on first use, once even if the first calls happen at the same
// time under C++11 rules. This lets FuelModels2005 and MasterFuelModels call FuelModels1982
// without depending on the order of static initialisation.
const std::vector<FuelModelRecord>& FuelModels1982() {
    static const std::vector<FuelModelRecord> set = Build1982();
    return set;
}

const std::vector<FuelModelRecord>& FuelModels2005() {
    static const std::vector<FuelModelRecord> set = Build2005();
    return set;
}

const std::vector<FuelModelRecord>& MasterFuelModels() {
    static const std::vector<FuelModelRecord> set = BuildMaster();
    return set;
}

// The text is built from the three sets on the first call; every later call returns the same
// string.
const std::string& BuiltInFuelModelSetText() {
    static const std::string text = BuildText();
    return text;
}

}  // namespace kv
