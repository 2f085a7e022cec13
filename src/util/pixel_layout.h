// Rectangles of device pixels, the least shift that brings one inside another, and the width a
// text is given where no glyphs are known: where the picture's labels and text blocks may stand.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zor {

// A rectangle of device pixels; right and bottom are outside, as in a window's client rectangle.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelShift {
  int dx = 0;
  int dy = 0;
  friend bool operator==(const PixelShift&, const PixelShift&) = default;
};

// Whether two rectangles share a pixel.
bool Overlap(const PixelRect& a, const PixelRect& b);

// Whether fewer than `gap` pixels lie between two rectangles (sharing a pixel included).
bool Near(const PixelRect& a, const PixelRect& b, int gap);

// Whether `inner` lies wholly inside `outer`.
bool Encloses(const PixelRect& outer, const PixelRect& inner);

PixelRect Shifted(const PixelRect& r, PixelShift shift);

// The least shift that moves the box wholly inside the area; none when the box is wider or
// higher than the area.
std::optional<PixelShift> ShiftInside(const PixelRect& box, const PixelRect& area);

// The least shift that moves the box wholly inside the area with at least `gap` pixels between it
// and every taken rectangle (ShiftInside where nothing is taken); none where no such place exists.
std::optional<PixelShift> ShiftToFreePlace(const PixelRect& box, const PixelRect& area,
                                           std::span<const PixelRect> taken, int gap);

// The advance of a text in a font of the cell height whose glyphs the reader of the picture
// chooses (a metafile, a display list): a generous estimate of 0.3 of the cell height for a blank
// and 0.6 for any other character, rounded up.
int NominalTextWidth(int cellHeight, std::string_view text);

// The picture's text blocks stand on a halo of the background colour: it reaches this many pixels
// above and below a line's characters,
inline constexpr int kTextHaloRadius = 2;
// and to either side a quarter of the font's cell height, at least kTextHaloRadius. So the halos
// of the digits on either side of a decimal point or a minus sign, and of a number and its unit,
// meet: no line drawn below can show in such a gap as a digit, a point or a plus sign.
int TextHaloSideReach(int cellHeight);

}  // namespace zor
