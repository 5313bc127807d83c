#pragma once
// The values of one tree record that the equation sets and the bole methods
// read, taken from the tree once so that the sets stay plain functions.
#include <cstdint>
#include <string_view>

namespace kv {

struct EquationTree {
    double DBH = 0;          // inches
    int16_t Height = 0;      // feet
    std::string_view TreeNum;  // shown by the diagnostic notices; the tree's own text
    double CutProportion = 0;
    double RottenProportion = 0;
    double BolesLeftProportion = 0;
    double FuelBed10HourProportion = 0;
    double FuelBed100HourProportion = 0;
    double FuelBed1000HourProportion = 0;
};

}  // namespace kv
