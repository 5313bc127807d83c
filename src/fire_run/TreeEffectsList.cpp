#include "fire_run/TreeEffectsList.h"

#include "common/Format.h"
#include "fire_run/TreeMortality.h"

namespace kv {
namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// A sort key of fixed width for a value its column already shows rounded to
// the same decimals: the shown digits with zeros in front. A text that is no
// plain unsigned number (a sign, letters) goes through the pattern instead.
std::string ZeroPadded(const std::string& shown, std::string_view keyPattern) {
    const bool plain = !shown.empty() && shown.find_first_not_of("0123456789.") == std::string::npos;
    if (!plain) return FormatText(shown, keyPattern);
    if (shown.size() >= keyPattern.size()) return shown;
    return std::string(keyPattern.size() - shown.size(), '0') + shown;
}

}  // namespace

int TreeEffectsSortSubItem(int columnNumber) {
    return columnNumber == 1 ? tree_effects_column::Count - 1 : columnNumber + 8;
}

std::vector<TreeEffectsRow> FillTreeEffectsList(const std::vector<TreeEffectsTree>& trees,
                                                const std::optional<double>& scorchHeight,
                                                const TreeEffectsSpeciesLookup& lookup,
                                                ComputationPrompts& prompts) {
    namespace col = tree_effects_column;
    std::vector<TreeEffectsRow> rows;
    rows.reserve(trees.size());
    BarkWarningState warning;
    for (const TreeEffectsTree& tree : trees) {
        if (tree.speciesCode.empty()) break;
        const std::string code = Trimmed(tree.speciesCode);
        const std::optional<TreeEffectsSpecies> species =
            lookup ? lookup(code) : std::optional<TreeEffectsSpecies>();
        // A species added by the user has the bark of the species it stands in for.
        std::string barkCode = code;
        if (species) barkCode = species->sType == "I" ? species->surrogate : species->speciesCode;

        const double crownLength = tree.height - tree.crownBaseHeight;
        const double bark = BarkThickness(tree.dbh, barkCode, warning, prompts);
        const double remaining = tree.treesPerAcre * (1 - tree.cutProportion);

        TreeEffectsRow row;
        auto& c = row.cells;
        c[col::PlotId] = tree.plotNum;
        c[col::TreeNo] = FormatText(tree.treeNum, "####0");
        c[col::Dia] = FormatNumber(tree.dbh, "###0.0");
        c[col::Species] = species ? species->speciesName : std::string();
        c[col::Height] = std::to_string(tree.height);
        c[col::CrownRatio] = FormatNumber(tree.crownRatio, "0.00");
        c[col::TreesRemaining] = FormatNumber(remaining, "#####0.000");
        c[col::StructStage] = tree.crownClass;
        c[col::FirstSortKey + 0] = ZeroPadded(c[col::TreeNo], "000000");
        c[col::FirstSortKey + 1] = FormatNumber(tree.dbh, "000");
        c[col::FirstSortKey + 2] = FormatText(tree.speciesCode, "!@@@@");
        c[col::FirstSortKey + 3] = ZeroPadded(c[col::Height], "0000");
        c[col::FirstSortKey + 4] = ZeroPadded(c[col::CrownRatio], "000.00");
        c[col::FirstSortKey + 5] = FormatNumber(remaining, "0000000");
        c[col::FirstSortKey + 6] = FormatText(tree.crownClass, "@@");
        c[col::FirstSortKey + 9] = FormatText(tree.plotNum, "@@@@");
        if (scorchHeight) {
            const TreeMortality m = ComputeTreeMortality(*scorchHeight, tree.height, crownLength, bark);
            row.probabilityOfMortality = m.probabilityOfMortality;
            row.crownVolumeScorched = m.crownVolumeScorched;
            c[col::Mortality] = FormatNumber(m.probabilityOfMortality, "##0");
            c[col::CrownVolumeScorch] = m.crownVolumeScorched == NoCrownVolume
                                            ? "n/a"
                                            : FormatNumber(m.crownVolumeScorched, "##0");
            c[col::FirstSortKey + 7] = ZeroPadded(c[col::Mortality], "0000");
            c[col::FirstSortKey + 8] = m.crownVolumeScorched == NoCrownVolume
                                           ? FormatNumber(m.crownVolumeScorched, "0000")
                                           : ZeroPadded(c[col::CrownVolumeScorch], "0000");
        } else {
            for (int i : {col::Mortality, col::CrownVolumeScorch, col::FirstSortKey + 7,
                          col::FirstSortKey + 8}) {
                c[i] = "N/C";
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace kv
