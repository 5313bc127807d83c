/*
 * Holds the bark thickness factors as groups of species codes that share one factor, and flattens
 * them on first use into a hash map from code to factor for exact lookup. Both tables are
 * function-local statics, built once and kept for the life of the program.
 */
#include "fire_run/BarkFactors.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace kv {
namespace {

struct FactorGroup {
    double factor;
    // The string_view entries point at string literals, which have static storage, so the map keys
    // built from them stay valid.
    std::vector<std::string_view> codes;
};

const std::vector<FactorGroup>& Groups() {
    static const std::vector<FactorGroup> groups{
        {0.022, {"CHNO"}},
        {0.023, {"QUGA4"}},
        {0.024, {"ACMA3"}},
        {0.025, {"FAGR", "JUOC", "PIGL", "TABR2"}},
        {0.026, {"ALRH2", "ALRU2", "HWAK", "OTAK"}},
        {0.027, {"BEPA", "PISI"}},
        {0.028, {"ACRU", "OTBM", "OTEM", "OTSCO", "OTSKM", "OTSRM", "OTSWSN", "OTTE", "PICO"}},
        {0.029, {"ACCI", "ACNI5"}},
        {0.03, {"OTUT", "PIAL", "PIAR", "PIAT", "PIED", "PIFL2", "PIMO", "PIST3", "PRSE"}},
        {0.031, {"ABBA", "BEAL2", "CONU4", "LALA", "PIPU"}},
        {0.032, {"PIMA"}},
        {0.033, {"BEPAC", "JUOS", "JUSC2", "OTHRM", "POTR5", "TSCA"}},
        {0.034, {"PIRU"}},
        {0.035, {"PIMO3", "THOC2", "THPL"}},
        {0.036, {"PIEN"}},
        {0.038, {"POBAT"}},
        {0.039, {"ABSH"}},
        {0.04, {"OTCA", "OTCI", "OTNI", "OTPNW", "OTWC", "PIBA2", "QUAL", "TSHE", "TSME"}},
        {0.041, {"ABLA", "LITU", "SALUX"}},
        {0.042, {"FRLA", "QURU"}},
        {0.043, {"PIRE"}},
        {0.044, {"CAXX"}},
        {0.045, {"ABLAA", "ABPR", "CACH6", "PIRI", "PIST", "QUKE", "QUXX"}},
        {0.046, {"ABGR"}},
        {0.047, {"ABAM"}},
        {0.048, {"ABCO"}},
        {0.05, {"LALY"}},
        {0.052, {"ABMA", "LIDE3", "OTHKM", "OTHWSN"}},
        {0.06, {"ARME", "CADE27"}},
        {0.062, {"CRXX", "PREM"}},
        {0.063, {"LAOC", "PIPO", "PIPA2", "PITA", "PICL", "PISE", "PIEL", "PIEC2", "PINE", "PSME"}},
        {0.068, {"PIJE"}},
        {0.072, {"PILA"}},
        {0.081, {"CHLA", "SEGI2", "SESE3"}},
    };
    return groups;
}

const std::unordered_map<std::string_view, double>& FactorByCode() {
    static const std::unordered_map<std::string_view, double> byCode = [] {
        std::unordered_map<std::string_view, double> map;
        for (const FactorGroup& group : Groups()) {
            // emplace keeps the first factor if a code were listed twice, so the map holds each
            // code once.
            for (std::string_view code : group.codes) map.emplace(code, group.factor);
        }
        return map;
    }();
    return byCode;
}

}  // namespace

// Returns nullopt rather than FallbackBarkFactor; applying the fallback is left to the caller.
std::optional<double> BarkFactorOf(std::string_view code) {
    const auto& byCode = FactorByCode();
    if (auto found = byCode.find(code); found != byCode.end()) return found->second;
    return std::nullopt;
}

// Counts distinct codes in the map, not entries across the groups.
size_t BarkFactorCodeCount() { return FactorByCode().size(); }

}  // namespace kv
