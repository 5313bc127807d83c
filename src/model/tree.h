#pragma once
// One line of the tree list: a species, a size, the trees per acre it stands
// for, the shares of its crown fuel, and what happens to it when it is cut.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/ShortText.h"
#include "model/TreeOutput.h"

namespace kv {

// What a tree class scenario gives a tree record: its class, the shares of
// its crown fuel and what becomes of it when it is cut. Many records of an
// inventory hold the same shares, so the records of a plot with equal shares
// hold them once (see Trees).
struct TreeShares {
    double TreeClass = 0;  // tree class of the scenario that gave the proportions
    double RottenProportion = 0;     // of the bole volume of cut trees, 0-1
    double BolesLeftProportion = 0;  // of the boles of cut trees left on site, 0-1
    double CutProportion = 0;        // of the trees per acre, 0-1
    double FuelBedBoleProportion = 0;  // kept for the tree table; nothing reads it
    // Multipliers of the crown weight by size class, 0-2.
    double CanopyNeedlesProportion = 0;
    double Canopy1HourProportion = 0;
    double Canopy10HourProportion = 0;
    double Canopy100HourProportion = 0;
    double Canopy1000HourProportion = 0;
    // Shares of the crown fuel of cut trees deposited on the ground, 0-1.
    double FuelBedNeedlesProportion = 0;
    double FuelBed1HourProportion = 0;
    double FuelBed10HourProportion = 0;
    double FuelBed100HourProportion = 0;
    double FuelBed1000HourProportion = 0;

    // The same values bit for bit (0 and -0 differ).
    bool SameAs(const TreeShares& other) const;
};

class tree {
public:
    double DBH = 0;          // inches
    double CrownDia = 0;     // ft
    double TreesPerAcre = 0;
    double CrownRatio = 0;   // live crown length over height
    kv::TreeOutput TreeOutput;
    ShortText SpeciesCode;
    ShortText CrownClass;    // "D", "CD", "I" or "S"
    ShortText TreeNum;       // as read from the tree table; used in messages
    int16_t Height = 0;      // ft

    const TreeShares& Shares() const;
    // The shares to change: this tree's own copy of them.
    TreeShares& EditShares();
    // Takes a block of shares held with other trees.
    void ShareShares(std::shared_ptr<TreeShares> shares) { shares_ = std::move(shares); }

    // The crown diameter as the tree list shows it ("12.5", "0").
    std::string CrownDiaText() const;
    // Reads the crown diameter from a text; a text that is not a number raises
    // 13 "Type mismatch" and leaves the value as it was.
    void SetCrownDiaText(std::string_view text);

    // Set operations for values read from outside (the tree table, an
    // import). A value that cannot be taken raises its own number again with
    // "Tree # <TreeNum>: " in front of its description, and the held value
    // stays as it was.
    // Not a number (NaN): 13 "Type mismatch"; infinite: 6 "Overflow".
    void SetCrownRatio(double value);
    // The whole text as a number: 13 "Type mismatch", 6 "Overflow".
    void SetCrownRatio(std::string_view text);
    // No value (an empty cell, not an empty text): 94 "Invalid use of Null".
    void SetSpeciesCode(const std::optional<std::string>& value);

private:
    std::shared_ptr<TreeShares> shares_;  // none: all 0
};

}  // namespace kv
