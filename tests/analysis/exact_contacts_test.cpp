// The slope example with every kind of object placed exactly on layer lines, water-table
// vertices and mesh points: evaluating a geometry twice gives the same bits, and moving any
// point by 1e-9 moves the element geometry, the loads and the target by as little.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "analysis/evaluation.h"
#include "loads/anchors.h"
#include "loads/area_line_loads.h"
#include "loads/capillary_zone.h"
#include "loads/layer_polygons.h"
#include "loads/members.h"
#include "mesh/polyline.h"
#include "support/example_projects.h"
#include "support/test_platform.h"

namespace zor {
namespace {

// Lower mesh points of the generated slope example (the slip line).
constexpr XY kP13{-0.57, -0.48}, kP14{0.92, -0.72}, kP15{2.47, -0.72}, kP16{4.08, -0.48}, kP17{5.75, 0.0},
    kP18{7.48, 0.72}, kP19{9.27, 1.68}, kP20{11.12, 2.88};

// The slope example with a sloping water table whose inner vertices are the mesh points 14, 17
// and 19 (the slip line dips under it between them), layer 2's top through the mesh points 13
// and 20, a partially saturated zone in layer 2 whose fringe top touches layer 2's top at
// point 13, a member with two corners at mesh points 17 and 19 and two on the ground, an anchor
// from the ground to layer 2's top, a line load on the ground and an area load from the ground
// to point 14; edge 12, which the member crosses, has assigned values. After its first
// evaluation, which takes the points as they are, as all later ones do.
std::unique_ptr<ModelArrays> ContactModel(AnalysisContext& context) {
  test::ProjectSpec spec = test::SlopeExample();
  spec.layers[1].top = {{-15, -0.48}, kP13, kP20, {30, 5}};
  spec.waterTable = {{-15, -0.72}, kP14, kP17, kP19, {30, kP19.y}};
  auto model = test::BuildGeneratedProject(spec);
  EXPECT_NE(model, nullptr);
  ModelArrays& m = *model;
  ApplyFirstLoadDefaults(m, {});
  const XY lower[] = {kP13, kP14, kP15, kP16, kP17, kP18, kP19, kP20};
  for (int i = 0; i < 8; ++i) {
    EXPECT_DOUBLE_EQ(m.meshPoints[13 + i].x, lower[i].x);
    m.meshPoints[13 + i].x = lower[i].x;
    m.meshPoints[13 + i].y = lower[i].y;
  }
  // The evaluations take the points as they are, not from the variables.
  m.optimisation.keepGeometry = true;
  CapillaryRecord& zone = m.capillary;
  zone.aktiv_flag = true;
  zone.suctionMode = 1;
  zone.formulaFlag = false;
  zone.hk = 0.5;  // limited to 0.24 at point 13
  zone.hAzuhk = 0.25;
  zone.gammas = 26.5;
  zone.alpha = 0.5;
  ObjectCounts& counts = m.objectCounts;
  counts.memberCount = 1;
  m.members[1] = MemberRecord{1, 4, {0, kP17.x, kP19.x, 9, 6}, {0, kP17.y, kP19.y, 5.4, 3.6}, 24, 30};
  counts.anchorCount = 1;
  // From the ground into layer 2's top beyond the slip line, grouted there.
  m.anchors[1] =
      AnchorRecord{1, 0, 8, 4.8, 20, kP20.y + (20 - kP20.x) * (5 - kP20.y) / (30 - kP20.x), 150, 3};
  m.anchors[1].t = 40;
  counts.lineLoadCount = 1;
  m.lineLoads[1] = LineLoadRecord{1, 3.5, 2.1, 5, -40};
  counts.areaLoadCount = 1;
  m.areaLoads[1] = AreaLoadRecord{1, 1.5, 0.9, 2, -20, kP14.x, kP14.y, 0, -30};
  // Edge 12, which the member crosses, with assigned values.
  MeshEdgeRecord& assigned = m.meshEdges[12];
  assigned.ScherFlag = 1;
  assigned.phiInput = 20;
  assigned.tanPhiInput = std::tan(20 * kDegreesToRadians);
  assigned.cInput = 10;
  m.optimisation.lambda = 1.0;
  CalculateOnce(m, context);
  EXPECT_FALSE(m.optimisation.invalidGeometry);
  EXPECT_TRUE(zone.suctionInEffect);
  EXPECT_EQ(zone.layerNumber, 2);
  return model;
}

// The byte ranges of the model in which two models differ: "name[index]" of every record that
// differs, or the name of a single record.
class ModelDifferences {
 public:
  ModelDifferences(const ModelArrays& a, const ModelArrays& b) {
    CompareSettings(a.projectSettings, b.projectSettings);
    Compare("objectCounts", a.objectCounts, b.objectCounts);
    Compare("meshSizes", a.meshSizes, b.meshSizes);
    Compare("elements", a.elements, b.elements);
    Compare("meshPoints", a.meshPoints, b.meshPoints);
    Compare("meshEdges", a.meshEdges, b.meshEdges);
    Compare("meshEditRequest", a.meshEditRequest, b.meshEditRequest);
    Compare("displacementEdges", a.displacementEdges, b.displacementEdges);
    Compare("outerEdges", a.outerEdges, b.outerEdges);
    Compare("anchors", a.anchors, b.anchors);
    Compare("piles", a.piles, b.piles);
    Compare("layers", a.layers, b.layers);
    Compare("auxPoints", a.auxPoints, b.auxPoints);
    Compare("surfaceLoads", a.surfaceLoads, b.surfaceLoads);
    Compare("groundWater", a.groundWater, b.groundWater);
    Compare("capillary", a.capillary, b.capillary);
    Compare("members", a.members, b.members);
    Compare("areaLoads", a.areaLoads, b.areaLoads);
    Compare("lineLoads", a.lineLoads, b.lineLoads);
    Compare("optimisation", a.optimisation, b.optimisation);
    Compare("forcePolygons", a.forcePolygons, b.forcePolygons);
  }
  std::vector<std::string> names;

