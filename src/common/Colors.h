#pragma once
// Colour values in blue-green-red order, as the program's colours are given:
// red in the low byte, blue in the third (0xFF0000 is blue, 0x0000FF red).
// The window layer turns the components into its own colour type.
#include <cstdint>

namespace kv {

struct RgbComponents {
    int red = 0;
    int green = 0;
    int blue = 0;
    constexpr bool operator==(const RgbComponents&) const = default;
};

// Components out of 0..255 are clamped into it.
constexpr int32_t ColorValue(int red, int green, int blue) {
    auto clamp = [](int c) { return c < 0 ? 0 : (c > 255 ? 255 : c); };
    return clamp(red) | (clamp(green) << 8) | (clamp(blue) << 16);
}
constexpr int32_t ColorValue(const RgbComponents& c) { return ColorValue(c.red, c.green, c.blue); }

// Bits above the 24 colour bits are ignored.
constexpr RgbComponents ColorComponents(int64_t value) {
    return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>((value >> 16) & 0xFF)};
}

constexpr int RedOf(int64_t value) { return ColorComponents(value).red; }
constexpr int GreenOf(int64_t value) { return ColorComponents(value).green; }
constexpr int BlueOf(int64_t value) { return ColorComponents(value).blue; }

}  // namespace kv
