// The geometry picture of the plot window: layers, water, loads, structures, the mechanism's
// elements, edges, points and numbers, scheme box, result text and legend, in a fixed order so
// that later drawings lie on top of earlier ones. Each step is its own routine as well.
#pragma once

#include <vector>

#include "graphics/device_context.h"
#include "graphics/grid_and_axes.h"
#include "graphics/label_placement.h"
#include "graphics/plot_view.h"
#include "graphics/result_text.h"
#include "graphics/scheme_box.h"
#include "graphics/view_options.h"
#include "model/model_arrays.h"

namespace zor::gfx {

// Where the picture draws its three blocks, which never touch: the result text first, as it
// carries the answer, inside the drawing area and drawn smaller where it does not fit; then the
// legend and then the scheme box, each at its anchor where that is free, else moved the least into
// the area and away from the blocks before it, drawn smaller where it must, or left out whole
// where even its smallest readable size finds no room.
struct TextBlocks {
  TextBlock resultText;    // no lines: not drawn
  TextBlock legend;        // no lines: not drawn
  SchemePlacement scheme;  // cellSize 0: no scheme box
};
TextBlocks PlaceTextBlocks(const DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                           const ModelArrays& model, int cellSize);
// A block as drawn: its number (1 the result text, 2 the legend, 3 the scheme box, as its anchor's),
// its drawn anchor and the pixels it takes.
struct DrawnBlock {
  int number = 0;
  Point anchor;
  PixelRect extent;
};
// The blocks drawn, in their order; a block left out is not among them.
std::vector<DrawnBlock> DrawnTextBlocks(const DeviceContext& dc, const ModelArrays& model,
                                        const TextBlocks& blocks);

// Where the picture's blocks and labels stand. The blocks are drawn last, over everything, the
// result text last of all; the layer numbers and the numbering are drawn over the grid. So the
// blocks are placed first; the layer numbers give way to them and to every line, symbol, disc and
// band drawn after the layers; the numbering to all of that, to the layer numbers and to the
// layers' own lines and markers; the grid labels to everything of the picture.
struct GeometryLayout {
  TextBlocks blocks;
  LabelSpace layerRoom;  // the blocks and what is drawn after the layers, taken
  LabelSpace numbers;    // that, the layer numbers and the layers' lines and markers, taken
  GridLabels grid;
};
GeometryLayout LayOutGeometryPicture(const DeviceContext& dc, ViewRecord& view, const ViewOptions& options,
                                     const ModelArrays& model, int cellSize);

// The whole picture; clears drawingToMetafile first. cellSize: the scheme box's cells in pixels.
void DrawGeometryPicture(DeviceContext& dc, ViewRecord& view, const ViewOptions& options, ModelArrays& model,
                         int cellSize);

// ---- Its steps ----

// The water table: a thick line round a water body filled light cyan through which the picture
// below shows (active and coloured), else a dashed line; its points and the water symbol at the
// last entered point.
void DrawWaterTable(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                    const ModelArrays& model);
// The water table's points and the water symbol at its last entered point.
void DrawWaterTableMarks(DeviceContext& dc, const ViewRecord& view, const ModelArrays& model);
// The green line of the capillary fringe with its symbol at the last entered point.
void DrawCapillaryFringe(DeviceContext& dc, const ViewRecord& view, const ModelArrays& model);
// The capillary fringe's symbol at its last entered point.
void DrawCapillaryFringeMark(DeviceContext& dc, const ViewRecord& view, const ModelArrays& model);
// The elements' outlines, thick black; an element with its own unit weight filled light blue
// when the layers are coloured.
void DrawElementOutlines(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                         const ModelArrays& model);
// Thin 30-pixel arrows onto the centroids of elements with a single load.
void DrawElementLoadArrows(DeviceContext& dc, const ViewRecord& view, const ModelArrays& model);
// White block arrows of the flank forces, 15 pixels below the centroids.
void DrawFlankForceArrows(DeviceContext& dc, const ViewRecord& view, const ModelArrays& model);
// Yellow 20-pixel block arrows onto the centroids of elements with a single load.
void DrawElementLoadBlockArrows(DeviceContext& dc, const ViewRecord& view, const ModelArrays& model);
// Edges with their own shear strength (green) or under tension (dashed red), then the
// displacement edges.
void DrawEdgeStates(DeviceContext& dc, const ViewRecord& view, const ModelArrays& model);
// The mesh points' markers by their type.
void DrawPointMarkers(DeviceContext& dc, const ViewRecord& view, const ModelArrays& model);
// Element numbers in circles, point numbers in red, edge numbers in magenta. A number that would
// touch what the space holds (a line running through its place, a marker, a disc, another number)
// stands beside its place, or is left out where no place near is free; an element's circle goes
// with its number.
void DrawNumbering(DeviceContext& dc, const ViewRecord& view, const ModelArrays& model, LabelSpace& space);
// The same in an otherwise empty drawing area.
void DrawNumbering(DeviceContext& dc, const ViewRecord& view, const ModelArrays& model);

}  // namespace zor::gfx
