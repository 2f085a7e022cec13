// The survey grid with its origin cross and coordinate labels.
#pragma once

#include <string>
#include <vector>

#include "graphics/device_context.h"
#include "graphics/label_placement.h"
#include "graphics/plot_view.h"

namespace zor::gfx {

// The coordinate labels of a view where they are drawn: x values on every k-th grid column of
// every m-th row, y values one column or more to the right of them. k and m start at the view's
// label intervals and grow by them until no two labels touch. A label that would touch what the
// picture has taken (its texts, lines, arrows, discs, symbols, bands and blocks) moves along its
// grid line to the nearest free line across it, at most half way to the next planned label; it is left out
// where there is none, where it cannot lie whole in the drawing area, or where it was moved into
// the area onto something taken.
struct GridLabels {
  std::vector<PlacedText> x;
  std::vector<PlacedText> y;
};
GridLabels PlaceGridLabels(const DeviceContext& dc, ViewRecord& view, const LabelSpace& taken);

// Takes the strokes of the origin cross: numbers keep clear of it as of any line.
void TakeOriginCross(LabelSpace& space, const ViewRecord& view);

// Grey grid over the grid rectangle, red origin cross, red x labels (15 px, horizontal) and blue
// y labels (13 px, running upwards) as placed; lays out the grid first when it has no intervals or
// two or fewer of them. Leaves copy-pen, centre-top and an opaque background.
void DrawGridAndAxes(DeviceContext& dc, ViewRecord& view, const GridLabels& labels);
// The same with the labels placed in an otherwise empty drawing area.
void DrawGridAndAxes(DeviceContext& dc, ViewRecord& view);

// A coordinate label: one decimal right-aligned in ten characters, leading blanks kept;
// ten asterisks when the value does not fit.
std::string GridLabelText(double value);

}  // namespace zor::gfx
