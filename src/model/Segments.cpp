#include "model/Segments.h"

#include <algorithm>

#include "common/KavarinError.h"
#include "common/TextCase.h"

namespace kv {

namespace {
constexpr std::size_t kSmallestBlock = 32;
}

Segments::Segments(const Segments& other) {
    Reserve(other.Count());
    for (std::size_t i = 0; i < other.order_.size(); ++i) {
        const Segment& layer = *other.order_[i];
        Segment& copy = Add(0, 0, 0, 0, 0, other.keys_.empty() ? std::string() : other.keys_[i]);
        copy = layer;
    }
}

Segments& Segments::operator=(const Segments& other) {
    if (this != &other) {
        Segments copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Segments::NewBlock(std::size_t size) {
    blocks_.push_back(std::make_unique<Segment[]>(size));
    used_ = 0;
    room_ = size;
}

void Segments::Reserve(std::size_t n) {
    if (n <= order_.size()) return;
    order_.reserve(n);
    const std::size_t wanted = n - order_.size();
    if (room_ < wanted) NewBlock(wanted);
}

Segment& Segments::Add(double CrownBaseHeight, double RunningMean, double BulkDensityFoliage,
                       double BulkDensity1Hour, double WeightPerAcreFoliageand1Hour,
                       const std::string& sKey) {
    std::string folded;
    if (!sKey.empty()) {
        folded = FoldCase(sKey);
        if (index_.count(folded))
            RaiseError(err::DuplicateKey,
                       "This key is already associated with an element of this collection");
    }
    if (room_ == 0) NewBlock(std::max(kSmallestBlock, order_.size()));
    Segment& layer = blocks_.back()[used_];
    ++used_;
    --room_;
    layer = Segment{};
    layer.CrownBaseHeight = CrownBaseHeight;
    layer.RunningMean = RunningMean;
    layer.BulkDensityFoliage = BulkDensityFoliage;
    layer.BulkDensity1Hour = BulkDensity1Hour;
    layer.WeightPerAcreFoliageand1Hour = WeightPerAcreFoliageand1Hour;

    if (!sKey.empty()) {
        keys_.resize(order_.size());
        keys_.push_back(sKey);
        index_.emplace(std::move(folded), order_.size());
    } else if (!keys_.empty()) {
        keys_.emplace_back();
    }
    order_.push_back(&layer);
    return layer;
}

Segment& Segments::At(unsigned long long position) const {
    if (position < 1 || position > order_.size())
        RaiseError(err::SubscriptOutOfRange, "Subscript out of range");
    return *order_[position - 1];
}

Segment& Segments::Item(const std::string& key) const {
    auto it = index_.find(FoldCase(key));
    if (it == index_.end()) RaiseError(err::InvalidArgument, "Invalid procedure call or argument");
    return At(it->second + 1);
}

void Segments::Remove(std::size_t position) {
    At(position);
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(position - 1));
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
