// Models built in code for the data-file tests; the reference files hold them as written.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/model_arrays.h"

namespace zor::test {

// The count is the list's size, and the points go to x and y from index 2 on, in list order; lower
// indices keep their values. For {{-4, 2}, {0, 3.25}, {4, 3.5}} the count is 3 and x[2..4] become
// -4, 0, 4.
inline void SetLayer(LayerRecord& layer, int aktiv, double gammaF, double gammaR, double phi, double c,
                     double cgrad, std::initializer_list<XY> innerPoints) {
  layer.AktivFlag = aktiv;
  layer.gamma_f = gammaF;
  layer.gamma_r = gammaR;
  layer.phi = phi;
  layer.c = c;
  layer.cgrad = cgrad;
  layer.Anzahl_innerer_Punkte_n = static_cast<int>(innerPoints.size());
  int i = 2;
  for (const XY& p : innerPoints) {
    layer.x[i] = p.x;
    layer.y[i] = p.y;
    ++i;
  }
}

// The shear flag and its phi and c default to zero, so plain edges name only type, points and
// elements; edge 2 of the slope mesh passes 1, 25 and 2.5.
inline void SetEdge(MeshEdgeRecord& edge, int type, int p1, int p2, int e1, int e2, int scher = 0,
                    double phi = 0.0, double c = 0.0) {
  edge.Rand_Typ = type;
  edge.P1 = p1;
  edge.P2 = p2;
  edge.E1 = e1;
  edge.E2 = e2;
  edge.ScherFlag = scher;
  edge.phiInput = phi;
  edge.cInput = c;
}

inline void SetPoint(MeshPointRecord& point, double x, double y, int optTyp, int dependency) {
  point.x = x;
  point.y = y;
  point.OptTyp = optTyp;
  point.AbhaengigkeitsFlag = dependency;
}

// Corners and edges are stored one-based from index 1; the point count comes from the corner list
// alone. {1, 4, 5, 2} gives Punkt_Anzahl 4 and cornerPoints[1..4] = 1, 4, 5, 2.
inline void SetElement(ElementRecord& element, int gammaFlag, double gamma, double px, double py,
                       std::initializer_list<int> corners, std::initializer_list<int> edges) {
  element.Punkt_Anzahl = static_cast<int>(corners.size());
  element.GammaFlag = gammaFlag;
  element.gamma = gamma;
  element.Px = px;
  element.Py = py;
  int i = 1;
  for (int p : corners) element.cornerPoints[i++] = p;
  i = 1;
  for (int r : edges) element.edgeNumbers[i++] = r;
}

// Every object kind: two layers, a water table, an active capillary zone in mode 3, one load of
// each kind, an anchor, a pile, a member with and one without points, and a slope mesh with
// one displacement edge and four auxiliary points (slope_mesh.zor0).
inline void BuildSlopeMeshModel(ModelArrays& m) {
  ProjectSettingsRecord& s = m.projectSettings;
  s.projectName = "Hang1";
  s.xmin = -10;
  s.ymin = -5.5;
  s.xmax = 10;
  s.ymax = 5.5;
  s.ggz = -1;
  s.ggx = 0;
  s.phi_mult = 1;
  s.c_mult = 1;
  m.groundWater.gamma_w = 10;

  m.objectCounts.layerCount = 2;
  SetLayer(m.layers[1], 0, 18, 20, 30, 5, 0, {{-4, 2}, {0, 3.25}, {4, 3.5}});
  SetLayer(m.layers[2], 1, -19, 21, 32.5, 0, 1.5, {{0, -1}});

  // Two inner water-table points go to indices 2 and 3, while the point count is set to four.
  m.groundWater.AktivFlag = 1;
  m.groundWater.Anzahl_innerer_GW1_Punkte_n = 2;
  m.objectCounts.waterTablePointCount = 4;
  m.groundWater.x[2] = -5;
  m.groundWater.y[2] = 0.5;
  m.groundWater.x[3] = 5;
  m.groundWater.y[3] = 0.25;

  CapillaryRecord& cap = m.capillary;
  cap.aktiv_flag = true;
  cap.suctionMode = 3;
  cap.formulaFlag = false;
  cap.hk = 1.5;
  cap.hAzuhk = 0.8;
  cap.gammas = 26.5;
  cap.alpha = 1.2;
  cap.v_sog = 0.5;

  m.objectCounts.anchorCount = 1;
  // Designated initialisers must follow the record's declaration order; fields not named are
  // value-initialised or take their default member initialisers.
  m.anchors[1] = AnchorRecord{.AktivFlag = 1,
                              .x_Kopf = 2,
                              .y_Kopf = 3.5,
                              .x_Ende = -3,
                              .y_Ende = -1,
                              .AS_Kraft = 150,
                              .VP_Laenge = 4,
                              .t = 100};
  m.objectCounts.pileCount = 1;
  m.piles[1] = PileRecord{.Aktivflag = 1,
                          .x_Kopf = 5,
                          .y_Kopf = 3.5,
                          .x_Ende = 5,
                          .y_Ende = -4,
                          .N1_K = 100,
                          .N1_L = 2,
                          .N2_K = 50,
                          .N2_L = 4,
                          .N3_K = 25,
                          .Q0_K = 10,
                          .Q1_l = 1,
                          .Q2_l = 3};
  m.objectCounts.surfaceLoadCount = 1;
  m.objectCounts.surfaceLoadPointCount = 2;
  m.surfaceLoads[1] = SurfaceLoadRecord{.AktivFlag = 1,
                                        .x_AnfOrt = -8,
                                        .y_AnfOrt = 2,
                                        .Fn_Anf = 10,
                                        .Ft_Anf = 0,
                                        .x_EndOrt = -6,
                                        .y_EndOrt = 2,
                                        .Fn_End = 20,
                                        .Ft_End = 2.5};
  // Set after the assignment above, which replaces the whole record and would overwrite them if
  // they came first.
  m.surfaceLoads[1].rf_n = 1;
  m.surfaceLoads[1].rf_t = 1;
  m.objectCounts.areaLoadCount = 1;
  // An inactive area load, so the model holds an inactive object as well as active ones.
  m.areaLoads[1] = AreaLoadRecord{.AktivFlag = 0,
                                  .x_AnfOrt = -2,
                                  .y_AnfOrt = 0,
                                  .Fx_Anf = 0,
                                  .Fy_Anf = -5,
                                  .x_EndOrt = 2,
                                  .y_EndOrt = 0,
                                  .Fx_End = 1,
                                  .Fy_End = -7.5};
  m.objectCounts.lineLoadCount = 1;
  m.lineLoads[1] =
      LineLoadRecord{.AktivFlag = 1, .x_Ort = 1, .y_Ort = 1, .Kraft_Fx = 0, .Kraft_Fy = -2500000};

  m.objectCounts.memberCount = 2;
  MemberRecord& member = m.members[1];
  member.AktivFlag = 1;
  member.Anzahl_Punkte_n = 3;
  // Three points at indices 1 to 3, (0, 0), (1, 0) and (0.5, 1); the first entry sits at index 0,
  // outside the counted points.
  member.x = {0, 0, 1, 0.5};
  member.y = {0, 0, 0, 1};
  member.Wichte = 25;
  member.Tau = 100;
  // A member with no points still carries its unit weight and Tau.
  m.members[2].AktivFlag = 0;
  m.members[2].Anzahl_Punkte_n = 0;
  m.members[2].Wichte = 25;
  m.members[2].Tau = 100;

  MeshSizes& sizes = m.meshSizes;
  sizes.elementCount = 2;
  // A four-cornered element with its own gamma flag off next to a three-cornered one with flag 1.
  SetElement(m.elements[1], 0, 0, 0, 0, {1, 4, 5, 2}, {4, 1, 2, 5});
  SetElement(m.elements[2], 1, -21, 1.5, -2, {2, 5, 3}, {2, 3, 6});
  sizes.edgeCount = 6;
  SetEdge(m.meshEdges[1], 0, 4, 5, 1, 0);
  SetEdge(m.meshEdges[2], 2, 2, 5, 1, 2, 1, 25, 2.5);
  SetEdge(m.meshEdges[3], 0, 5, 3, 2, 0);
  SetEdge(m.meshEdges[4], 1, 1, 4, 1, 3);
  SetEdge(m.meshEdges[5], -1, 1, 2, 1, 0);
  SetEdge(m.meshEdges[6], -1, 2, 3, 2, 0);
  sizes.pointCount = 5;
  SetPoint(m.meshPoints[1], -4, 2, 3, 1);
  SetPoint(m.meshPoints[2], 0, 3.25, 3, 1);
  SetPoint(m.meshPoints[3], 4, 3.5, 0, 0);  // normalised to a fixed point
  SetPoint(m.meshPoints[4], -2.123456789, -0.05, 2, 0);
  SetPoint(m.meshPoints[5], 1, -1.5, 5, 900);  // depends on a missing point: fixed
  sizes.Anzahl_Flex_Raender = 1;
  sizes.Anzahl_Spalten = 2;
  sizes.vflag = -1;
  // The single flexible edge is edge 4, which was set with type 1.
  sizes.Randnummer[1] = 4;
  m.displacementEdges[1].vn = 0;
  m.displacementEdges[1].vt = 1;
  m.optimisation.ZielFlag = 2;
  sizes.AutoTyp = 2;
  m.auxPoints.Anzahl_Hilfspunkte = 4;
  // Four auxiliary points at indices 1 to 4; index 0 holds zero.
  m.auxPoints.auxX = {0, -8, -4, 4, 0};
  m.auxPoints.auxY = {0, 2, 2, 3.5, -2};
}

// A one-element individual mesh without loads, water or capillary zone (individual_mesh.zor).
inline void BuildIndividualMeshModel(ModelArrays& m) {
  ProjectSettingsRecord& s = m.projectSettings;
  s.projectName = "Einzel";
  s.xmin = 0;
  s.ymin = 0;
  s.xmax = 20;
  s.ymax = 10;
  s.ggz = -1;
  s.ggx = 0.1;
  s.phi_mult = 1;
  s.c_mult = 1;
  m.groundWater.gamma_w = 9.81;
  m.objectCounts.layerCount = 1;
  // An empty list leaves the inner point count at zero and writes no points.
  SetLayer(m.layers[1], 0, 18, 20, 35, 1234.567, 0.09999996, {});

  MeshSizes& sizes = m.meshSizes;
  sizes.elementCount = 1;
  SetElement(m.elements[1], 0, 0, 0, 0, {1, 3, 2}, {1, 2, 3});
  sizes.edgeCount = 3;
  SetEdge(m.meshEdges[1], 1, 1, 3, 1, 2);
  SetEdge(m.meshEdges[2], 0, 3, 2, 1, 0);
  SetEdge(m.meshEdges[3], -1, 1, 2, 1, 0);
  sizes.pointCount = 3;
  SetPoint(m.meshPoints[1], 0, 10, 2, 0);
  SetPoint(m.meshPoints[2], 10, 10, 3, 1);
  SetPoint(m.meshPoints[3], 0, 0, 1, 0);
  sizes.Anzahl_Flex_Raender = 1;
  sizes.Anzahl_Spalten = 0;
  sizes.vflag = 1;
  sizes.Randnummer[1] = 1;
  m.displacementEdges[1].vn = 1;
  m.displacementEdges[1].vt = 0;
  m.optimisation.ZielFlag = 1;
  sizes.AutoTyp = 0;
}

// Compares two texts line by line, reporting the first line that differs.
inline void ExpectSameLines(const std::string& actual, const std::string& expected) {
  // Equal texts return at once; otherwise lines are compared from the front until one differs or
  // either text runs out of line ends.
  if (actual == expected) return;
  std::size_t start = 0;
  int number = 1;
  for (;;) {
    const std::size_t endA = actual.find('\n', start);
    const std::size_t endE = expected.find('\n', start);
    const std::string lineA =
        actual.substr(start, endA == std::string::npos ? std::string::npos : endA - start);
    const std::string lineE =
        expected.substr(start, endE == std::string::npos ? std::string::npos : endE - start);
    if (lineA != lineE || endA == std::string::npos || endE == std::string::npos) {
      ADD_FAILURE() << "line " << number << " differs:\n  actual:   \"" << lineA << "\"\n  expected: \""
                    << lineE << '"';
      return;
    }
    // One start serves both texts because every earlier line matched, so both line ends lie at the
    // same offset.
    start = endA + 1;
    ++number;
  }
}

// The whole file as raw bytes; a file that cannot be opened gives an empty string.
inline std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The reference files live in the datafile folder under the test data directory given at build
// time.
inline std::filesystem::path TestDataPath(const std::string& name) {
  return std::filesystem::path(ZOR_TEST_DATA_DIR) / "datafile" / name;
}

}  // namespace zor::test
