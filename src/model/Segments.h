#pragma once
// The ordered canopy layers of a plot, from the ground up. A plot has up to
// 200 of them and an area thousands of plots, so the layers are held in place
// rather than one allocation each; references stay valid while layers are
// added (not after a Remove).
#include <concepts>
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>

#include "model/Segment.h"

namespace kv {

class Segments {
    struct Entry {
        Segment layer;
        std::string key;
    };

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
    std::size_t Count() const { return entries_.size(); }
    void Remove(std::size_t position);
    void Remove(const std::string& key);
    void Reserve(std::size_t) {}

    class iterator {
    public:
        explicit iterator(std::deque<Entry>::const_iterator it) : it_(it) {}
        Segment& operator*() const { return const_cast<Segment&>(it_->layer); }
        Segment* operator->() const { return &**this; }
        iterator& operator++() { ++it_; return *this; }
        bool operator==(const iterator& other) const { return it_ == other.it_; }
        bool operator!=(const iterator& other) const { return it_ != other.it_; }

    private:
        std::deque<Entry>::const_iterator it_;
    };
    iterator begin() const { return iterator(entries_.begin()); }
    iterator end() const { return iterator(entries_.end()); }

private:
    Segment& At(unsigned long long position) const;
    void Reindex();

    std::deque<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;  // folded key -> 0-based position
};

}  // namespace kv
