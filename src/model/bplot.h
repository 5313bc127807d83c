#pragma once
// One plot of the inventory: its identifier, its trees and its results.
#include <string>

#include "model/PlotOutput.h"
#include "model/Trees.h"

namespace kv {

class bplot {
public:
    kv::PlotOutput PlotOutput;
    kv::Trees Trees;
    std::string PlotNum;  // the plot identifier from the tree table, trimmed
};

}  // namespace kv
