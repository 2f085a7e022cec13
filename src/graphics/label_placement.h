// Labels that show their number whole or not at all: where the visible characters of a text fall,
// the least move that keeps them inside the drawing area, and the room a picture's labels share,
// in which a label that would touch another label, or a block or disc drawn over it, is left out.
// A label cut at the area's edge would show another number ("5.0" for -15.0); two labels run
// together read as one number.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/device_context.h"
#include "graphics/picture.h"
#include "graphics/plot_view.h"
#include "graphics/recording_dc.h"

namespace zor::gfx {

// The drawing area of a view: its client rectangle.
PixelRect DrawingArea(const ViewRecord& view);

// The pixels the visible characters of a text take when drawn at the anchor in the font with the
// alignment: leading and trailing blanks take their room but are not part of it. Turned with the
// font's escapement. Empty (right <= left) for a text of blanks.
PixelRect VisibleTextBox(const DeviceContext& dc, const Font& font, TextAlign align, Point anchor,
                         std::string_view text);

// The same for the characters [begin, end) of the text, as they stand within the whole text.
PixelRect VisibleTextPartBox(const DeviceContext& dc, const Font& font, TextAlign align, Point anchor,
                             std::string_view text, std::size_t begin, std::size_t end);

// The anchor moved the least so that the visible characters lie wholly inside the area; the anchor
// itself when they do already; nothing when they are wider or higher than the area.
std::optional<Point> AnchorInside(const PixelRect& visible, Point anchor, const PixelRect& area);

// Whether the pixel lies in the area, its right and bottom edges included.
bool Contains(const PixelRect& area, Point p);

// Pixels kept clear around a label: closer, two labels read as one.
inline constexpr int kLabelGap = 2;
// Pixels kept between two labels side by side, as wide as a blank of their fonts at least: two
// numbers of one colour closer together read as one ("2 9" as 29).
inline constexpr int kLabelsApart = 5;

// A label where it is drawn: its anchor, its text, the box of its visible characters, and whether
// it was moved into the area from where it belongs.
struct PlacedText {
  Point anchor;
  std::string text;
  PixelRect visible;
  bool moved = false;
};

// The label of the pixel `named` in the font and alignment at named + offset or, where its visible
// characters would leave the area, moved the least into it. Nothing when the named pixel lies
// outside the area or the text cannot lie there whole.
std::optional<PlacedText> PlaceLabel(const DeviceContext& dc, const Font& font, TextAlign align,
                                     const PixelRect& area, Point named, Point offset, std::string_view text);

// A line labels keep clear of: its end pixels and its pen's width.
struct TakenLine {
  Point a;
  Point b;
  int width = 1;
};

// The pixels of a picture that its labels, and the blocks, discs, symbols and lines drawn with
// them, have taken. A label is drawn only where it lies inside the area and keeps kLabelGap to
// everything taken.
class LabelSpace {
 public:
  explicit LabelSpace(const PixelRect& area) : area_(area) {}

  const PixelRect& Area() const { return area_; }
  bool Free(const PixelRect& box) const { return FreeOfBoxes(box) && FreeOfLines(box); }
  // Inside the area and apart from the taken boxes and polygons; the lines not looked at (a disc
  // may lie over a line, its number may not).
  bool FreeOfBoxes(const PixelRect& box) const;
  // Apart from every taken line, by kLabelGap beyond the half width of its pen.
  bool FreeOfLines(const PixelRect& box) const;
  void Take(const PixelRect& box) { taken_.push_back(box); }
  // Takes the pixels inside a polygon (a band along a slope, whose box would take far more).
  void TakePolygon(std::vector<Point> polygon) { polygons_.push_back(std::move(polygon)); }
  void TakeLine(Point a, Point b, int width) { lines_.push_back({a, b, width}); }
  const std::vector<PixelRect>& TakenBoxes() const { return taken_; }
  // Takes a label's box where it is free, with the room beside it that keeps the next label
  // kLabelsApart away; true then.
  bool TakeIfFree(const PixelRect& box);
  // The label of `named` placed as PlaceLabel does with the context's font and alignment; drawn
  // and taken where it is free. True when drawn.
  bool TextOut(DeviceContext& dc, Point named, Point offset, std::string_view text);
  // The text at `anchor` in the context's font and alignment where it is free, else at the
  // nearest free place of LabelShiftsNear with `reach` rings; drawn and taken there. False when
  // no place is free: the text is left out.
  bool TextOutNear(DeviceContext& dc, Point anchor, std::string_view text, int reach);

 private:
  PixelRect area_;
  std::vector<PixelRect> taken_;
  std::vector<std::vector<Point>> polygons_;
  std::vector<TakenLine> lines_;
};

// A filled polygon no larger than this in either direction is a symbol (an arrow head, a block
// arrow, a marker): its inside is taken, not only its outline.
inline constexpr int kSymbolExtent = 40;

// Takes what a drawing call put on the picture: the strokes of a line, a polyline and of every
// outline; the pixels inside a hatched polygon (a band) or a filled symbol; the box of an ellipse
// (a disc, a circle, a round marker) and of a filled rectangle; the visible characters of a text,
// measured as `measure` measures them.
void TakeDrawn(LabelSpace& space, const DeviceContext& measure, const DrawRecord& record);
// The same for every call of a display list.
void TakeDrawn(LabelSpace& space, const DeviceContext& measure, const std::vector<DrawRecord>& records);

// The places tried for a label whose box lies at `box` where it belongs, nearest first: there,
// then beside, above, below and across the corners of that place, `reach` rings of them each
// half the box's size (and the gap) further out. The shifts of the box.
std::vector<PixelShift> LabelShiftsNear(const PixelRect& box, int reach);

// Whether the polygon (closed, alternate fill) and the rectangle share a pixel.
bool Overlap(const std::vector<Point>& polygon, const PixelRect& box);

// The boxes a disc with its number takes when centred at a pixel, the disc's first; nothing where
// it cannot stand there (its number would not lie whole in the area). Its number keeps clear of
// the picture's lines.
using DiscBoxes = std::function<std::optional<std::vector<PixelRect>>(Point centre)>;

// Whether a disc may lie over the picture's lines (a disc drawn before them, or one whose number
// alone must keep clear) or must keep clear of them too.
enum class DiscOverLines { kYes, kNo };

// Where a disc with its number goes near `centre`: there when all its boxes are free, else at the
// nearest free place on rings of eight places `step` pixels apart, at most `rings` rings out;
// nothing where no place is free. The boxes are taken.
std::optional<Point> TakeDiscNear(LabelSpace& space, Point centre, int step, int rings,
                                  const DiscBoxes& boxesAt, DiscOverLines overLines = DiscOverLines::kYes);

// The label of `named` whole inside the view's drawing area or not at all (a space of its own).
bool TextOutInsideView(DeviceContext& dc, const ViewRecord& view, Point named, Point offset,
                       std::string_view text);

}  // namespace zor::gfx
