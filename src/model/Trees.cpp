/*
 * Adds tree records to a plot and removes them by 1-based position. Each tree points at a shared
 * block of share values, not a copy of its own. Held reuses a block equal to one of the last
 * kRecentShares blocks it made, so a run of trees with the same shares uses one block. Equal
 * shares seen after their block has left the recent list get a new block.
 */
#include "model/Trees.h"

#include <algorithm>

namespace kv {

namespace {
// Trees of a plot that share their shares mostly follow each other (a tree
// class applied to a run of rows); a few recent blocks find nearly all.
constexpr std::size_t kRecentShares = 8;
}  // namespace

tree& Trees::Add(const std::string& TreeNumA, double DBH, const std::string& SpeciesCode,
                 int16_t Height, double CrownDia, double CrownRatio, double TreesPerAcre,
                 double TreeClass, const std::string& CrownClass, double CanopyNeedlesProportion,
                 double Canopy1HourProportion, double Canopy10HourProportion,
                 double Canopy100HourProportion, double Canopy1000HourProportion,
                 double CutProportion, double FuelBedNeedlesProportion,
                 double FuelBed1HourProportion, double FuelBed10HourProportion,
                 double FuelBed100HourProportion, double FuelBed1000HourProportion,
                 double BolesLeftProportion, double RottenProportion) {
    tree t;
    t.TreeNum = TreeNumA;
    t.SpeciesCode = SpeciesCode;
    t.DBH = DBH;
    t.CrownDia = CrownDia;
    t.Height = Height;
    t.CrownRatio = CrownRatio;
    t.TreesPerAcre = TreesPerAcre;
    t.CrownClass = CrownClass;
    TreeShares shares;
    shares.TreeClass = TreeClass;
    shares.CanopyNeedlesProportion = CanopyNeedlesProportion;
    shares.Canopy1HourProportion = Canopy1HourProportion;
    shares.Canopy10HourProportion = Canopy10HourProportion;
    shares.Canopy100HourProportion = Canopy100HourProportion;
    shares.Canopy1000HourProportion = Canopy1000HourProportion;
    shares.FuelBedNeedlesProportion = FuelBedNeedlesProportion;
    shares.FuelBed1HourProportion = FuelBed1HourProportion;
    shares.FuelBed10HourProportion = FuelBed10HourProportion;
    shares.FuelBed100HourProportion = FuelBed100HourProportion;
    shares.FuelBed1000HourProportion = FuelBed1000HourProportion;
    shares.CutProportion = CutProportion;
    shares.RottenProportion = RottenProportion;
    shares.BolesLeftProportion = BolesLeftProportion;
    // Passing through Held lets this tree share a recently made block with equal values.
    t.ShareShares(Held(shares));
    return trees_.emplace_back(std::move(t));
}

// The filled tree's shares are looked up again through Held rather than reused as they stand.
tree& Trees::Add(const tree& filled) { return Add(filled, filled.Shares()); }

tree& Trees::Add(const tree& filled, const TreeShares& shares) {
    tree& added = trees_.push_back(filled);
    // The added tree is pointed at a held block for `shares`, which can differ from the filled
    // tree's own.
    added.ShareShares(Held(shares));
    return added;
}

void Trees::Remove(std::size_t position) {
    Item(position);
    // The caller's 1-based position becomes the list's 0-based one.
    trees_.erase(position - 1);
}

std::shared_ptr<TreeShares> Trees::Held(const TreeShares& shares) {
    // The search runs newest first, since trees that share their shares mostly follow each other.
    for (auto it = recentShares_.rbegin(); it != recentShares_.rend(); ++it)
        if ((*it)->SameAs(shares)) return *it;
    auto block = std::make_shared<TreeShares>(shares);
    // At most kRecentShares blocks are remembered, and the oldest is dropped first: with 8 held,
    // the ninth new block pushes out the first one made.
    if (recentShares_.size() == kRecentShares) recentShares_.erase(recentShares_.begin());
    recentShares_.push_back(block);
    return block;
}

}  // namespace kv
