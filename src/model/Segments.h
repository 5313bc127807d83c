#pragma once
// The ordered canopy layers of a plot, from the ground up. A plot has up to
// 200 of them and an area thousands of plots, so the layers are held in a few
// blocks rather than one allocation each; a layer never moves, so references
// stay valid while layers are added or others removed.
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Segment.h"

namespace kv {

class Segments {
public:
    Segments() = default;
    Segments(const Segments& other);
    Segments& operator=(const Segments& other);
    Segments(Segments&&) noexcept = default;
    Segments& operator=(Segments&&) noexcept = default;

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
    std::size_t Count() const { return order_.size(); }
    void Remove(std::size_t position);
    void Remove(const std::string& key);
    // Room for `n` layers in all, in one block.
    void Reserve(std::size_t n);

    class iterator {
    public:
        explicit iterator(std::vector<Segment*>::const_iterator it) : it_(it) {}
        Segment& operator*() const { return **it_; }
        Segment* operator->() const { return *it_; }
        iterator& operator++() { ++it_; return *this; }
        bool operator==(const iterator& other) const { return it_ == other.it_; }
        bool operator!=(const iterator& other) const { return it_ != other.it_; }

    private:
        std::vector<Segment*>::const_iterator it_;
    };
    iterator begin() const { return iterator(order_.begin()); }
    iterator end() const { return iterator(order_.end()); }

private:
    Segment& At(unsigned long long position) const;
    void NewBlock(std::size_t size);
    void Reindex();

    std::vector<std::unique_ptr<Segment[]>> blocks_;  // storage; a removed layer's slot stays unused
    std::size_t used_ = 0;                            // slots used in the last block
    std::size_t room_ = 0;                            // slots left in the last block
    std::vector<Segment*> order_;                     // the layers in list order
    std::vector<std::string> keys_;  // parallel to order_ once any key was given; else empty
    std::unordered_map<std::string, std::size_t> index_;  // folded key -> 0-based position
};

}  // namespace kv
