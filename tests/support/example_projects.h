// Generated projects for tests and for the files under examples/: soil layers, an optional water
// table, loads, anchors, piles and members, and a bearing-load or slope mesh made by the
// library's own generation or an individual mesh given point by point.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mesh/slope_mesh.h"
#include "model/model_arrays.h"
#include "support/mesh_builder.h"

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

// A grouted anchor or soil nail, per metre of depth.
struct GroutedAnchor {
  XY head;
  XY end;
  double steelForce = 0.0;     // kN/m
  double groutedLength = 0.0;  // m, at the end
  double bond = 0.0;           // kN/m per m of grouted length
};

// A pile with a constant normal force along its length and a shear force that rises from 0 at
// the head to its full value at a tenth of the length and falls back to 0 over the last tenth,
// per metre of depth.
struct Pile {
  XY head;
  XY foot;
  double normalForce = 0.0;
  double shearForce = 0.0;
};

// A structural member, its corners counter-clockwise.
struct StructuralMember {
  std::vector<XY> corners;
  double unitWeight = 24.0;
  double shearStrength = 0.0;
};

// A linear load in the subsoil between two points, given in x and y (kN/m²).
struct AreaLoad {
  XY start;
  XY end;
  XY forceStart;
  XY forceEnd;
};

// A line load at a point of the subsoil (kN/m).
struct LineLoad {
  XY at;
  XY force;
};

struct ProjectRecipe {
  std::vector<SoilLayer> layers;
  std::vector<XY> waterTable;  // empty: no water table
  std::vector<UniformSurfaceLoad> surfaceLoads;
  std::vector<AreaLoad> areaLoads;
  std::vector<LineLoad> lineLoads;
  std::vector<GroutedAnchor> anchors;
  std::vector<Pile> piles;
  std::vector<StructuralMember> members;
  double xmin = -10.0, ymin = -10.0, xmax = 10.0, ymax = 10.0;
  GeneratedMeshKind kind = GeneratedMeshKind::kSlope;
  int elementCount = 5;
  std::array<XY, 4> aux{};  // P1..P4
  bool innerEdgesVertical = false;
  // The displacement edge moves towards the soil (vn = +1, a footing, passive earth pressure) or
  // away from it (vn = -1, active earth pressure on a wall).
  bool towardsSoil = true;
  // An individual mesh (AutoTyp 0) instead of the generated one: its points, elements, edges and
  // displacement edges; its ground and rectangle are those above. ZielFlag is `zielFlag`.
  std::optional<MeshRecipe> individualMesh;
  int zielFlag = 1;
};

struct ModelRectangle {
  double xmin, ymin, xmax, ymax;
};

// The layers in the model rectangle with a generated mesh of `elementCount` elements from the
// auxiliary points P1..P4.
ProjectRecipe GeneratedRecipe(std::vector<SoilLayer> layers, ModelRectangle rectangle, GeneratedMeshKind kind,
                              int elementCount, std::array<XY, 4> aux);

// The model rectangle, the layers with their polygons, the water table with its water body, the
// loads (surface loads fitted to the ground), anchors, piles and members; no mesh. A polyline
// of two points gets its midpoint as inner point: the data file carries the inner points only.
std::unique_ptr<ModelArrays> BuildProjectGround(const ProjectRecipe& recipe);

// The model with everything above and its mesh, ready to be written or calculated; nullptr when
// the generation fails.
std::unique_ptr<ModelArrays> BuildGeneratedProject(const ProjectRecipe& recipe);

// A strip footing on clay (bearing-load mesh, ZielFlag 1).
ProjectRecipe FootingExample();

// A slope with two layers, a water table and a surface load on its crest (slope mesh, ZielFlag 2).
ProjectRecipe SlopeExample();

// The standard examples under examples/, named by the key of "Hilfe > Standard- Beispiele".
struct StandardExample {
  std::string name;  // file name without ".zor0"
  ProjectRecipe recipe;
};
std::vector<StandardExample> StandardExamples();

}  // namespace zor::test
