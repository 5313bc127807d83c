/*
 * Keeps a plot's layers in order with optional keys. keys_ stays empty until a layer is added
 * under a key; from then on it holds one entry per layer, empty for unkeyed ones. index_ maps each
 * folded key to its 0-based position. Callers use 1-based positions, and every removal rebuilds
 * the index because the later positions shift down.
 */
#include "model/Segments.h"

#include "common/KavarinError.h"
#include "common/TextCase.h"

namespace kv {

Segment& Segments::Add(double CrownBaseHeight, double RunningMean, double BulkDensityFoliage,
                       double BulkDensity1Hour, double WeightPerAcreFoliageand1Hour,
                       const std::string& sKey) {
    std::string folded;
    if (!sKey.empty()) {
        folded = FoldCase(sKey);
        // The duplicate check comes before the layer is created, so a refused key leaves the list
        // unchanged.
        if (index_.count(folded))
            RaiseError(err::DuplicateKey,
                       "This key is already associated with an element of this collection");
    }
    const std::size_t position = layers_.size();
    Segment& layer = layers_.emplace_back();
    layer.SetCrownBaseHeight(CrownBaseHeight);
    layer.RunningMean = RunningMean;
    layer.SetBulkDensityFoliage(BulkDensityFoliage);
    layer.SetBulkDensity1Hour(BulkDensity1Hour);
    layer.WeightPerAcreFoliageand1Hour = WeightPerAcreFoliageand1Hour;

    if (!sKey.empty()) {
        // On the first key this pads keys_ with empty entries for the earlier unkeyed layers; a
        // key on the fourth layer, for example, gets three blanks before it. Later keys_ already
        // has this size.
        keys_.resize(position);
        keys_.push_back(sKey);
        index_.emplace(std::move(folded), position);
    } else if (!keys_.empty()) {
        // Once any key exists, an unkeyed layer still gets an empty entry so that keys_ stays
        // parallel to the layers.
        keys_.emplace_back();
    }
    return layer;
}

Segment& Segments::At(unsigned long long position) const {
    if (position < 1 || position > layers_.size())
        RaiseError(err::SubscriptOutOfRange, "Subscript out of range");
    return layers_[position - 1];
}

Segment& Segments::Item(const std::string& key) const {
    auto it = index_.find(FoldCase(key));
    if (it == index_.end()) RaiseError(err::InvalidArgument, "Invalid procedure call or argument");
    return At(it->second + 1);
}

void Segments::Remove(std::size_t position) {
    At(position);
    layers_.erase(position - 1);
    if (!keys_.empty()) keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(position - 1));
    Reindex();
}

void Segments::Remove(const std::string& key) {
    auto it = index_.find(FoldCase(key));
    if (it == index_.end()) RaiseError(err::InvalidArgument, "Invalid procedure call or argument");
    Remove(it->second + 1);
}

void Segments::Reindex() {
    index_.clear();
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (!keys_[i].empty()) index_.emplace(FoldCase(keys_[i]), i);
}

}  // namespace kv
