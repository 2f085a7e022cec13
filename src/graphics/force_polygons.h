// Force polygons ("Krafteck"): the forces on each rigid element drawn tip to tail in kN, for the
// whole mechanism as one connected diagram or for one element with its closing edge forces split
// into water, normal, friction and cohesion parts. Each picture is walked twice: once to find its
// box (which becomes the view), once to draw it.
#pragma once

#include <string_view>

#include "graphics/device_context.h"
#include "graphics/label_placement.h"
#include "graphics/plot_view.h"
#include "graphics/view_options.h"
#include "model/model_arrays.h"

namespace zor::gfx {

enum class ForcePicture { kMechanism, kElement };
// The computing pass draws nothing and collects the box; the drawing pass draws.
enum class ForcePass { kCompute, kDraw };

// String ids of the labels: the element's ("El") and the prefixes of the forces.
inline constexpr int kTextElementLabel = 5920;    // "El"
inline constexpr int kTextWeight = 5921;          // "G"
inline constexpr int kTextEdgeForce = 5922;       // "S"
inline constexpr int kTextSurfaceLoad = 5923;     // "O"
inline constexpr int kTextAreaLoad = 5924;        // "F"
inline constexpr int kTextLineLoad = 5925;        // "L"
inline constexpr int kTextElementLoad = 5926;     // "E"
inline constexpr int kTextAnchors = 5927;         // "A"
inline constexpr int kTextPiles = 5928;           // "P"
inline constexpr int kTextMembers = 5929;         // "B"
inline constexpr int kTextFlankForce = 5930;      // "3D"
inline constexpr int kTextWaterForce = 5931;      // "W"
inline constexpr int kTextNormalForce = 5932;     // "N'"
inline constexpr int kTextFrictionForce = 5933;   // "R"
inline constexpr int kTextCohesionForce = 5934;   // "C"
inline constexpr int kTextFrictionNormal = 5935;  // "Q"

// ---- Pieces ----

// Grows a box about its centre by 10 % and rounds each of its four values away from zero to a
// simple number (mantissa 1, 1.2, 1.5, 2, 2.5, 3 .. 10). A side of zero width stays of zero width.
void RoundUpToNiceValue(WorldPoint& boxMin, WorldPoint& boxMax);
// One value as RoundUpToNiceValue rounds it: sign(v) times the next simple magnitude.
double NiceValue(double v);

// Two 10-pixel strokes at P2 back along P1-P2, 15 degrees either side; nothing when the points
// coincide, cannot be mapped or lie less than 10 pixels apart. True when drawn.
bool DrawArrowHead(DeviceContext& dc, const ViewRecord& view, WorldPoint p1, WorldPoint p2);

// The label (prefix and number, "G5", "3D7") centred 7 pixels above the midpoint of P1-P2, in the
// current font and text colour; nothing when the arrow is shorter than 40 pixels (|dx| + |dy|).
// A label that would leave the drawing area is moved into it, or left out where it cannot lie
// there whole. True when drawn.
bool LabelVectorAtMidpoint(DeviceContext& dc, const ViewRecord& view, WorldPoint p1, WorldPoint p2,
                           int number, std::string_view prefix);
// The same in the pixels a picture's labels share: also left out where it would touch a label
// drawn before it.
bool LabelVectorAtMidpoint(DeviceContext& dc, const ViewRecord& view, WorldPoint p1, WorldPoint p2,
                           int number, std::string_view prefix, LabelSpace& space);

// One closing edge force of the single-element picture: the edge force S from chainStart to
// chainEnd, then its parts W, N', R, C (and Q = N' + R when C is drawn) from chainStart on. The
// computing pass only grows the box by all their points.
void DrawJointForceVectors(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                           ForcePass pass, WorldPoint chainStart, WorldPoint chainEnd, int edgeNumber,
                           const MeshEdgeRecord& edge, WorldPoint& boxMin, WorldPoint& boxMax);

// ---- Pictures ----

// Element k's chain: weight, known edge forces, loads, its own two edges. The computing pass grows
// the element's box (and in the mechanism picture records the arrows of its own edges); the
// single-element computing pass starts from the origin and rounds the box. The drawing pass of
// the single-element picture draws the survey grid first, with the option on. The element's disc
// keeps clear of the diagram's lines and of the other discs, drawn smaller where it must (never
// below the height of its number's font) or left out with its number; the forces' names give way
// to the discs and to each other; the grid labels to all of it.
void DrawForcePolygon(DeviceContext& dc, ViewRecord& view, const ViewOptions& options, ForcePicture picture,
                      ForcePass pass, ModelArrays& model, int k);

// The mechanism: every element's chain in ascending order, each starting where an earlier element
// drew the edge force they share; the last element's box holds the whole diagram. The drawing
// pass draws the survey grid just before the last chain; labels and discs as for one element.
void DrawForcePolygonAll(DeviceContext& dc, ViewRecord& view, const ViewOptions& options, ForcePass pass,
                         ModelArrays& model);

// The computing passes: the rounded box (xmin, ymin, xmax, ymax in kN) of the mechanism, or of
// element k (whose chain then starts at the origin). False when there is no such element.
bool ComputeMechanismForcePolygonBox(ModelArrays& model, double box[4]);
bool ComputeElementForcePolygonBox(ModelArrays& model, int k, double box[4]);

// The computing pass of the picture (the mechanism, or element k) and the view fitted to its box,
// as the force-polygon commands show it. False when there is no such element; the view stays as
// it was also when the box has no extent.
bool FitViewToForcePolygon(ModelArrays& model, ForcePicture picture, int k, ViewRecord& view);

// Fits the view to a force-polygon box: grid interval width / 20 when the box is wider than high
// (a box of zero height counts as square), else height / 20; then grid and scale. When the scale
// cannot be set up (a box of zero width or height) the view stays as it was and the result is false.
bool FitViewToForcePolygonBox(ViewRecord& view, const double box[4]);

}  // namespace zor::gfx
