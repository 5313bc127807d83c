#pragma once
// The trees of a plot, in the order they were added; reached by position.
// The trees are held by value in a few blocks (a tree never moves), and
// trees of equal shares hold one block of shares between them.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/BlockList.h"
#include "common/KavarinError.h"
#include "model/tree.h"

namespace kv {

class Trees {
public:
    tree& Add(const std::string& TreeNumA, double DBH, const std::string& SpeciesCode,
              int16_t Height, double CrownDia, double CrownRatio, double TreesPerAcre,
              double TreeClass, const std::string& CrownClass, double CanopyNeedlesProportion,
              double Canopy1HourProportion, double Canopy10HourProportion,
              double Canopy100HourProportion, double Canopy1000HourProportion,
              double CutProportion, double FuelBedNeedlesProportion,
              double FuelBed1HourProportion, double FuelBed10HourProportion,
              double FuelBed100HourProportion, double FuelBed1000HourProportion,
              double BolesLeftProportion, double RottenProportion);
    // Appends a tree filled by the caller, with its own shares or these.
    tree& Add(const tree& filled);
    tree& Add(const tree& filled, const TreeShares& shares);

    // 1-based position; 9 "Subscript out of range" outside 1..Count.
    template <std::integral I>
    tree& Item(I position) const {
        if (position < 1 || static_cast<unsigned long long>(position) > trees_.size())
            RaiseError(err::SubscriptOutOfRange, "Subscript out of range");
        return trees_[static_cast<std::size_t>(position) - 1];
    }
    std::size_t Count() const { return trees_.size(); }
    void Remove(std::size_t position);
    // Room for `n` trees in all, in one block.
    void Reserve(std::size_t n) { trees_.reserve(n); }
    auto begin() const { return trees_.begin(); }
    auto end() const { return trees_.end(); }

private:
    // A block of these shares, held with the trees added last when one of
    // them has the same shares.
    std::shared_ptr<TreeShares> Held(const TreeShares& shares);

    BlockList<tree> trees_;
    std::vector<std::shared_ptr<TreeShares>> recentShares_;  // the last few distinct ones, newest last
};

}  // namespace kv
