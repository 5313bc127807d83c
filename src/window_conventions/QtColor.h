#pragma once
// Colours are kept as the blue-green-red values the program's look is
// described in (0xFF0000 is blue, 0x0000FF is red); this is the one place
// that turns them into Qt colours.
#include <QColor>
#include <cstdint>

namespace kv {

QColor ColorFromBgr(uint32_t bgr);

// Named colours of the window looks.
namespace bgr {
constexpr uint32_t MessageBlue = 0xFF0000;
constexpr uint32_t ErrorRed = 0x0000FF;
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Black = 0x000000;
constexpr uint32_t LightYellow = 0xC0FFFF;
constexpr uint32_t Orange = 0x0080FF;
constexpr uint32_t LightBlue = 0xFFC0C0;
constexpr uint32_t Teal = 0x808000;
constexpr uint32_t DarkRed = 0x0000C0;
constexpr uint32_t Navy = 0x800000;
}  // namespace bgr

}  // namespace kv
