// Builds meshes in memory for tests: a compact description is loaded into a ModelArrays the
// way the data-file reader fills it (records and counts only; no topology, no variables).
//
//   MeshRecipe recipe;
//   recipe.ground = {{-5, 0}, {15, 0}};                 // layer 1, the ground surface
//   recipe.points = {{3, 1, 0, 0}, {3, 1, 2, 0}, ...};   // OptTyp, dependency, x, y
//   recipe.elements = {{{1, 3, 2}, {1, 2, 7}}, ...};     // corners and side edges, polygon order
//   recipe.edges = {{0, 1, 3, 1, 0}, ...};              // Rand-Typ, P1, P2, E1, E2
//   auto model = MakeModel();
//   LoadMesh(recipe, *model);
//   BuildOuterEdgeList(...);                          // then the code under test
//
// MakeRegularMesh and MakeOneRowSlopeMesh produce the numbering of the standard meshes.
#pragma once

#include <functional>
#include <vector>

#include "model/model_arrays.h"

namespace zor::test {

struct PointRecipe {
  int optTyp = 1;
  int dependency = 0;  // AbhaengigkeitsFlag: a point, or a layer for OptTyp 3
  double x = 0.0;
  double y = 0.0;
};

struct ElementRecipe {
  std::vector<int> corners;  // counter-clockwise
  std::vector<int> edges;    // edge i joins corner i and corner i + 1
};

struct EdgeRecipe {
  int type = 0;  // Rand-Typ
  int p1 = 0;
  int p2 = 0;
  int e1 = 0;
  int e2 = 0;
};

// A displacement edge with its prescribed displacement.
struct DisplacementRecipe {
  int edge = 0;
  double vn = 1.0;
  double vt = 0.0;
};

struct MeshRecipe {
  int autoTyp = 0;
  int vflag = 1;
  int columns = 0;  // Anzahl-Spalten as a file carries it
  std::vector<PointRecipe> points;
  std::vector<ElementRecipe> elements;
  std::vector<EdgeRecipe> edges;
  // Displacement edges in file order; when empty, every edge of Rand-Typ 1 or 4 in edge order
  // with vn = 1, vt = 0.
  std::vector<DisplacementRecipe> displacements;
  std::vector<XY> ground;                     // layer 1, the whole polyline from xmin to xmax
  std::vector<std::vector<XY>> deeperLayers;  // layers 2, 3, ...
  double xmin = -10.0;
  double ymin = -10.0;
  double xmax = 10.0;
  double ymax = 10.0;
};

// Fills the mesh arrays and the counts derived as the reader derives them; clears the mesh
// arrays first. Layers and model rectangle are not touched.
void LoadMeshArrays(const MeshRecipe& recipe, ModelArrays& model);

// Fills the mesh arrays, the counts derived as the reader derives them, the layers with their
// segment tables and polygons, and the model rectangle. Clears the mesh arrays first.
void LoadMesh(const MeshRecipe& recipe, ModelArrays& model);

// What loading a data file does after reading, followed by the geometry a calculation starts
// from: outer-edge list, point variables (listed and packed), displacement directions, element
// polygons, midpoints and centroids. Returns the first failing status (0 or -1).
int PrepareMesh(ModelArrays& model);

// Only the outer-edge list (BuildOuterEdgeList with the model's arrays).
int BuildTopology(ModelArrays& model);

// Topology and point types of a regular mesh of rows x columns quadrilaterals (the numbering of
// the standard meshes). place(line, position) gives the coordinates of the point on point line
// 0..rows (0 along the ground) at position 1..columns + 1 (1 the free side, columns + 1 the side
// of the displacement edges). Point types: 1 for point 1, 3 on layer 1 for the boundary but the
// inner points of the deepest line, 2 for the others. Ground and rectangle are left to the caller.
MeshRecipe MakeRegularMesh(int rows, int columns, int vflag, int autoTyp,
                           const std::function<XY(int line, int position)>& place);

// A slope mesh of one row as the generation leaves it (AutoTyp 2): P1 (point n + 2) and P2
// (point 2n + 2) on the ground at the given arc positions, the top points between them at equal
// arc steps, point 1 halfway between P1 and point 2, the inner end of the displacement edge
// (point n + 1) halfway between point n and P2, and the lower line `depth` below the top points
// at mid-span. With vflag -1, P2 lies at the smaller arc position.
MeshRecipe MakeOneRowSlopeMesh(int columns, int vflag, const std::vector<XY>& ground, double arcP1,
                               double arcP2, double depth);

// A small individual mesh (AutoTyp 0, vflag 1) under a footing on flat ground y = 0 with ground
// vertices at x = -5, 1, 3, 7, 15 (rectangle x -5..15, y -10..5):
//
//   1(0,0)  2(2,0)      4(4,0)   5(6,0)      element 1: triangle 1 3 2, edges 1 2 7
//      \  1  |    2     |  3   /              element 2: quadrilateral 2 3 6 4, edges 2 3 4 8
//        \   |          |    /                element 3: triangle 4 6 5, edges 4 5 6
//         3(2,-2) ---- 6(4,-2)
//
// Edges: 1 (1-3), 3 (3-6), 5 (6-5) rigid; 2 (3-2) and 4 (6-4) between elements; 6 (5-4) the
// displacement edge on the ground (the footing); 7 (2-1), 8 (4-2) free on the ground.
// Points: 1, 2 type 3 on layer 1; 3 type 2; 4, 5 fixed; 6 type 8 below point 4.
MeshRecipe MakeFootingMesh();

// The preset mesh of the individual-mesh wizard as a new user places it on flat ground y = 0
// (x -10..10): points 1 (-6, 0), 2 (-3, -3), 3 (-2, 0), 4 (2, -3), 5 (1, 0), 6 (4, 0); elements
// 1 2 3, 3 2 4 5 and 5 4 6; the displacement edge 6 from point 6 to point 5 (a footing 3 m wide).
// Points 1 and 3 slide on the ground, 2 and 4 are free, 6 is fixed; point 5 has the type given.
MeshRecipe MakePresetFootingMesh(int typeOfPoint5);

// The point of a polyline at an arc length (for placing test points on the ground).
XY PointAtArc(const std::vector<XY>& polyline, double arc);

}  // namespace zor::test
