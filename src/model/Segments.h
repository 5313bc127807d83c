#pragma once
// The ordered canopy layers of a plot, from the ground up. A plot has up to
// 200 of them and an area thousands of plots, so the layers are held by
// value in a few blocks; a layer never moves, so references stay valid
// while layers are added or others removed.
#include <concepts>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/BlockList.h"
#include "model/Segment.h"

namespace kv {

class Segments {
public:
    // Appends a layer, under `sKey` when it is not empty; a key the list
    // already holds (in any case) fails with 457 and nothing is added.
    Segment& Add(double CrownBaseHeight, double RunningMean, double BulkDensityFoliage,
                 double BulkDensity1Hour, double WeightPerAcreFoliageand1Hour,
                 const std::string& sKey = std::string());
    // 1-based position (9 "Subscript out of range" outside 1..Count) or key
    // (5 "Invalid procedure call or argument" when not held).
    template <std::integral I>
    Segment& Item(I position) const {
        return At(position < 1 ? 0 : static_cast<unsigned long long>(position));
    }
    Segment& Item(const std::string& key) const;
    std::size_t Count() const { return layers_.size(); }
    void Remove(std::size_t position);
    void Remove(const std::string& key);
    // Room for `n` layers in all, in one block.
    void Reserve(std::size_t n) { layers_.reserve(n); }

    auto begin() const { return layers_.begin(); }
    auto end() const { return layers_.end(); }

private:
    Segment& At(unsigned long long position) const;
    void Reindex();

    BlockList<Segment> layers_;
    std::vector<std::string> keys_;  // parallel to the layers once any key was given; else empty
    std::unordered_map<std::string, std::size_t> index_;  // folded key -> 0-based position
};

}  // namespace kv
