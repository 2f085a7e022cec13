// The slope example with every kind of object placed exactly on layer lines, water-table
// vertices and mesh points: evaluating a geometry twice gives the same bits, and moving any
// point by 1e-9 moves the element geometry, the loads and the target by as little.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/evaluation.h"
#include "contact_model.h"
#include "loads/anchors.h"
#include "loads/area_line_loads.h"
#include "loads/members.h"
#include "mesh/polyline.h"
#include "support/test_platform.h"

namespace zor {
namespace {

// Calls visit(name, x, y) for the 21 arrays of the models x and y in their canonical order.
template <typename X, typename Y, typename Visit>
void ForEachModelArray(X& x, Y& y, Visit visit) {
  visit("projectSettings", x.projectSettings, y.projectSettings);
  visit("objectCounts", x.objectCounts, y.objectCounts);
  visit("meshSizes", x.meshSizes, y.meshSizes);
  visit("elements", x.elements, y.elements);
  visit("meshPoints", x.meshPoints, y.meshPoints);
  visit("meshEdges", x.meshEdges, y.meshEdges);
  visit("meshEditRequest", x.meshEditRequest, y.meshEditRequest);
  visit("displacementEdges", x.displacementEdges, y.displacementEdges);
  visit("outerEdges", x.outerEdges, y.outerEdges);
  visit("anchors", x.anchors, y.anchors);
  visit("piles", x.piles, y.piles);
  visit("layers", x.layers, y.layers);
  visit("auxPoints", x.auxPoints, y.auxPoints);
  visit("surfaceLoads", x.surfaceLoads, y.surfaceLoads);
  visit("groundWater", x.groundWater, y.groundWater);
  visit("capillary", x.capillary, y.capillary);
  visit("members", x.members, y.members);
  visit("areaLoads", x.areaLoads, y.areaLoads);
  visit("lineLoads", x.lineLoads, y.lineLoads);
  visit("optimisation", x.optimisation, y.optimisation);
  visit("forcePolygons", x.forcePolygons, y.forcePolygons);
}

// The bytes of a record, padding included: all of them, or those behind the project settings'
// file names, which are strings.
template <typename T>
std::span<const char> PlainBytes(const T& r) {
  return {reinterpret_cast<const char*>(&r), sizeof(T)};
}
std::span<const char> PlainBytes(const ProjectSettingsRecord& r) {
  const char* begin = reinterpret_cast<const char*>(&r.isProjectFile);
  return {begin, static_cast<std::size_t>(reinterpret_cast<const char*>(&r + 1) - begin)};
}

// A copy of the model equal to it in every byte, the padding inside its records included.
std::unique_ptr<ModelArrays> ByteCopy(const ModelArrays& m) {
  auto copy = std::make_unique<ModelArrays>(m);
  ForEachModelArray(*copy, m, [](const char*, auto& to, const auto& from) {
    const std::span<const char> bytes = PlainBytes(from);
    std::memcpy(const_cast<char*>(PlainBytes(to).data()), bytes.data(), bytes.size());
  });
  return copy;
}

// "name" of every record and "name[index]" of every array entry whose bytes differ in a and b.
// An evaluation writes no file name.
std::vector<std::string> DifferingRecords(const ModelArrays& a, const ModelArrays& b) {
  std::vector<std::string> names;
  const auto differ = [](const auto& x, const auto& y) {
    return std::memcmp(PlainBytes(x).data(), PlainBytes(y).data(), PlainBytes(x).size()) != 0;
  };
  ForEachModelArray(a, b, [&](const char* name, const auto& x, const auto& y) {
    if constexpr (requires {
                    x.size();
                    x[0];
                  }) {
      for (std::size_t i = 0; i < x.size(); ++i) {
        if (differ(x[i], y[i])) names.push_back(std::string(name) + "[" + std::to_string(i) + "]");
      }
    } else if (differ(x, y)) {
      names.push_back(name);
    }
  });
  return names;
}

TEST(ExactContacts, EvaluatingTheSameGeometryTwiceGivesTheSameBits) {
  test::TestPlatform platform;
  AnalysisContext context;
  auto model = test::ContactModel(context);
  model->optimisation.evaluationCount = 2;
  // The first evaluation and the second, and the second and the third.
  for (int evaluation = 2; evaluation <= 3; ++evaluation) {
    SCOPED_TRACE(evaluation);
    const auto previous = ByteCopy(*model);
    EvaluateMechanism(*model, context);
    ASSERT_FALSE(model->optimisation.invalidGeometry);
    EXPECT_EQ(DifferingRecords(*previous, *model), std::vector<std::string>{});
  }
  EXPECT_TRUE(platform.MessageIds().empty());
}

// What the element geometry and loads and the target give for the current geometry.
std::vector<double> Outputs(const ModelArrays& m) {
  std::vector<double> out = {m.optimisation.targetValue, m.optimisation.tensionPenalty};
  for (int k = 1; k <= m.meshSizes.elementCount; ++k) {
    const ElementRecord& e = m.elements[k];
    for (double v : {e.Flaeche, e.weightG, e.OLast_x, e.OLast_y, e.Fl_x, e.Fl_y, e.L1_x, e.L1_y, e.anchorSumX,
                     e.anchorSumY, e.pileForceX, e.pileForceY, e.BT_x, e.BT_y}) {
      out.push_back(v);
    }
  }
  for (int k = 1; k <= m.meshSizes.kinematicEdgeCount; ++k) {
    const MeshEdgeRecord& e = m.meshEdges[k];
    for (double v : {e.tanPhi, e.c, e.admissibleTension, e.U, e.Ux, e.Uy, e.SU, e.SUx, e.SUy})
      out.push_back(v);
  }
  return out;
}

// Moves mesh point p by (dx, dy). Above the ground a point fails the evaluation's ground-line
// check, so a point on the ground moves along it by dx and down into the soil by |dy|.
void MoveMeshPoint(ModelArrays& m, int p, double dx, double dy) {
  MeshPointRecord& point = m.meshPoints[p];
  const LayerRecord& ground = m.layers[1];
  double gx = 0.0, gy = 0.0;
  PolylinePointAtX(point.x, point.y, ground.pointCount, ground.x, ground.y, ground.segments, gx, gy);
  if (std::abs(gy - point.y) > 1e-12) {
    point.x += dx;
    point.y += dy;
    return;
  }
  double arc =
      PolylineArcLengthAt(point.x, point.y, ground.pointCount, ground.x, ground.y, ground.segments) + dx;
  PolylinePointAtArcLength(arc, point.x, point.y, ground.pointCount, ground.x, ground.y, ground.segments);
  point.layerValue = arc;
  point.y -= std::abs(dy);
}

// The coordinates of the objects' points 0 to 4 (named below) and 5, 6, ... (the member's
// corners 1, 2, ...).
const char* const kObjectPointNames[] = {"anchor head", "anchor end", "line load", "area load start",
                                         "area load end"};
std::pair<double&, double&> ObjectPoint(ModelArrays& m, int i) {
  switch (i) {
    case 0:
      return {m.anchors[1].x_Kopf, m.anchors[1].y_Kopf};
    case 1:
      return {m.anchors[1].x_Ende, m.anchors[1].y_Ende};
    case 2:
      return {m.lineLoads[1].x_Ort, m.lineLoads[1].y_Ort};
    case 3:
      return {m.areaLoads[1].x_AnfOrt, m.areaLoads[1].y_AnfOrt};
    case 4:
      return {m.areaLoads[1].x_EndOrt, m.areaLoads[1].y_EndOrt};
    default:
      return {m.members[1].x[i - 4], m.members[1].y[i - 4]};
  }
}

TEST(ExactContacts, MovingAnyPointBy1e9MovesTheResultsByAsLittle) {
  test::TestPlatform platform;
  AnalysisContext context;
  const auto base = test::ContactModel(context);
  base->optimisation.evaluationCount = 2;
  EvaluateMechanism(*base, context);
  ASSERT_FALSE(base->optimisation.invalidGeometry);
  const std::vector<double> expected = Outputs(*base);

  // Each point of the mesh and of the objects, by its name and how to move it.
  struct Point {
    std::string name;
    std::function<void(ModelArrays&, double, double)> move;
  };
  std::vector<Point> points;
  for (int p = 1; p <= base->meshSizes.pointCount; ++p) {
    points.push_back({"mesh point " + std::to_string(p),
                      [p](ModelArrays& m, double dx, double dy) { MoveMeshPoint(m, p, dx, dy); }});
  }
  const int memberCorners = base->members[1].Anzahl_Punkte_n;
  for (int i = 0; i < 5 + memberCorners; ++i) {
    const std::string name = i < 5 ? kObjectPointNames[i] : "member corner " + std::to_string(i - 4);
    points.push_back({name, [i](ModelArrays& m, double dx, double dy) {
                        const std::pair<double&, double&> c = ObjectPoint(m, i);
                        c.first += dx;
                        c.second += dy;
                        PrepareMemberPolygons(m.objectCounts.memberCount, m.members);
                        PrepareAnchorGeometry(m.objectCounts.anchorCount, m.anchors);
                        PrepareAreaLoads(m.objectCounts.areaLoadCount, m.areaLoads);
                      }});
  }

  const double shifts[][2] = {{1e-9, 0}, {-1e-9, 0}, {0, 1e-9}, {0, -1e-9}};
  for (const Point& point : points) {
    for (const auto& shift : shifts) {
      SCOPED_TRACE(testing::Message() << point.name << " moved by (" << shift[0] << ", " << shift[1] << ")");
      auto moved = std::make_unique<ModelArrays>(*base);
      AnalysisContext movedContext;
      movedContext.state = context.state;
      point.move(*moved, shift[0], shift[1]);
      EvaluateMechanism(*moved, movedContext);
      ASSERT_FALSE(moved->optimisation.invalidGeometry);
      const std::vector<double> got = Outputs(*moved);
      for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i], expected[i], 1e-6 * std::max(1.0, std::abs(expected[i]))) << "output " << i;
      }
    }
  }
  EXPECT_TRUE(platform.MessageIds().empty());
}

}  // namespace
}  // namespace zor
