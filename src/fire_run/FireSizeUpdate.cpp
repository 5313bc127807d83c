#include "fire_run/FireSizeUpdate.h"

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "fire_run/FireSize.h"
#include "fire_run/SpreadLoading.h"

namespace kv {

std::optional<FireSizeUpdate> UpdateFireSizeForHours(const FireEnvironmentTexts& environment,
                                                     const std::string& txtFireROS,
                                                     const std::string& txtFireType,
                                                     std::optional<FireSpread>& surface,
                                                     const FireSpread& crown) {
    if (!surface || !environment.selectedFuelModel) return std::nullopt;
    FireSpread& spread = *surface;
    try {
        LoadSurfaceRun(spread, environment, LeadingValue(environment.txtMidFlameWind), false);
        // The effective wind of the computation that set the spread rate shown.
        double effectiveWind = spread.EWind;
        if (!(LeadingValue(environment.txtHours) > 0)) return std::nullopt;
        spread.Compute();
        if (txtFireType.compare(0, 17, "Active Crown Fire") == 0) effectiveWind = crown.EWind;
        const auto hours = TryStrictValue(environment.txtHours);
        const auto rate = TryStrictValue(txtFireROS);
        if (!hours || !rate) return std::nullopt;
        const double acres = SingleEllipseAcres(effectiveWind, *rate, *hours);
        return FireSizeUpdate{FormatText(GeneralNumberText(acres), "###,##0.00"),
                              "ROS used: " + txtFireROS + " (ch/hr)"};
    } catch (const KavarinError&) {
        return std::nullopt;
    }
}

}  // namespace kv
