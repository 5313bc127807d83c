/*
 * Maps each run colour to a fixed RGB triple and reads back the text a run left in a named
 * control.
 */
#include "fire_run/FireRunOutput.h"

namespace kv {

std::optional<Rgb> RgbOf(RunColor color) {
    switch (color) {
        case RunColor::Black: return Rgb{0, 0, 0};
        case RunColor::GreenText: return Rgb{0, 128, 0};
        case RunColor::OrangeText: return Rgb{192, 64, 0};
        case RunColor::RedText: return Rgb{255, 0, 0};
        case RunColor::LightGreen: return Rgb{192, 255, 192};
        case RunColor::LightOrange: return Rgb{255, 192, 128};
        case RunColor::LightRed: return Rgb{255, 192, 192};
        // The button face has no fixed triple because the window supplies the system colour; the
        // final return covers values outside the enumeration.
        case RunColor::ButtonFace: return std::nullopt;
    }
    return std::nullopt;
}

std::string FireRunOutput::Text(const std::string& control) const {
    // A control written without text, such as only a colour or visibility change, also gives an
    // empty string.
    if (auto c = controls.find(control); c != controls.end() && c->second.text) return *c->second.text;
    return {};
}

}  // namespace kv
