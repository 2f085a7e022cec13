// Pixel rectangles and the nominal width of a text.
#include "util/pixel_layout.h"

namespace zor {

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Near(const PixelRect& a, const PixelRect& b, int gap) {
  return Overlap({a.left - gap, a.top - gap, a.right + gap, a.bottom + gap}, b);
}

bool Encloses(const PixelRect& outer, const PixelRect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

PixelRect Shifted(const PixelRect& r, PixelShift shift) {
  return {r.left + shift.dx, r.top + shift.dy, r.right + shift.dx, r.bottom + shift.dy};
}

std::optional<PixelShift> ShiftInside(const PixelRect& box, const PixelRect& area) {
  if (box.Width() > area.Width() || box.Height() > area.Height()) return std::nullopt;
  auto shift = [](int low, int high, int areaLow, int areaHigh) {
    if (low < areaLow) return areaLow - low;
    if (high > areaHigh) return areaHigh - high;
    return 0;
  };
  return PixelShift{shift(box.left, box.right, area.left, area.right),
                    shift(box.top, box.bottom, area.top, area.bottom)};
}

int NominalTextWidth(int cellHeight, std::string_view text) {
  int blanks = 0;
  int others = 0;
  for (const char c : text) {
    if (c == ' ') {
      ++blanks;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {  // one per UTF-8 character
      ++others;
    }
  }
  const int cell = cellHeight > 0 ? cellHeight : 16;
  const int tenths = (3 * blanks + 6 * others) * cell;
  return (tenths + 9) / 10;
}

}  // namespace zor
