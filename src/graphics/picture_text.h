// Text helpers of the picture's numbers and labels: the two-character number field and text drawn
// without its trailing blanks.
#pragma once

#include <string>
#include <string_view>

#include "graphics/device_context.h"

namespace zor::gfx {

// The number right-aligned in two characters (" 7", "42"); from 100 on two asterisks.
std::string TwoDigitNumber(long long value);

// Draws the text without its trailing blanks; leading blanks stay, since they place the digits.
void TextOutTrimmed(DeviceContext& dc, Point anchor, std::string_view text);

}  // namespace zor::gfx
