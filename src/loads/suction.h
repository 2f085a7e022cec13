// Capillary suction on the kinematic edges and the weight of the water held in the partially
// saturated zone.
#pragma once

#include <span>

#include "model/model_arrays.h"

namespace zor {

// How the edges are measured against the zone: by the water table's own shape (flat when its
// end heights are equal), or always by one of the two procedures.
enum class SuctionProcedure { kByWaterTable, kHorizontal, kGeneral };

// In every evaluation with an active zone, after the element weights: adds the water held in
// the zone's bands to the weights of the elements reaching into it, stores the zone heights
// at every mesh point, and sets SU, SUx, SUy of the kinematic edges (SU along the edge's right
// normal dirX, dirY, which the evaluation must have set with Randlaenge). Nothing is computed
// for a zone that is inactive or not in effect (SU := 0, weights unchanged). status 0, or -1
// when an element cannot be clipped with a band (its weight then misses that band).
// countsAgain and settings are not read.
void ComputePartialSaturationForces(const ObjectCounts& counts, const MeshSizes& sizes,
                                    Arr1<ElementRecord, kMaxElements>& elements,
                                    Arr1<MeshPointRecord, kMaxPointSlots>& points,
                                    Arr1<MeshEdgeRecord, kMaxEdges>& edges, const GroundWaterRecord& water,
                                    const CapillaryRecord& capillary, const ObjectCounts& countsAgain,
                                    const Arr1<LayerRecord, kMaxObjects>& layers,
                                    const ProjectSettingsRecord& settings, int& status,
                                    SuctionProcedure procedure = SuctionProcedure::kByWaterTable);

// The point where the edge A -> B crosses a zone line (points 1..n), h_A and h_B being the
// ends' heights above the water table and `height` the line's. When the crossing test finds no
// crossing strictly inside the edge, the point where h interpolates linearly to `height`,
// clamped to the edge.
void FindZoneLineCrossing(double xa, double ya, double ha, double xb, double yb, double hb, double height,
                          int n, std::span<const double> xs, std::span<const double> ys, double& x,
                          double& y);

}  // namespace zor
