// Labels that show their number whole or not at all: where the visible characters of a text fall,
// and the least move that keeps them inside the drawing area. A label cut at the area's edge would
// show another number ("5.0" for -15.0).
#pragma once

#include <optional>
#include <string_view>

#include "graphics/device_context.h"
#include "graphics/picture.h"
#include "graphics/plot_view.h"

namespace zor::gfx {

// The drawing area of a view: its client rectangle.
PixelRect DrawingArea(const ViewRecord& view);

// The pixels the visible characters of a text take when drawn at the anchor in the font with the
// alignment: leading and trailing blanks take their room but are not part of it. Turned with the
// font's escapement. Empty (right <= left) for a text of blanks.
PixelRect VisibleTextBox(const DeviceContext& dc, const Font& font, TextAlign align, Point anchor,
                         std::string_view text);

// The anchor moved the least so that the visible characters lie wholly inside the area; the anchor
// itself when they do already; nothing when they are wider or higher than the area.
std::optional<Point> AnchorInside(const PixelRect& visible, Point anchor, const PixelRect& area);

// Whether two boxes share a pixel.
bool Overlap(const PixelRect& a, const PixelRect& b);

// Whether the pixel lies in the area, its right and bottom edges included.
bool Contains(const PixelRect& area, Point p);

// The label of the pixel `named`, drawn with the context's font and alignment at named + offset or,
// where its visible characters would leave the view's drawing area, moved the least into it. Left
// out when the named pixel lies outside the area or the text cannot lie there whole. True when drawn.
bool TextOutInsideView(DeviceContext& dc, const ViewRecord& view, Point named, Point offset,
                       std::string_view text);

}  // namespace zor::gfx
