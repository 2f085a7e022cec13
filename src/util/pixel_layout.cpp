// Pixel rectangles and the nominal width of a text.
#include "util/pixel_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

std::optional<PixelShift> ShiftToFreePlace(const PixelRect& box, const PixelRect& area,
                                           std::span<const PixelRect> taken, int gap) {
  const std::optional<PixelShift> inside = ShiftInside(box, area);
  if (!inside) return std::nullopt;
  // A free place slid left (or up) until it meets the area's edge or the gap to a taken rectangle
  // stays free: the left edges of the area and beside the taken rectangles, with the right edges
  // and the box's own place inside, are all the places that need trying in x, and so in y.
  const int w = box.Width();
  const int h = box.Height();
  std::vector<int> lefts = {box.left + inside->dx, area.left, area.right - w};
  std::vector<int> tops = {box.top + inside->dy, area.top, area.bottom - h};
  for (const PixelRect& t : taken) {
    lefts.insert(lefts.end(), {t.right + gap, t.left - gap - w});
    tops.insert(tops.end(), {t.bottom + gap, t.top - gap - h});
  }
  std::optional<PixelShift> best;
  long long bestDistance = 0;
  for (const int top : tops) {
    for (const int left : lefts) {
      const PixelRect place{left, top, left + w, top + h};
      if (!Encloses(area, place)) continue;
      bool free = true;
      for (const PixelRect& t : taken) free = free && !Near(place, t, gap);
      if (!free) continue;
      const long long dx = left - box.left;
      const long long dy = top - box.top;
      const long long distance = dx * dx + dy * dy;
      if (!best || distance < bestDistance) {
        best = PixelShift{static_cast<int>(dx), static_cast<int>(dy)};
        bestDistance = distance;
      }
    }
  }
  return best;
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

int TextHaloSideReach(int cellHeight) {
  return std::max(kTextHaloRadius, static_cast<int>(std::lround(cellHeight / 4.0)));
}

}  // namespace zor