 private:
  // The file names are strings, compared by value; the plain fields behind them by their bytes.
  void CompareSettings(const ProjectSettingsRecord& a, const ProjectSettingsRecord& b) {
    const auto plain = [](const ProjectSettingsRecord& s) {
      return reinterpret_cast<const char*>(&s.isProjectFile);
    };
    const std::size_t size = sizeof(ProjectSettingsRecord) - (plain(a) - reinterpret_cast<const char*>(&a));
    const bool namesEqual = a.path == b.path && a.projectFilePath == b.projectFilePath &&
                            a.inputFilePath == b.inputFilePath && a.resultsFilePath == b.resultsFilePath &&
                            a.emfFilePath == b.emfFilePath && a.bmpFilePath == b.bmpFilePath &&
                            a.basePath == b.basePath && a.directory == b.directory &&
                            a.projectFileName == b.projectFileName && a.inputFileName == b.inputFileName &&
                            a.resultsFileName == b.resultsFileName && a.emfFileName == b.emfFileName &&
                            a.bmpFileName == b.bmpFileName && a.projectName == b.projectName;
    if (!namesEqual || std::memcmp(plain(a), plain(b), size) != 0) names.push_back("projectSettings");
  }
  template <typename T>
  void Compare(const char* name, const T& a, const T& b) {
    if (std::memcmp(&a, &b, sizeof(T)) != 0) names.push_back(name);
  }
  template <typename T, std::size_t N>
  void Compare(const char* name, const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i) {
      if (std::memcmp(&a[i], &b[i], sizeof(T)) != 0)
        names.push_back(std::string(name) + "[" + std::to_string(i) + "]");
    }
  }
};

TEST(ExactContacts, EvaluatingTheSameGeometryTwiceGivesTheSameBits) {
  test::TestPlatform platform;
  AnalysisContext context;
  auto model = ContactModel(context);
  model->optimisation.evaluationCount = 2;
  // The first evaluation and the second, and the second and the third.
  for (int evaluation = 2; evaluation <= 3; ++evaluation) {
    SCOPED_TRACE(evaluation);
    const auto previous = std::make_unique<ModelArrays>(*model);
    EvaluateMechanism(*model, context);
    ASSERT_FALSE(model->optimisation.invalidGeometry);
    EXPECT_EQ(ModelDifferences(*previous, *model).names, std::vector<std::string>{});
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

TEST(ExactContacts, MovingAnyPointBy1e9MovesTheResultsByAsLittle) {
  test::TestPlatform platform;
  AnalysisContext context;
  const auto base = ContactModel(context);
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
    points.push_back({"mesh point " + std::to_string(p), [p](ModelArrays& m, double dx, double dy) {
                        MeshPointRecord& point = m.meshPoints[p];
                        const LayerRecord& ground = m.layers[1];
                        double gx = 0.0, gy = 0.0;
                        PolylinePointAtX(point.x, point.y, ground.pointCount, ground.x, ground.y,
                                         ground.segments, gx, gy);
                        if (std::abs(gy - point.y) <= 1e-12) {
                          // Above the ground a point fails the evaluation's ground-line check: a
                          // point on the ground moves along it or down into the soil.
                          double arc = PolylineArcLengthAt(point.x, point.y, ground.pointCount, ground.x,
                                                           ground.y, ground.segments) +
                                       dx;
                          PolylinePointAtArcLength(arc, point.x, point.y, ground.pointCount, ground.x,
                                                   ground.y, ground.segments);
                          point.layerValue = arc;
                          point.y -= std::abs(dy);
                          return;
                        }
                        point.x += dx;
                        point.y += dy;
                      }});
  }
  for (int i = 1; i <= base->members[1].Anzahl_Punkte_n; ++i) {
    points.push_back({"member corner " + std::to_string(i), [i](ModelArrays& m, double dx, double dy) {
                        m.members[1].x[i] += dx;
                        m.members[1].y[i] += dy;
                        PrepareMemberPolygons(m.objectCounts.memberCount, m.members);
                      }});
  }
  points.push_back({"anchor head", [](ModelArrays& m, double dx, double dy) {
                      m.anchors[1].x_Kopf += dx;
                      m.anchors[1].y_Kopf += dy;
                      PrepareAnchorGeometry(1, m.anchors);
                    }});
  points.push_back({"anchor end", [](ModelArrays& m, double dx, double dy) {
                      m.anchors[1].x_Ende += dx;
                      m.anchors[1].y_Ende += dy;
                      PrepareAnchorGeometry(1, m.anchors);
                    }});
  points.push_back({"line load", [](ModelArrays& m, double dx, double dy) {
                      m.lineLoads[1].x_Ort += dx;
                      m.lineLoads[1].y_Ort += dy;
                    }});
  points.push_back({"area load start", [](ModelArrays& m, double dx, double dy) {
                      m.areaLoads[1].x_AnfOrt += dx;
                      m.areaLoads[1].y_AnfOrt += dy;
                      PrepareAreaLoads(1, m.areaLoads);
                    }});
  points.push_back({"area load end", [](ModelArrays& m, double dx, double dy) {
                      m.areaLoads[1].x_EndOrt += dx;
                      m.areaLoads[1].y_EndOrt += dy;
                      PrepareAreaLoads(1, m.areaLoads);
                    }});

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
