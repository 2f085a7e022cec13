// Extents of the scheme box and the layer legend, and the default anchors of the text blocks.
#include "analysis/text_anchors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "datafile/number_format.h"
#include "platform/string_table.h"

namespace zor {
namespace {

// The caption's font height, with which SchemeBoxExtent measures the caption's width.
constexpr int kSchemeCaptionHeight = 25;
// Beside the outer nodes: the walls (up to 12 pixels) and the auxiliary points' labels, two
// characters wide.
constexpr int kSideRoom = kSchemeAuxLabelOffset + 10;

// Truncates toward zero, so -2.7 gives -2 and 2.7 gives 2.
int Trunc(double value) {
  return static_cast<int>(std::trunc(value));
}

// Keeps the box's size and moves its top-left corner to (x, y).
PixelRect At(const PixelRect& box, int x, int y) {
  return {x, y, x + box.Width(), y + box.Height()};
}

// The legend beside, above or below the scheme box, in this order of preference; the first place
// inside the area that keeps the gap.
std::optional<PixelRect> LegendBesideScheme(const PixelRect& legend, const PixelRect& scheme,
                                            const PixelRect& area) {
  // Left and right keep the legend's top, above and below keep its left; each place lies
  // kTextBlockGap from the scheme box.
  const std::array<PixelRect, 4> places = {
      At(legend, scheme.left - kTextBlockGap - legend.Width(), legend.top),
      At(legend, scheme.right + kTextBlockGap, legend.top),
      At(legend, legend.left, scheme.top - kTextBlockGap - legend.Height()),
      At(legend, legend.left, scheme.bottom + kTextBlockGap),
  };
  for (const PixelRect& place : places) {
    // The first place that fits wins; when none fits, the caller keeps the legend where it was.
    if (Encloses(area, place) && !Near(place, scheme, kTextBlockGap)) return place;
  }
  return std::nullopt;
}

}  // namespace

std::string LayerLegendLine(int k, const LayerRecord& layer) {
  std::string line = FormatInteger(k, 2) + " ";
  for (double value : {layer.gamma_f, layer.gamma_r, layer.phi}) line += FormatFixed(value, 6, 2) + " ";
  for (double value : {layer.c, layer.cgrad}) line += FormatFixed(value, 8, 2) + " ";
  return line;
}

std::vector<std::string> LayerLegendLines(int layerCount, const Arr1<LayerRecord, kMaxObjects>& layers) {
  // Two heading lines come from the string table; the count is clamped to 0..kMaxObjects, so a
  // negative count gives only the headings and a large one stays within layers.
  std::vector<std::string> lines = {LoadString(kTextLegendTitle), LoadString(kTextLegendColumns)};
  for (int k = 1; k <= std::clamp(layerCount, 0, kMaxObjects); ++k)
    lines.push_back(LayerLegendLine(k, layers[k]));
  return lines;
}

PixelRect NominalLegendExtent(int x, int y, const std::vector<std::string>& lines) {
  int width = 0;
  for (const std::string& line : lines) {
    // Trailing blanks are not measured; an empty or all-blank line gives npos, npos + 1 wraps to
    // 0, and the width is 0.
    const std::size_t end = line.find_last_not_of(' ');
    width = std::max(width, NominalTextWidth(kLegendFontHeight, std::string_view(line).substr(0, end + 1)));
  }
  const int count = static_cast<int>(lines.size());
  // Three lines give 25 * 2 + 15 = 65 pixels; no lines give 0.
  const int height = count > 0 ? kLegendLineSpacing * (count - 1) + kLegendFontHeight : 0;
  const int side = TextHaloSideReach(kLegendFontHeight);
  // The halo widens the box by its side reach on the left and right and by kTextHaloRadius at the
  // top and bottom.
  return {x - side, y - kTextHaloRadius, x + width + side, y + height + kTextHaloRadius};
}

bool IsRegularSchemeMesh(const MeshSizes& sizes) {
  const int m = sizes.flexEdgeCountCopy;
  const int n = sizes.columnCountCopy;
  // The counts are bounded before they are multiplied; 2 rows by 3 columns need 6 elements, 12
  // points and 17 edges.
  if (m < 1 || n < 1 || m > kMaxDisplacementEdges || n > kMaxElements) return false;
  if (sizes.elementCount > kMaxElements || sizes.pointCount > kMaxPointSlots || sizes.edgeCount > kMaxEdges) {
    return false;
  }
  return sizes.elementCount == m * n && sizes.pointCount == (m + 1) * (n + 1) &&
         sizes.pointCount + sizes.elementCount - 1 == sizes.edgeCount;
}

int SchemeCellSizeFor(int areaRight) {
  // An area whose right edge lies at 800 gives cells of 20 pixels.
  return Trunc(0.025 * areaRight);
}

PixelRect SchemeBoxExtent(int x, int y, int cellSize, int rows, int columns) {
  // Beside the grid at least kSideRoom, above it at least the caption rise plus margin, to the
  // right at least the caption's width; below it one cell past the last row.
  const int side = std::max(cellSize, kSideRoom);
  const int caption = NominalTextWidth(kSchemeCaptionHeight, LoadString(kTextSchemeCaption));
  return {x - side, y - std::max(cellSize, kSchemeCaptionRise + kSchemeFrameMargin),
          std::max(x + columns * cellSize + side, x + caption + kSchemeFrameMargin),
          y + (rows + 1) * cellSize};
}

SchemePlacement PlaceSchemeBox(const PixelRect& area, int x, int y, int cellSize, int rows, int columns,
                               std::span<const PixelRect> taken) {
  // The cells shrink one pixel at a time until ShiftToFreePlace finds a shift; the first size that
  // fits is returned with the shifted anchor.
  for (int s = cellSize; s >= 1; --s) {
    const std::optional<PixelShift> inside =
        ShiftToFreePlace(SchemeBoxExtent(x, y, s, rows, columns), area, taken, kTextBlockGap);
    if (inside) return {x + inside->dx, y + inside->dy, s};
  }
  return {x, y, 0};
}

TextAnchors DefaultTextAnchors(const ModelArrays& model, const PixelRect& area) {
  // The percentages below are taken of the area's right and bottom coordinates, not of its width
  // and height.
  const double w = area.right;
  const double h = area.bottom;
  TextAnchors anchors;
  // An 800 by 600 area puts the result text at (88, 66).
  anchors.x[1] = Trunc(0.11 * w);
  anchors.y[1] = Trunc(0.11 * h);

  // The scheme box at the bottom right, clear of the area's edges by 8 % of its width and 5 % of
  // its height.
  std::optional<PixelRect> scheme;
  const MeshSizes& sizes = model.meshSizes;
  if (IsRegularSchemeMesh(sizes)) {
    const int rows = sizes.flexEdgeCountCopy;
    const int columns = sizes.columnCountCopy;
    const int cellSize = SchemeCellSizeFor(area.right);
    // The box at the origin gives its reach right and down from its anchor; subtracting that reach
    // puts its right and bottom edges at the target margins.
    const PixelRect fromOrigin = SchemeBoxExtent(0, 0, cellSize, rows, columns);
    const SchemePlacement placed =
        PlaceSchemeBox(area, area.right - Trunc(0.08 * w) - fromOrigin.right,
                       Trunc(0.95 * h) - fromOrigin.bottom, cellSize, rows, columns);
    anchors.x[3] = placed.x;
    anchors.y[3] = placed.y;
    // With cellSize 0 the box is not drawn, so no scheme extent is kept and the legend does not
    // avoid it.
    if (placed.cellSize > 0) scheme = SchemeBoxExtent(placed.x, placed.y, placed.cellSize, rows, columns);
  } else {
    // An irregular mesh gets a fixed anchor 50 pixels in from the right and the 95 % line, and no
    // scheme extent.
    anchors.x[3] = Trunc(w - 50.0);
    anchors.y[3] = Trunc(0.95 * h - 50.0);
  }

  // The legend at the middle of the bottom; a legend larger than the area is drawn smaller, at
  // most the area's size.
  const int layers = model.objectCounts.layerCount;
  // The legend's anchor rises 20 pixels per layer plus 60 above the 95 % line; h = 600 with 3
  // layers gives 570 - 120 = 450.
  const PixelRect full = NominalLegendExtent(Trunc(0.5 * w), Trunc(0.95 * h - (20 * layers + 60)),
                                             LayerLegendLines(layers, model.layers));
  PixelRect legend{full.left, full.top, full.left + std::min(full.Width(), area.Width()),
                   full.top + std::min(full.Height(), area.Height())};
  // When ShiftInside finds no shift, the legend keeps its place.
  if (const std::optional<PixelShift> inside = ShiftInside(legend, area)) legend = Shifted(legend, *inside);
  if (scheme && Near(legend, *scheme, kTextBlockGap)) {
    if (const std::optional<PixelRect> beside = LegendBesideScheme(legend, *scheme, area)) legend = *beside;
  }
  // The anchor is the text's start: the legend box minus the halo that NominalLegendExtent added.
  anchors.x[2] = legend.left + TextHaloSideReach(kLegendFontHeight);
  anchors.y[2] = legend.top + kTextHaloRadius;
  return anchors;
}

}  // namespace zor
