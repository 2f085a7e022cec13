// The plot window's painter: the whole picture of the plot area drawn into any device context
// (window, image, metafile, printer), by what the view mode asks for.
#pragma once

#include <optional>

#include "graphics/device_context.h"
#include "graphics/plot_view.h"
#include "graphics/view_options.h"
#include "model/model_arrays.h"

namespace zor::gfx {

// What the painter draws (ViewMode).
inline constexpr int kViewModeNothing = 0;
inline constexpr int kViewModeGeometry = 1;
inline constexpr int kViewModeKinematics = 4207;
inline constexpr int kViewModeForcePolygon = 4208;
inline constexpr int kViewModeElementForcePolygon = 4209;

// What the commands chose to show besides the model.
struct PlotContent {
  int viewMode = kViewModeNothing;
  int forcePolygonElement = 0;   // view 4209: drawn only when it names an element
  double kinematicsScale = 1.0;  // view 4207: the displacement scale of the static picture
  // View 4207 while the animation runs: the displacement of the frame on show.
  std::optional<double> animationFrame;
};

// The model rectangle (xmin, ymin)..(xmax, ymax) of the settings in a drawing area of the given
// size at (0, 0), with its grid and scale: what the window shows after a calculation.
ViewRecord ModelRectangleView(const ProjectSettingsRecord& settings, int width, int height);

// The scheme box's cell size: 2.5 % of the drawing area's right edge, in whole pixels.
int SchemeCellSize(const ViewRecord& view);

// Nothing without a layer; else the geometry (1), the mechanism (4207: the static picture, or
// the animation's frame), the mechanism's force polygon (4208) or one element's (4209), the force
// polygons only once their view is set up (forcePolygonReady). Any other mode draws nothing.
void PaintPlotWindow(DeviceContext& dc, ViewRecord& view, const ViewOptions& options,
                     const PlotContent& content, ModelArrays& model);

}  // namespace zor::gfx
