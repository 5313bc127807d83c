#pragma once
// The species catalogue: the built-in species, then the user's additional
// species, keyed by code (compared without regard to case).
#include <filesystem>
#include <string>
#include <vector>

#include "common/Collection.h"
#include "model/Species.h"

namespace kv {

class TreeSpecies {
public:
    // A new catalogue holds the built-in species.
    TreeSpecies();
    // An empty catalogue, for callers that fill it themselves.
    struct Empty {};
    explicit TreeSpecies(Empty) {}

    // Raises 30004 "Species must be specified" for an empty code or name;
    // a key the list already holds fails with the collection's error.
    Species& Add(const std::string& SpeciesCode, const std::string& SpeciesName,
                 const std::string& Surrogate, double PoundsPerCubicFeet,
                 const std::string& SType, const std::string& sKey, bool exclude);

    // nullptr when the position or key is not held.
    template <std::integral I>
    Species* Item(I position) const {
        if (position < 1 || static_cast<unsigned long long>(position) > list_.Count()) return nullptr;
        return &list_.Item(position);
    }
    Species* Item(const std::string& key) const { return list_.Find(key); }
    Species* Item(const char* key) const { return list_.Find(key); }
    std::size_t Count() const { return list_.Count(); }
    void Remove(std::size_t position) { list_.Remove(position); }
    void Remove(const std::string& key) { list_.Remove(key); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

    // Adds the species of the additional species file (see
    // AdditionalSpeciesFile.h for what is refused and how it is reported).
    void ImportFile(const std::filesystem::path& FilePath);

private:
    Collection<Species> list_;
};

// Fills a catalogue with the built-in species, in their fixed order.
void LoadDefaultSpecies(TreeSpecies& catalogue);

}  // namespace kv
