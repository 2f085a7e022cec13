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
// label intervals and grow by them until no two labels touch; a label is left out where it cannot
// lie whole in the drawing area, where it was moved into the area onto another label, or where
// it would touch what the picture has taken for its numbers and blocks.
struct GridLabels {
  std::vector<PlacedText> x;
  std::vector<PlacedText> y;
};
GridLabels PlaceGridLabels(const DeviceContext& dc, ViewRecord& view, const LabelSpace& taken);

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
