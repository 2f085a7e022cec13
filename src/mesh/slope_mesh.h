// The generated meshes: a bearing-load or slope mechanism of n quadrilaterals in one row between
// the ground line and a quadratic failure curve from P1 to P2 with the control point P4.
//
// Points 1..n+1 lie along the ground (n+1 = P3, the inner end of the displacement edge), points
// n+2..2n+2 along the failure curve (n+2 = P1, 2n+2 = P2); the inner column edges run from the
// curve up to the ground, vertically or towards the meeting point of the curve's end normals.
#pragma once

#include <span>

#include "mesh/mesh_session.h"
#include "mesh/mesh_types.h"
#include "model/model_arrays.h"

namespace zor {

// Status of ConstructSlopeAuxPoint: done; done after P4 was moved off an end of the curve;
// the end normals are parallel (centre = midpoint of P1 and P2), without or with P4 moved;
// P4 coincides with both ends (P1 = P2), nothing placed.
inline constexpr int kCurveBuilt = 0;
inline constexpr int kCurveBuiltP4Moved = 1;
inline constexpr int kCurveBuiltParallel = 2;
inline constexpr int kCurveBuiltParallelP4Moved = 3;
inline constexpr int kCurveImpossible = -1;

// The two kinds of generated mesh; the values are their AutoTyp and ZielFlag.
enum class GeneratedMeshKind { kBearingLoad = 1, kSlope = 2 };

// Point types, shear flags, neighbour elements, element corners and edge numbers and the three
// point lists of the auxiliary-point record for a one-row mesh of elementCount elements.
// ZielFlag 2 builds the slope mesh, any other value the bearing-load mesh.
void BuildSlopeMeshTopology(int elementCount, int ZielFlag, int vflag, const MeshSessionState& session,
                            MeshPointArray& points, MeshEdgeArray& edges, ElementArray& elements,
                            AuxPointRecord& aux);

// Places the interior points of the failure curve (P1, P2 already set as points n+2 and 2n+2)
// and the centre point. A P4 on one end of the curve is moved first (written back into the
// auxiliary points); the move always ends with a P4 apart from both ends. Returns one of the
// kCurve* statuses.
int ConstructSlopeAuxPoint(int elementCount, MeshPointArray& points, AuxPointRecord& aux, int vflag);

// Places the interior ground points where their rays from the failure curve meet the ground
// line (layer 1), corrects P3 (slope mesh: onto the ground segment next to P2) and writes the
// arc positions of points 2..n+1. Returns 0, or -1 when a ray meets no ground segment (that
// point keeps its coordinates; the others are placed).
int ProjectMeshNodesToSurface(int elementCount, const AuxPointRecord& aux, MeshPointArray& points,
                              const LayerRecord& ground, int ZielFlag, int vflag);

// Builds the whole generated mesh from the auxiliary points P1..P4 and the counts the mesh
// command preset (PresetGeneratedMesh): topology, point types, coordinates of points 2..2n+2,
// the displacement edge with its prescribed direction and the auxiliary-point lists. Returns 0,
// or -1 (also in invalidGeometry) when the counts do not fit, the ground line has fewer than two
// points, P1 and P2 coincide, or a ray meets no ground segment.
int RebuildSlopeMechanismFromAuxPoints(ModelArrays& model, const MeshSessionState& session);

// Restores the point lists of a one-row generated mesh, which files do not carry.
void BuildAuxPointTopology(int elementCount, AuxPointRecord& aux, bool innerEdgesVertical);

// What the mesh commands set before the auxiliary points are picked: clears the mesh arrays
// and the results flag, sets the mesh type, the target, the auxiliary-point count and every
// count of a one-row mesh of elementCount elements. Returns -1, changing nothing, for an
// element count outside 1..104.
int PresetGeneratedMesh(ModelArrays& model, GeneratedMeshKind kind, int elementCount);

// The point of the ground line (layer 1) at the arc position of (x, y), as the mouse handlers
// place picked points; the point itself when there is no ground line.
XY MovePointOntoGround(const LayerRecord& ground, XY point);

// A new generated mesh without a window: the presets of the mesh command, P1..P3 moved onto the
// ground and P4 as given, the generation, then the outer-edge list, the point variables
// (listed, packed and unpacked), the displacement directions, element polygons, midpoints and
// centroids. Returns 0, or -1 at the first failing step (the mesh is then not usable).
int GenerateMeshFromAuxPoints(ModelArrays& model, const MeshSessionState& session, GeneratedMeshKind kind,
                              int elementCount, std::span<const XY, 4> auxPoints);

}  // namespace zor
