// The two-character number field of the picture's numbers and labels.
#pragma once

#include <string>

namespace zor::gfx {

// The number right-aligned in two characters (" 7", "42"); from 100 on two asterisks.
std::string TwoDigitNumber(long long value);

}  // namespace zor::gfx
