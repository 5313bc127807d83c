/*
 * Holds the three coefficient tables of the top-volume equation and maps a surrogate code to its
 * table row and to its top and bole multipliers. A caller gets the row from TopVolumeGroup and
 * must check the top diameter against kFirstTopDiameter and kLastTopDiameter before indexing
 * [group - 1][top - 2]. Every lookup is an exact, case-sensitive string match, and an unknown code
 * falls to group 4 and the 1.114 factor.
 */
#include "crown/equations/TopVolumeTables.h"

#include <map>

namespace kv {

// Columns: top diameter 2, 3, 4, 5, 6, 7, 8 in; rows: groups 1 to 4.
const TopVolumeTable kTopVolumeA = {{
    {-0.460586, 0.299133, 0.842466, 1.26403, 1.80585, 2.29514, 2.59226},
    {-0.365736, 0.376276, 0.860507, 1.29058, 1.86838, 2.36229, 2.70909},
    {-0.218386, 0.574917, 1.20417, 1.71647, 2.11511, 2.51253, 2.89616},
    {-0.57482, 0.2284, 0.7769, 1.2797, 1.69009, 2.20163, 2.45281},
}};
const TopVolumeTable kTopVolumeB = {{
    {-2.09688, -2.22255, -2.13641, -2.20809, -2.68641, -3.06128, -3.26371},
    {-2.46962, -2.49626, -2.48286, -2.52686, -2.97158, -3.45108, -3.50204},
    {-2.61784, -3.0534, -3.35498, -3.44297, -3.43175, -3.67288, -4.02373},
    {-1.79704, -2.13544, -2.19153, -2.37428, -2.58148, -2.68436, -3.08509},
}};
const TopVolumeTable kTopVolumeC = {{
    {0.733094, 0.699746, 0.5907, 0.5898, 0.719723, 0.800789, 0.865846},
    {0.86752, 0.779565, 0.741235, 0.720985, 0.810267, 0.943681, 0.905578},
    {0.900808, 1.00746, 1.06157, 1.02285, 0.958133, 1.01315, 1.11914},
    {0.634, 0.68846, 0.64755, 0.66145, 0.70505, 0.71282, 0.82531},
}};

// Any code not listed, including an empty or differently cased one, lands in group 4, so the
// result is always 1 to 4 and a row index of group - 1 stays within the four rows.
int TopVolumeGroup(const std::string& s) {
    if (s == "PIPO") return 1;
    if (s == "PICO" || s == "PIAL") return 2;
    if (s == "LAOC") return 3;
    return 4;
}

namespace {
// Built once on first call as a function-local static, so it does not depend on the order in which
// other files initialise their globals.
const std::map<std::string, double>& SpeciesFactors() {
    static const std::map<std::string, double> factors = {
        {"PIEN", 1.267}, {"ABGR", 1.324}, {"PIMO3", 1.232}, {"ABLA", 1.161},
        {"PSME", 1.17},  {"LAOC", 1.18},  {"PICO", 1.114},  {"PIPO", 1.209},
        {"PIAL", 1.209}, {"TSHE", 1.2},   {"THPL", 1.173}};
    return factors;
}
constexpr double kOtherFactor = 1.114;  // southern pines and any other surrogate
}  // namespace

double TopFactor(const std::string& s) {
    auto it = SpeciesFactors().find(s);
    return it == SpeciesFactors().end() ? kOtherFactor : it->second;
}

// ABLA is the one code whose bole factor, 1.26, differs from its top factor, 1.161; every other
// code returns TopFactor.
double BoleFactor(const std::string& s) { return s == "ABLA" ? 1.26 : TopFactor(s); }

}  // namespace kv
