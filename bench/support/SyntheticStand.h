#pragma once
// What the benchmarks' synthetic stands are made of: species of every
// equation family, the crown classes, and a fixed random sequence.
#include <cstddef>
#include <cstdint>

namespace kv::bench {

// Every built-in species with an equation set of its own, plus a few that
// borrow one (they take the same path through their surrogate).
inline constexpr const char* kSpecies[] = {
    "PSME", "PIEN",  "ABGR", "PICO", "PIPO",  "ABLA", "TSHE",  "LAOC", "THPL", "PIMO3", "PIAL",
    "ARME", "CACH6", "ACMA3", "ALRU2", "LIDE3", "PIBA2", "ABBA", "PIMA", "TSCA", "PIST", "THOC2",
    "PIRI", "PIRE",  "PIRU", "PIGL", "POTR5", "BEPA", "QURU",  "QUAL", "ACRU", "JUOS",  "PIMO",
    "CAXX", "LITU",  "FAGR", "PRSE", "PIPA2", "PITA", "PISE",  "PICL", "PIEL", "PIEC2", "PINE",
    "SEGI2", "ABCO", "JUOC", "PIED"};
inline constexpr std::size_t kSpeciesCount = sizeof kSpecies / sizeof kSpecies[0];
inline constexpr const char* kCrownClasses[] = {"D", "CD", "I", "S"};

// The same sequence on every run.
class Lcg {
public:
    double Next() {  // 0 <= x < 1
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }

private:
    uint64_t state_ = 42;
};

}  // namespace kv::bench
