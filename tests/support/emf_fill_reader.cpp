// The fill raster and the metafile's fills as hatch-blind importers read them.
#include "support/emf_fill_reader.h"

#include <algorithm>
#include <cmath>

#include "support/emf_drawing_reader.h"

namespace zor::test {
namespace {

// Colours in the records' 0x00bbggrr order.
constexpr RasterColour kBlack = 0x000000;
constexpr RasterColour kWhite = 0xffffff;
// The shapes filled, by the public format's record numbers (deliberately not the writer's names).
constexpr std::uint32_t kEllipse = 42;
constexpr std::uint32_t kRectangle = 43;

}  // namespace

// Negative sizes become 0, giving an empty raster on which every paint is dropped; every pixel
// starts white.
FillRaster::FillRaster(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, kWhite) {}

void FillRaster::Paint(int x, int y, RasterColour colour, bool andWith) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  RasterColour& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
  // ANDing keeps only the bits present in both colours, so ANDing with white leaves a pixel
  // unchanged and ANDing with black makes it black.
  pixel = andWith ? (pixel & colour) : colour;
}

// Scans each row at its pixel centre, y + 0.5, and fills between pairs of sorted crossings. A
// pixel is painted when its centre x + 0.5 lies in [c0, c1): crossings 2.3 and 5.5 give ceil(1.8)
// = 2 and ceil(5.0) = 5, so pixels 2 to 4.
void FillRaster::FillPolygon(const std::vector<RasterPoint>& points, RasterColour colour, bool andWith) {
  const std::size_t n = points.size();
  if (n < 3) return;
  std::vector<double> crossings;
  for (int y = 0; y < height_; ++y) {
    const double centre = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      const RasterPoint& a = points[i];
      const RasterPoint& b = points[j];
      if ((a.y > centre) != (b.y > centre)) {
        crossings.push_back(a.x + (centre - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const int first = static_cast<int>(std::ceil(crossings[k] - 0.5));
      const int end = static_cast<int>(std::ceil(crossings[k + 1] - 0.5));
      for (int x = std::max(first, 0); x < std::min(end, width_); ++x) Paint(x, y, colour, andWith);
    }
  }
}

void FillRaster::FillRectangle(int left, int top, int right, int bottom, RasterColour colour, bool andWith) {
  // Swapping lets the corners come in either order.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, width_); ++x) Paint(x, y, colour, andWith);
  }
}

void FillRaster::FillEllipse(int left, int top, int right, int bottom, RasterColour colour, bool andWith) {
  const double cx = 0.5 * (left + right);
  const double cy = 0.5 * (top + bottom);
  const double rx = 0.5 * std::abs(right - left);
  const double ry = 0.5 * std::abs(bottom - top);
  // A box with no width or no height paints nothing.
  if (rx <= 0.0 || ry <= 0.0) return;
  // Scans the bounding box with a margin of one pixel, clipped to the raster, and paints each
  // pixel whose centre lies inside the unit circle after scaling. For the box 0, 0, 4, 2 that is
  // the centre (2, 1) with radii 2 and 1.
  for (int y = std::max(static_cast<int>(cy - ry) - 1, 0);
       y <= std::min(static_cast<int>(cy + ry) + 1, height_ - 1); ++y) {
    for (int x = std::max(static_cast<int>(cx - rx) - 1, 0);
         x <= std::min(static_cast<int>(cx + rx) + 1, width_ - 1); ++x) {
      const double u = (x + 0.5 - cx) / rx;
      const double v = (y + 0.5 - cy) / ry;
      if (u * u + v * v <= 1.0) Paint(x, y, colour, andWith);
    }
  }
}

FillRaster ReadEmfFills(const std::vector<std::uint8_t>& bytes, int width, int height) {
  FillRaster raster(width, height);
  // Shapes are painted in drawing order, so later fills cover earlier ones. Shapes with the hollow
  // brush, and all lines and texts, are skipped, and any shape that is neither a rectangle nor an
  // ellipse is filled as a polygon.
  for (const EmfDrawn& shape : ReadEmfDrawing(bytes, kBlack)) {
    if (shape.kind != EmfDrawnKind::kShape || !shape.brush) continue;
    const std::vector<RasterPoint>& p = shape.points;
    if (shape.type == kRectangle) {
      raster.FillRectangle(p[0].x, p[0].y, p[1].x, p[1].y, *shape.brush);
    } else if (shape.type == kEllipse) {
      raster.FillEllipse(p[0].x, p[0].y, p[1].x, p[1].y, *shape.brush);
    } else {
      raster.FillPolygon(p, *shape.brush);
    }
  }
  return raster;
}

// Only the area both rasters cover is compared. A black pixel of `seen` is skipped when `shown`
// has black anywhere in its 3 by 3 neighbourhood; the inner `break` leaves the row and the loop
// condition leaves the column loop.
std::vector<RasterPoint> BlackWhereColourShows(const FillRaster& seen, const FillRaster& shown) {
  std::vector<RasterPoint> found;
  const int w = std::min(seen.Width(), shown.Width());
  const int h = std::min(seen.Height(), shown.Height());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (seen.At(x, y) != kBlack || shown.At(x, y) == kBlack) continue;
      bool besideBlack = false;
      for (int dy = -1; dy <= 1 && !besideBlack; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int u = x + dx;
          const int v = y + dy;
          if (u >= 0 && v >= 0 && u < w && v < h && shown.At(u, v) == kBlack) {
            besideBlack = true;
            break;
          }
        }
      }
      if (!besideBlack) found.push_back({x, y});
    }
  }
  return found;
}

}  // namespace zor::test
