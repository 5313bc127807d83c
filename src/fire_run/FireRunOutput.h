#pragma once
// Everything the fire behaviour run writes into the main window. The window
// applies it as it stands (with its change handlers quiet: the copies and
// re-formatting they would do are already in these texts).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fire_run/TreeEffectsList.h"
#include "surface_fire/FireSpread.h"

namespace kv {

// The colours of the results; the window maps them to its own.
enum class RunColor {
    Black,
    GreenText,    // (0, 128, 0)
    OrangeText,   // (192, 64, 0)
    RedText,      // (255, 0, 0)
    LightGreen,   // (192, 255, 192)
    LightOrange,  // (255, 192, 128)
    LightRed,     // (255, 192, 192)
    ButtonFace,   // the system's button face colour
};

struct Rgb {
    int red, green, blue;
};

// The (red, green, blue) of a colour; none for the system's button face.
std::optional<Rgb> RgbOf(RunColor color);

// What a run set on one control; members it did not set stay empty.
struct ControlWrite {
    std::optional<std::string> text;  // the text, or a label's caption
    std::optional<RunColor> foreColor;
    std::optional<RunColor> backColor;
    std::optional<std::string> toolTip;
    std::optional<bool> visible;
    std::optional<bool> selected;  // option buttons
    std::optional<bool> enabled;
};

struct StatusMessage {
    int kind = 0;  // 0 information, 1 error
    std::string text;
};

struct FireRunOutput {
    // Keyed by the control's object name ("txtROS", "txtFLI_0", "lblFl").
    std::map<std::string, ControlWrite> controls;
    std::vector<StatusMessage> status;
    // Notices with an OK button, in order.
    std::vector<std::string> messages;
    // The refilled tree effects list; none when the run does not refill it.
    std::optional<std::vector<TreeEffectsRow>> treeEffects;

    // True when the run went through: the fire results are current.
    bool completed = false;
    // Why the run stopped part-way, for the status line; the controls written
    // before that stay written.
    std::optional<std::string> failure;

    // Program-wide values the run replaces.
    double lastCrownFractionBurned = 0;
    FireSpread crownFireSpread;                   // always replaced
    std::optional<FireSpread> surfaceFireSpread;  // replaced once the checks pass

    // The text a run left in a control, "" when it wrote none.
    std::string Text(const std::string& control) const;
};

}  // namespace kv
