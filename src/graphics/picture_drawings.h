// The names of the drawings a picture is made of, as the display list keeps them with each call:
// which lines, discs and symbols belong to which drawing, so that a number can be checked against
// what the other drawings put beside it.
#pragma once

#include <string_view>

namespace zor::gfx::drawing {

inline constexpr std::string_view kGrid = "grid";                   // grid lines, origin cross, labels
inline constexpr std::string_view kLayers = "layers";               // fills, outlines, boundary markers
inline constexpr std::string_view kLayerNumbers = "layer numbers";  // yellow discs with numbers
inline constexpr std::string_view kGroundBand = "ground band";
inline constexpr std::string_view kLoads = "loads";            // surface, area, line and element loads
inline constexpr std::string_view kWater = "water";            // water table, capillary fringe, their symbols
inline constexpr std::string_view kElements = "elements";      // outlines, edge states, displacement edges
inline constexpr std::string_view kStructures = "structures";  // anchors, piles, members
inline constexpr std::string_view kPointMarkers = "point markers";
inline constexpr std::string_view kNumbering = "numbering";  // element discs, point and edge numbers
inline constexpr std::string_view kScheme = "scheme";        // the scheme box's frame, lines and marks
inline constexpr std::string_view kSchemeNumbers = "scheme numbers";
inline constexpr std::string_view kResultText = "result text";
inline constexpr std::string_view kLegend = "legend";
inline constexpr std::string_view kForces = "forces";  // the force polygons' arrows and names
inline constexpr std::string_view kForceDiscs = "force discs";
inline constexpr std::string_view kMechanism = "mechanism";  // the elements at rest and displaced

}  // namespace zor::gfx::drawing
