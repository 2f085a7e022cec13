// The fills of a metafile as the common importers show them (emf2svg, LibreOffice): they know no
// hatch styles and no raster operations, so a hatched brush fills solid in its colour and every
// fill covers what lies below. Read from the bytes by the public record layout, sharing nothing
// with the program's writer, into a raster that tests compare with what the window shows.
#pragma once

#include <cstdint>
#include <vector>

namespace zor::test {

// A colour as the records hold it: 0x00bbggrr.
using RasterColour = std::uint32_t;

struct RasterPoint {
  int x = 0;
  int y = 0;
};

// The colours that filled shapes leave on a white picture, sampled at the pixel centres.
class FillRaster {
 public:
  FillRaster(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  RasterColour At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // The pixels whose centres lie inside (even-odd rule), set to the colour or ANDed with it.
  void FillPolygon(const std::vector<RasterPoint>& points, RasterColour colour, bool andWith = false);
  // Left and top included, right and bottom excluded, as the platform fills them.
  void FillRectangle(int left, int top, int right, int bottom, RasterColour colour, bool andWith = false);
  void FillEllipse(int left, int top, int right, int bottom, RasterColour colour, bool andWith = false);

 private:
  void Paint(int x, int y, RasterColour colour, bool andWith);

  int width_;
  int height_;
  std::vector<RasterColour> pixels_;
};

// The filled shapes of the metafile (polygons, rectangles, ellipses) in their brush colours on a
// raster of the given size: a hatched brush fills solid in its colour, a hollow brush not at all,
// raster operations and background colours are ignored, and the brush before the first selection is
// black, as those importers take them. Lines and text are left out.
FillRaster ReadEmfFills(const std::vector<std::uint8_t>& emf, int width, int height);

// The pixels that are black in `seen` and not in `shown`, without the seam of one pixel along
// whatever `shown` has black (shapes meet there at rounded corners): black where the window shows a
// colour.
std::vector<RasterPoint> BlackWhereColourShows(const FillRaster& seen, const FillRaster& shown);

}  // namespace zor::test
