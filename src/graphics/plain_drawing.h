// The drawing as readers see it that draw neither hatch brushes nor raster operations (most
// metafile importers): every hatched fill becomes a solid fill of its background and the hatch
// lines themselves, every mask-pen fill and line the colours it leaves on what lies below, every
// text halo its region filled once.
#pragma once

#include <vector>

#include "graphics/pixel_math.h"
#include "graphics/recording_dc.h"

namespace zor::gfx {

// The drawing with plain records only: solid or hollow brushes, copy-pen. What the window shows is
// kept: a hatched shape is its background (when opaque), then its hatch lines, 1 pixel wide in the
// brush colour on the window's 8-pixel pattern, cut to the shape, then its outline; a mask-pen
// shape is its colour, then everything drawn before it again, cut to the shape, in the colours the
// AND gives. A text's halo, copies of the text that follow the window's glyphs, becomes its region
// filled in the halo's colour just before the text, as the reader places the glyphs itself. Hatch
// lines are made only within `area`, where the picture is seen.
RecordingDc PlainDrawing(const RecordingDc& drawing, const ClipBox& area);

// The parts of the segment a-b inside the closed polygon (even-odd rule), as parameter intervals
// [t0, t1] of a + t (b - a) in increasing order.
std::vector<std::pair<double, double>> SegmentInsidePolygon(PixelPoint a, PixelPoint b,
                                                            const std::vector<PixelPoint>& polygon);

// The common area of two closed polygons (even-odd rule) as polygons in device pixels that share
// their edges: strips between the left and the right boundary, cut where the two polygons' edges
// start, end or cross in a way that splits or joins the strips.
std::vector<std::vector<Point>> CommonAreaPieces(const std::vector<PixelPoint>& a,
                                                 const std::vector<PixelPoint>& b);

}  // namespace zor::gfx
