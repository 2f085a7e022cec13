// The window's fills of a display list.
#include "window_fills_support.h"

#include <optional>

namespace zor::gfx {

// Replays the records in order onto a fresh raster, so later fills cover or mask earlier ones;
// lines, text and NOT-mode records fill nothing, and records with fewer than two points are
// skipped.
test::FillRaster WindowFills(const RecordingDc& drawing, int width, int height) {
  test::FillRaster raster(width, height);
  for (const DrawRecord& r : drawing.Records()) {
    std::optional<Colour> colour;
    if (r.brush.kind == BrushKind::kSolid) {
      colour = r.brush.colour;
    } else if (r.brush.kind == BrushKind::kHatch && r.backgroundMode == BackgroundMode::kOpaque) {
      colour = r.backgroundColour;
    }
    if (!colour || r.rasterOp == RasterOp::kNot || r.points.size() < 2) continue;
    // Mask-pen records AND their colour with the raster rather than overwrite it.
    const bool andWith = r.rasterOp == RasterOp::kMaskPen;
    const Point a = r.points[0];
    const Point b = r.points[1];
    // Polygons use every point; rectangles and ellipses take the first two points as opposite
    // corners.
    if (r.kind == DrawKind::kPolygon) {
      std::vector<test::RasterPoint> points;
      for (const Point& p : r.points) points.push_back({p.x, p.y});
      raster.FillPolygon(points, *colour, andWith);
    } else if (r.kind == DrawKind::kRectangle) {
      raster.FillRectangle(a.x, a.y, b.x, b.y, *colour, andWith);
    } else if (r.kind == DrawKind::kEllipse) {
      raster.FillEllipse(a.x, a.y, b.x, b.y, *colour, andWith);
    }
  }
  return raster;
}

}  // namespace zor::gfx
