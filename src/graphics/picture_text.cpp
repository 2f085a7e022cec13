// Number fields and trimmed text output of the picture.
#include "graphics/picture_text.h"

#include "datafile/number_format.h"
#include "datafile/text_io.h"

namespace zor::gfx {

std::string TwoDigitNumber(long long value) {
  return FormatInteger(value, 2);
}

void TextOutTrimmed(DeviceContext& dc, Point anchor, std::string_view text) {
  dc.TextOut(anchor, TrimTrailingBlanks(text));
}

}  // namespace zor::gfx
