#pragma once
// The values of one tree record that the equation sets and the bole methods
// read, taken from the tree once so that the sets stay plain functions.
#include <cstdint>
#include <string>

namespace kv {

struct EquationTree {
    double DBH = 0;          // inches
    int16_t Height = 0;      // feet
    std::string TreeNum;     // shown by the diagnostic notices
    double CutProportion = 0;
    double RottenProportion = 0;
    double BolesLeftProportion = 0;
    double FuelBed10HourProportion = 0;
    double FuelBed100HourProportion = 0;
    double FuelBed1000HourProportion = 0;
};

}  // namespace kv
