#pragma once
// The models of one loaded fuel model set, in the order they were added,
// keyed by identifier without regard to letter case.
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>

#include "common/Collection.h"
#include "surface_fire/FuelModel.h"

namespace kv {

class FuelModels {
public:
    // Appends a model with a 1000-h load of 0, under the key `sKey` when it is
    // not empty. A model whose key is already present is dropped: the result
    // is then nullptr and the collection is unchanged.
    FuelModel* Add(const std::string& FuelModelID, const std::string& Description,
                   double BulkDensityDepth, double Loading1Hour, double Loading10Hour,
                   double Loading100Hour, double LoadingLiveHerb, double LoadingLiveWoody,
                   double SurfaceToVolume1Hour, double SurfaceToVolumeLiveHerb,
                   double SurfaceToVolumeLiveWoody, double MoistureOfExtinction,
                   double HeatContentDead, double HeatContentLiveHerb,
                   double HeatContentLiveWoody, double FuelCat, double HerbType,
                   const std::string& Key, const std::string& sKey);

    // 1-based position, or key; a bad position or a missing key raises the
    // collection's error.
    template <std::integral I>
    FuelModel& Item(I position) const { return models_.Item(position); }
    FuelModel& Item(const std::string& key) const { return models_.Item(key); }
    FuelModel& Item(const char* key) const { return models_.Item(key); }
    FuelModel* Find(const std::string& key) const { return models_.Find(key); }
    std::size_t Count() const { return models_.Count(); }
    void Remove(std::size_t position) { models_.Remove(position); }
    void Remove(const std::string& key) { models_.Remove(key); }

    auto begin() const { return models_.begin(); }
    auto end() const { return models_.end(); }

private:
    Collection<FuelModel> models_;
};

}  // namespace kv
