#pragma once
// The ordered canopy layers of a plot, from the ground up.
#include <string>

#include "common/Collection.h"
#include "model/Segment.h"

namespace kv {

class Segments {
public:
    Segment& Add(double CrownBaseHeight, double RunningMean, double BulkDensityFoliage,
                 double BulkDensity1Hour, double WeightPerAcreFoliageand1Hour,
                 const std::string& sKey = std::string());
    template <std::integral I>
    Segment& Item(I position) const { return list_.Item(position); }
    Segment& Item(const std::string& key) const { return list_.Item(key); }
    std::size_t Count() const { return list_.Count(); }
    void Remove(std::size_t position) { list_.Remove(position); }
    void Remove(const std::string& key) { list_.Remove(key); }
    void Reserve(std::size_t n) { list_.Reserve(n); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    Collection<Segment> list_;
};

}  // namespace kv
