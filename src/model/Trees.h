#pragma once
// The trees of a plot, in the order they were added; reached by position.
#include <cstdint>
#include <string>

#include "common/Collection.h"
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
    // Appends a tree filled by the caller.
    tree& Add(const tree& filled);

    template <std::integral I>
    tree& Item(I position) const { return list_.Item(position); }
    std::size_t Count() const { return list_.Count(); }
    void Remove(std::size_t position) { list_.Remove(position); }
    void Reserve(std::size_t n) { list_.Reserve(n); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    Collection<tree> list_;
};

}  // namespace kv
