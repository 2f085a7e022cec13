// The fill raster and the metafile's fills as hatch-blind importers read them.
#include "support/emf_fill_reader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "support/emf_records.h"

namespace zor::test {
namespace {

constexpr RasterColour kBlack = 0x000000;
constexpr RasterColour kWhite = 0xffffff;

// The record types read, by the public format's numbers (deliberately not the writer's names).
enum RecordType : std::uint32_t {
  kPolygon = 3,
  kSelectObject = 37,
  kCreateBrushIndirect = 39,
  kDeleteObject = 40,
  kEllipse = 42,
  kRectangle = 43,
  kPolygon16 = 86,
};
constexpr std::uint32_t kStock = 0x80000000;  // the handle bit of a stock object

// The stock brushes by number (white, light grey, grey, dark grey, black); 5 is the hollow brush.
std::optional<std::optional<RasterColour>> StockBrush(std::uint32_t number) {
  switch (number) {
    case 0:
      return RasterColour{kWhite};
    case 1:
      return RasterColour{0xc0c0c0};
    case 2:
      return RasterColour{0x808080};
    case 3:
      return RasterColour{0x404040};
    case 4:
      return RasterColour{kBlack};
    case 5:
      return std::optional<RasterColour>{};
    default:
      return std::nullopt;  // a pen or a font
  }
}

std::vector<RasterPoint> PolygonPoints(const EmfBytes& emf, const EmfRecord& r) {
  std::vector<RasterPoint> points;
  const std::uint32_t n = emf.U32(r.offset + 24);
  for (std::uint32_t i = 0; i < n; ++i) {
    if (r.type == kPolygon16) {
      points.push_back({emf.I16(r.offset + 28 + 4 * i), emf.I16(r.offset + 30 + 4 * i)});
    } else {
      points.push_back({emf.I32(r.offset + 28 + 8 * i), emf.I32(r.offset + 32 + 8 * i)});
    }
  }
  return points;
}

}  // namespace

FillRaster::FillRaster(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, kWhite) {}

void FillRaster::Paint(int x, int y, RasterColour colour, bool andWith) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  RasterColour& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
  pixel = andWith ? (pixel & colour) : colour;
}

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
  if (rx <= 0.0 || ry <= 0.0) return;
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
  const EmfBytes emf(bytes);
  std::map<std::uint32_t, std::optional<RasterColour>> brushes;  // hollow: no colour
  std::optional<RasterColour> brush = kBlack;
  for (const EmfRecord& r : emf.Records()) {
    const std::size_t at = r.offset;
    switch (r.type) {
      case kCreateBrushIndirect: {
        const std::uint32_t style = emf.U32(at + 12);  // 0 solid, 1 hollow, 2 hatched: filled solid
        brushes[emf.U32(at + 8)] =
            style == 1 ? std::optional<RasterColour>{} : std::optional<RasterColour>{emf.U32(at + 16)};
        break;
      }
      case kSelectObject: {
        const std::uint32_t handle = emf.U32(at + 8);
        if ((handle & kStock) != 0) {
          if (const auto stock = StockBrush(handle & ~kStock)) brush = *stock;
        } else if (const auto found = brushes.find(handle); found != brushes.end()) {
          brush = found->second;
        }
        break;
      }
      case kDeleteObject:
        brushes.erase(emf.U32(at + 8));
        break;
      case kPolygon:
      case kPolygon16:
        if (brush) raster.FillPolygon(PolygonPoints(emf, r), *brush);
        break;
      case kRectangle:
      case kEllipse:
        if (!brush) break;
        if (r.type == kRectangle) {
          raster.FillRectangle(emf.I32(at + 8), emf.I32(at + 12), emf.I32(at + 16), emf.I32(at + 20), *brush);
        } else {
          raster.FillEllipse(emf.I32(at + 8), emf.I32(at + 12), emf.I32(at + 16), emf.I32(at + 20), *brush);
        }
        break;
      default:
        break;
    }
  }
  return raster;
}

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
