// Generated projects for tests and for the files under examples/: soil layers, an optional water
// table, and a bearing-load or slope mesh made by the library's own generation.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "mesh/slope_mesh.h"
#include "model/model_arrays.h"

namespace zor::test {

struct SoilLayer {
  std::vector<XY> top;  // from xmin to xmax; layer 1 is the ground surface
  double gammaMoist = 18.0;
  double gammaSaturated = 20.0;
  double phi = 30.0;
  double c = 0.0;
};

// A uniform normal stress q on the ground between two points.
struct UniformSurfaceLoad {
  XY start;
  XY end;
  double q = 0.0;
};

struct ProjectSpec {
  std::vector<SoilLayer> layers;
  std::vector<XY> waterTable;  // empty: no water table
  std::vector<UniformSurfaceLoad> surfaceLoads;
  double xmin = -10.0, ymin = -10.0, xmax = 10.0, ymax = 10.0;
  GeneratedMeshKind kind = GeneratedMeshKind::kSlope;
  int elementCount = 5;
  std::array<XY, 4> aux{};  // P1..P4
  bool innerEdgesVertical = false;
};

// The model rectangle, the layers with their polygons, the water table with its water body and
// the surface loads fitted to the ground; no mesh.
std::unique_ptr<ModelArrays> BuildProjectGround(const ProjectSpec& spec);

// The model with layers, water table and generated mesh, ready to be written or calculated;
// nullptr when the generation fails.
std::unique_ptr<ModelArrays> BuildGeneratedProject(const ProjectSpec& spec);

// A strip footing on clay (bearing-load mesh, ZielFlag 1).
ProjectSpec FootingExample();

// A slope with two layers, a water table and a surface load on its crest (slope mesh, ZielFlag 2).
ProjectSpec SlopeExample();

}  // namespace zor::test
