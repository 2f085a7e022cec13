// The number fields of the picture.
#include "graphics/picture_text.h"

#include "datafile/number_format.h"

namespace zor::gfx {

std::string TwoDigitNumber(long long value) {
  return FormatInteger(value, 2);
}

}  // namespace zor::gfx
