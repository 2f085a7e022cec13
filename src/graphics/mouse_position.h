// The packed pixel position of a mouse event: signed 16-bit x in the low and y in the high half
// of one 32-bit value. Kept packed because the mouse handlers compare positions as one value.
#pragma once

#include <cstdint>

#include "graphics/device_context.h"

namespace zor::gfx {

using MouseParam = std::int32_t;

// Packs a client pixel; each coordinate keeps its low 16 bits.
constexpr MouseParam PackMouseParam(int x, int y) {
  const std::uint32_t packed =
      (static_cast<std::uint32_t>(x) & 0xffffu) | ((static_cast<std::uint32_t>(y) & 0xffffu) << 16);
  return static_cast<MouseParam>(packed);
}

// The pixel of a packed position, both halves read as signed 16-bit numbers.
constexpr Point UnpackMouseParam(MouseParam param) {
  const auto packed = static_cast<std::uint32_t>(param);
  return Point{static_cast<std::int16_t>(packed & 0xffffu), static_cast<std::int16_t>(packed >> 16)};
}

}  // namespace zor::gfx
