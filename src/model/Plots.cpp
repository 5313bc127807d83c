/*
 * Adds plots to an analysis area, refusing a plot without an identifier before anything is
 * created.
 */
#include "model/Plots.h"

#include <memory>

namespace kv {

bplot& Plots::Add(const std::string& PlotNum, const std::string& sKey) {
    if (PlotNum.empty()) RaiseError(err::PlotWithoutIdentifier, "No Plot ID specified");
    auto plot = std::make_shared<bplot>();
    plot->PlotNum = PlotNum;
    return list_.Add(std::move(plot), sKey);
}

}  // namespace kv
