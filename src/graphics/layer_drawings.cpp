// Layers, their numbers, the ground band and plain polylines.
#include "graphics/layer_drawings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_geometry.h"
#include "graphics/drawing_guards.h"
#include "graphics/drawing_styles.h"
#include "graphics/picture_drawings.h"
#include "graphics/picture_text.h"
#include "graphics/primitives.h"

namespace zor::gfx {
namespace {

constexpr Colour kGroundColour = Rgb(255, 0, 255);
constexpr Colour kLayerLineColour = Rgb(125, 100, 0);
constexpr int kBandWidth = 12;
// A layer's number stands in a disc of this diameter about its label point.
constexpr int kLabelDisc = 40;
constexpr Point kLabelNumberOffset{-3, -10};

// A layer whose polygon count does not fit its array, or whose polygon or label is not finite, is
// left out altogether.
bool LayerDrawable(const LayerRecord& layer) {
  // The count is checked before the loop reads polygonXY[1..count].
  if (!PointCountFits(layer.polygonPointCount, kMaxPolygonPoints)) return false;
  for (int i = 1; i <= layer.polygonPointCount; ++i) {
    if (!AllFinite({layer.polygonXY[i].x, layer.polygonXY[i].y})) return false;
  }
  return AllFinite({layer.labelX, layer.labelY});
}

void DrawLayerPolygon(DeviceContext& dc, const ViewRecord& view, int number, const LayerRecord& layer) {
  std::array<WorldPoint, kMaxPolygonPoints> corners;
  const int n = layer.polygonPointCount;
  // The polygon is numbered from 1 in the record and from 0 in the array DrawWorldPolygon takes.
  for (int i = 1; i <= n; ++i) corners[i - 1] = WorldPoint{layer.polygonXY[i].x, layer.polygonXY[i].y};
  DrawWorldPolygon(dc, view, corners.data(), n);
  // The marker pen is the ground magenta for layer 1 and red for the others.
  SelectPen(dc, 's', 1, number == 1 ? kGroundColour : Rgb(255, 0, 0));
  // Markers go only on the first pointCount corners (capped), and never past the polygon's own n
  // points.
  const int boundaryPoints = std::min(CountWithin(layer.pointCount, kMaxPolylinePoints), n);
  for (int i = 0; i < boundaryPoints; ++i) {
    Point pixel;
    if (!WorldToScreen(view, corners[i], pixel)) continue;
    int size = 20;
    DrawMarker(dc, 6, pixel, size);
  }
}

}  // namespace

void DrawLayers(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                const ObjectCounts& counts, const Arr1<LayerRecord, kMaxObjects>& layers) {
  // With a new space, each disc avoids only the area's edges and the discs placed before it.
  LabelSpace space(DrawingArea(view));
  DrawLayers(dc, view, options, counts, layers, space);
}

void DrawLayers(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                const ObjectCounts& counts, const Arr1<LayerRecord, kMaxObjects>& layers, LabelSpace& space) {
  DrawingScope scope(dc, drawing::kLayers);
  const int count = CountWithin(counts.layerCount, kMaxObjects);
  // Layers are filled in order 1..count, so each later layer paints over the earlier ones where
  // they meet. The numbers come in a second pass, so no layer covers a disc.
  for (int i = 1; i <= count; ++i) {
    if (!LayerDrawable(layers[i])) continue;
    SelectPen(dc, 's', 3, i == 1 ? kGroundColour : kLayerLineColour);
    // Without colouring, the polygon is filled with whatever brush the context already holds.
    if (options.layersColoured) SelectBrush(dc, 'n', LayerPaletteColour(i));
    DrawLayerPolygon(dc, view, i, layers[i]);
  }

  dc.SetDrawing(drawing::kLayerNumbers);
  SelectBrush(dc, 'n', Rgb(255, 255, 0));
  SelectPen(dc, 's', 1, kBlack);
  SelectFont(dc, 'n', 20, 'h', Rgb(255, 0, 0));
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  dc.SetTextAlign(TextAlign::kCentreTop);
  for (int i = 1; i <= count; ++i) {
    if (!LayerDrawable(layers[i])) continue;
    Point pixel;
    if (!WorldToScreen(view, {layers[i].labelX, layers[i].labelY}, pixel)) continue;
    const std::string number = TwoDigitNumber(i);
    const Font& font = dc.State().font;
    const std::optional<Point> at =
        TakeDiscNear(space, pixel, kLabelDisc / 5, 5, [&](Point c) -> std::optional<std::vector<PixelRect>> {
          const std::optional<PlacedText> text =
              PlaceLabel(dc, font, TextAlign::kCentreTop, space.Area(), c, kLabelNumberOffset, number);
          // A number that had to be moved into the area would no longer sit in its disc, so that
          // place is refused.
          if (!text || text->moved) return std::nullopt;
          const int r = kLabelDisc / 2;
          // The disc's box comes first, so with the default DiscOverLines::kYes only the disc may
          // lie over lines.
          return std::vector<PixelRect>{{c.x - r, c.y - r, c.x + r, c.y + r}, text->visible};
        });
    if (!at) continue;
    const int r = kLabelDisc / 2;
    dc.Ellipse(at->x - r, at->y - r, at->x + r, at->y + r);
    // The number is drawn at the same offset it was measured with, so it lands in the box that was
    // taken.
    dc.TextOut({at->x + kLabelNumberOffset.x, at->y + kLabelNumberOffset.y}, number);
  }
  SelectHollowBrush(dc);
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

void DrawBandAlongPolyline(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options, int n,
                           std::span<const double> x, std::span<const double> y) {
  // The magenta is for the gaps of this band's hatch only: dashed lines drawn later would get it.
  const Colour background = dc.State().backgroundColour;
  SelectPen(dc, 's', 3, kGroundColour);
  if (options.layersColoured) dc.SetBackgroundColour(kGroundColour);
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
  SelectBrush(dc, 'd', kBlack);
  // Arrays shorter than n limit the segments. With fewer than two points nothing is drawn.
  const int count = std::min({n, static_cast<int>(x.size()), static_cast<int>(y.size())});
  for (int i = 0; i + 1 < count; ++i) {
    double dx = x[i] - x[i + 1];
    double dy = y[i] - y[i + 1];
    double length = 0.0, nx = 0.0, ny = 0.0;
    ComputeLengthAndNormal(dx, dy, length, nx, ny);
    // Zero-length or non-finite segments have no usable normal and are skipped.
    if (!(length > 0.0) || !AllFinite({nx, ny})) continue;
    PixelPoint a, b;
    if (!WorldToPixelPlane(view, {x[i], y[i]}, a) || !WorldToPixelPlane(view, {x[i + 1], y[i + 1]}, b))
      continue;
    // Whole pixels as the device takes them: the band's edge truncated like its corners.
    const double ox = kBandWidth * nx;
    const double oy = kBandWidth * ny;
    // The band runs from a and b to the same points moved 12 pixels along the normal. Its offset
    // corners are truncated to whole pixels.
    const std::vector<PixelPoint> band = {
        a, {std::trunc(a.x - ox), std::trunc(a.y + oy)}, {std::trunc(b.x - ox), std::trunc(b.y + oy)}, b};
    DrawPixelPlanePolygon(dc, view, band);
  }
  // The hollow brush is put back so later polygons are not hatched.
  SelectHollowBrush(dc);
  dc.SetBackgroundColour(background);
}

}  // namespace zor::gfx
