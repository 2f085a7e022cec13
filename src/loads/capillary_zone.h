// The partially saturated zone above the water table: soil constants of the two suction
// formulas, the fringe top and saturation lines, the two band polygons, and the point of a
// polyline at a given abscissa.
#pragma once

#include <span>

#include "mesh/polyline.h"
#include "model/model_arrays.h"

namespace zor {

// A capillary rise at or below this height leaves no room for a zone.
inline constexpr double kSmallestCapillaryHeight = 1e-8;

// The vertical distance by which the capillary rise hk fits under the top line of `layer`
// above the water table: hk itself, or less where the layer line comes closer. A water table
// with equal end heights is taken as flat at its first point.
double LimitCapillaryHeight(const GroundWaterRecord& water, int n, const LayerRecord& layer, double hk);

// Degree of saturation S(h) = b + a h of the partially saturated band, never below 0.
double SaturationAt(const CapillaryRecord& capillary, double h);

// Antiderivative of gamma_w h S(h)^alpha (the suction integrand after Vanapalli).
double SuctionAntiderivative(const CapillaryRecord& capillary, double h);

// The integral of gamma_w h S(h)^alpha from h1 to h2, accurate also where the antiderivative's
// difference cancels (a moist unit weight close to the saturated one).
double SuctionIntegral(const CapillaryRecord& capillary, double h1, double h2);

// Builds the zone from the water table, the layers and the capillary values. Switches the zone
// off (aktiv_flag false) when hk < 1e-8 or the water table is inactive; marks it not in effect
// (suctionInEffect false) when the water table has a vertical step, the zone does not fit its
// layer or no capillary height is left under the layer top. With aktiv_flag set it makes the
// unit weights, alpha and hA/hk consistent and limits hk to the layer, writing the changed
// values back into the layer, the water table and the capillary record.
void ComputePartialSaturationZone(ObjectCounts& counts, GroundWaterRecord& water, CapillaryRecord& capillary,
                                  Arr1<LayerRecord, kMaxObjects>& layers);

}  // namespace zor
