#include "model/Segments.h"

#include "common/Collection.h"
#include "common/KavarinError.h"
#include "common/TextCase.h"

namespace kv {

Segment& Segments::Add(double CrownBaseHeight, double RunningMean, double BulkDensityFoliage,
                       double BulkDensity1Hour, double WeightPerAcreFoliageand1Hour,
                       const std::string& sKey) {
    if (!sKey.empty()) {
        auto folded = FoldCase(sKey);
        if (index_.count(folded))
            RaiseError(err::DuplicateKey,
                       "This key is already associated with an element of this collection");
        index_.emplace(std::move(folded), entries_.size());
    }
    Entry& entry = entries_.emplace_back();
    entry.key = sKey;
    Segment& layer = entry.layer;
    layer.CrownBaseHeight = CrownBaseHeight;
    layer.RunningMean = RunningMean;
    layer.BulkDensityFoliage = BulkDensityFoliage;
    layer.BulkDensity1Hour = BulkDensity1Hour;
    layer.WeightPerAcreFoliageand1Hour = WeightPerAcreFoliageand1Hour;
    return layer;
}

Segment& Segments::At(unsigned long long position) const {
    if (position < 1 || position > entries_.size())
        RaiseError(err::SubscriptOutOfRange, "Subscript out of range");
    return const_cast<Segment&>(entries_[position - 1].layer);
}

Segment& Segments::Item(const std::string& key) const {
    auto it = index_.find(FoldCase(key));
    if (it == index_.end()) RaiseError(err::InvalidArgument, "Invalid procedure call or argument");
    return At(it->second + 1);
}

void Segments::Remove(std::size_t position) {
    At(position);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position - 1));
    Reindex();
}

void Segments::Remove(const std::string& key) {
    auto it = index_.find(FoldCase(key));
    if (it == index_.end()) RaiseError(err::InvalidArgument, "Invalid procedure call or argument");
    Remove(it->second + 1);
}

void Segments::Reindex() {
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].key.empty()) index_.emplace(FoldCase(entries_[i].key), i);
}

}  // namespace kv
