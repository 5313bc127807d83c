/*
 * Implements the tree record's shared shares and its checked set operations. A tree with no block
 * of shares reads one static default TreeShares, and EditShares gives a tree a copy of its own
 * before any write, so trees that took one block through ShareShares never see each other's edits.
 * Each checked setter runs its checks and its assignment inside SetNamingTree, so a check that
 * raises stops the assignment.
 */
#include "model/tree.h"

#include <cmath>
#include <cstring>

#include "common/KavarinError.h"
#include "common/Numbers.h"

namespace kv {

namespace {

constexpr int32_t kInvalidUseOfNull = 94;

// Runs a set operation; its failure is raised again naming the tree.
template <typename Set>
void SetNamingTree(const tree& t, Set&& set) {
    try {
        set();
    } catch (const KavarinError& e) {
        // The error number is passed on unchanged; only the description gains the tree number in
        // front.
        RaiseError(e.Number(), "Tree # " + t.TreeNum + ": " + e.Description());
    }
}

const TreeShares kNoShares;

}  // namespace

bool TreeShares::SameAs(const TreeShares& other) const { return std::memcmp(this, &other, sizeof other) == 0; }

const TreeShares& tree::Shares() const { return shares_ ? *shares_ : kNoShares; }

// With no block yet, the copy starts from the default shares, so the first edit always gives the
// tree a block of its own.
TreeShares& tree::EditShares() {
    // A block held with other trees is copied first.
    if (!shares_ || shares_.use_count() > 1) shares_ = std::make_shared<TreeShares>(Shares());
    return *shares_;
}

std::string tree::CrownDiaText() const { return GeneralNumberText(CrownDia); }

void tree::SetCrownDiaText(std::string_view text) { CrownDia = StrictValue(text); }

void tree::SetCrownRatio(double value) {
    SetNamingTree(*this, [&] {
        // NaN is tested before infinity, and either test raises before the assignment below, so
        // CrownRatio keeps its old value.
        if (std::isnan(value)) RaiseError(err::TypeMismatch, "Type mismatch");
        if (std::isinf(value)) RaiseError(err::Overflow, "Overflow");
        CrownRatio = value;
    });
}

void tree::SetCrownRatio(std::string_view text) {
    SetNamingTree(*this, [&] { CrownRatio = StrictValue(text); });
}

void tree::SetSpeciesCode(const std::optional<std::string>& value) {
    SetNamingTree(*this, [&] {
        if (!value) RaiseError(kInvalidUseOfNull, "Invalid use of Null");
        SpeciesCode = *value;
    });
}

}  // namespace kv
