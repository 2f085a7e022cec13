// The failure mechanism at rest and displaced: the static picture of the kinematics view and the
// frames of its animation.
#pragma once

#include "graphics/device_context.h"
#include "graphics/plot_view.h"
#include "graphics/view_options.h"
#include "model/model_arrays.h"

namespace zor::gfx {

// Frames per run of the animation and the time each is shown.
inline constexpr int kAnimationFrames = 100;
inline constexpr int kAnimationFrameMilliseconds = 40;

// The hatched band under the ground surface (the polyline of layer 1).
void DrawGroundBand(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                    const ModelArrays& model);

// Every displacement edge of the mesh at rest (DrawDisplacementEdge).
void DrawDisplacementEdges(DeviceContext& dc, const ViewRecord& view, const ModelArrays& model);

// The polygon of one element moved by t times its velocity, closed, with the current pen.
void DrawElementRing(DeviceContext& dc, const ViewRecord& view, const ElementRecord& element, double t);
// Every element's polygon moved by t times its velocity, closed, with the current pen.
void DrawDisplacedElements(DeviceContext& dc, const ViewRecord& view, const ModelArrays& model, double t);

// The driving bodies of all displacement edges moved by t times their prescribed velocity: the
// block and its arrows as at rest, with the current pen and brush.
void DrawDisplacedDisplacementEdges(DeviceContext& dc, const ViewRecord& view, const ModelArrays& model,
                                    double t);

// The static picture: ground band, displacement edges and (with the survey grid) the grid, the
// elements at rest dashed blue, then the driving bodies and the elements displaced by `scale`.
void DrawMechanismResult(DeviceContext& dc, ViewRecord& view, const ViewOptions& options,
                         const ModelArrays& model, double scale);

// One frame of the animation on a blank picture: ground band, displacement edges at rest, and the
// driving bodies and elements displaced by t in dark red.
void DrawKinematicsFrame(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                         const ModelArrays& model, double t);

}  // namespace zor::gfx
