// Comparisons of models through the data file.
#include "support/file_round_trip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zor::test {
namespace {

// Reals of the data file carry six significant digits, mesh-point coordinates ten.
constexpr int kRealDigits = 6;
constexpr int kCoordinateDigits = 10;

// Counts are checked first. ASSERT_EQ leaves only this helper on a mismatch, so no point is read
// past the shorter polyline, and the caller goes on with its remaining checks. The arrays are
// indexed from 1.
void ExpectSamePolyline(int readCount, const Arr1<double, kMaxPolylinePoints>& x,
                        const Arr1<double, kMaxPolylinePoints>& y, int writtenCount,
                        const Arr1<double, kMaxPolylinePoints>& writtenX,
                        const Arr1<double, kMaxPolylinePoints>& writtenY) {
  ASSERT_EQ(readCount, writtenCount);
  for (int i = 1; i <= writtenCount; ++i) {
    // Polyline points are data-file reals, so they get six digits here, not the ten used for
    // mesh-point coordinates.
    ExpectNearDigits(x[i], writtenX[i], kRealDigits);
    ExpectNearDigits(y[i], writtenY[i], kRealDigits);
  }
}

// The objects 1..count of a group: count and the named real fields.
template <class Record>
void ExpectSameObjects(const char* group, int readCount, const Arr1<Record, kMaxObjects>& read,
                       int writtenCount, const Arr1<Record, kMaxObjects>& written,
                       std::initializer_list<double Record::*> fields) {
  // Names the group in every failure that the nested comparisons report.
  SCOPED_TRACE(group);
  ASSERT_EQ(readCount, writtenCount);
  for (int i = 1; i <= writtenCount; ++i) {
    // Only the listed real fields are compared. Integer members of the record, such as an active
    // flag, are not checked here.
    for (double Record::*field : fields) ExpectNearDigits(read[i].*field, written[i].*field, kRealDigits);
  }
}

}  // namespace

void ExpectNearDigits(double actual, double expected, int digits) {
  // The tolerance is max(|expected|, 1) times 10^(1 - digits). For expected 123.456 and 6 digits
  // that is 0.00123, about one unit of the last kept digit; for 9.99999 it is about ten units. The
  // floor of 1 turns it into an absolute 1e-5 for values near zero, where a relative bound would
  // demand more digits than the file keeps.
  EXPECT_NEAR(actual, expected, std::max(std::abs(expected), 1.0) * std::pow(10.0, 1 - digits));
}

// Sizes use EXPECT_EQ, so the comparison goes on after a count mismatch. The loops below then run
// to the written model's counts.
void ExpectSameMesh(const ModelArrays& read, const ModelArrays& written) {
  const MeshSizes& a = read.meshSizes;
  const MeshSizes& b = written.meshSizes;
  EXPECT_EQ(a.AutoTyp, b.AutoTyp);
  EXPECT_EQ(a.vflag, b.vflag);
  EXPECT_EQ(a.elementCount, b.elementCount);
  EXPECT_EQ(a.edgeCount, b.edgeCount);
  EXPECT_EQ(a.pointCount, b.pointCount);
  EXPECT_EQ(a.Anzahl_Flex_Raender, b.Anzahl_Flex_Raender);
  EXPECT_EQ(a.Anzahl_Spalten, b.Anzahl_Spalten);
  EXPECT_EQ(a.freeEdgeCount, b.freeEdgeCount);
  // ZielFlag lives in the optimisation record but is checked with the mesh.
  EXPECT_EQ(read.optimisation.ZielFlag, written.optimisation.ZielFlag);
  for (int k = 1; k <= b.elementCount; ++k) {
    const ElementRecord& x = read.elements[k];
    const ElementRecord& y = written.elements[k];
    // Streaming the index into the expectation names the element in the failure message.
    EXPECT_EQ(x.Punkt_Anzahl, y.Punkt_Anzahl) << k;
    EXPECT_EQ(x.cornerPoints, y.cornerPoints) << k;
    EXPECT_EQ(x.edgeNumbers, y.edgeNumbers) << k;
    EXPECT_EQ(x.GammaFlag, y.GammaFlag) << k;
    // Px is a data-file real, so it gets six digits like the other non-coordinate reals.
    ExpectNearDigits(x.Px, y.Px, kRealDigits);
  }
  for (int e = 1; e <= b.edgeCount; ++e) {
    const MeshEdgeRecord& x = read.meshEdges[e];
    const MeshEdgeRecord& y = written.meshEdges[e];
    EXPECT_EQ(x.Rand_Typ, y.Rand_Typ) << e;
    EXPECT_EQ(x.P1, y.P1) << e;
    EXPECT_EQ(x.P2, y.P2) << e;
    EXPECT_EQ(x.E1, y.E1) << e;
    EXPECT_EQ(x.E2, y.E2) << e;
    EXPECT_EQ(x.ScherFlag, y.ScherFlag) << e;
  }
  // Point flags must match exactly; coordinates get ten digits.
  for (int p = 1; p <= b.pointCount; ++p) {
    const MeshPointRecord& x = read.meshPoints[p];
    const MeshPointRecord& y = written.meshPoints[p];
    EXPECT_EQ(x.OptTyp, y.OptTyp) << p;
    EXPECT_EQ(x.AbhaengigkeitsFlag, y.AbhaengigkeitsFlag) << p;
    ExpectNearDigits(x.x, y.x, kCoordinateDigits);
    ExpectNearDigits(x.y, y.y, kCoordinateDigits);
  }
  // Each displacement edge is checked by its Randnummer entry and both vn and vt, all exactly.
  for (int i = 1; i <= b.Anzahl_Flex_Raender; ++i) {
    EXPECT_EQ(a.Randnummer[i], b.Randnummer[i]);
    EXPECT_EQ(read.displacementEdges[i].vn, written.displacementEdges[i].vn);
    EXPECT_EQ(read.displacementEdges[i].vt, written.displacementEdges[i].vt);
  }
  // The auxiliary-point loop runs to the written count, even after a count mismatch above.
  EXPECT_EQ(read.auxPoints.Anzahl_Hilfspunkte, written.auxPoints.Anzahl_Hilfspunkte);
  for (int i = 1; i <= written.auxPoints.Anzahl_Hilfspunkte; ++i) {
    ExpectNearDigits(read.auxPoints.auxX[i], written.auxPoints.auxX[i], kRealDigits);
    ExpectNearDigits(read.auxPoints.auxY[i], written.auxPoints.auxY[i], kRealDigits);
  }
}

void ExpectSameGroundAndObjects(const ModelArrays& r, const ModelArrays& w) {
  const ProjectSettingsRecord& s = w.projectSettings;
  // The rectangle bounds are compared exactly, unlike every other real in this function.
  EXPECT_EQ(r.projectSettings.xmin, s.xmin);
  EXPECT_EQ(r.projectSettings.ymin, s.ymin);
  EXPECT_EQ(r.projectSettings.xmax, s.xmax);
  EXPECT_EQ(r.projectSettings.ymax, s.ymax);
  // An ASSERT here ends the whole function, so after a layer-count mismatch nothing below is
  // checked.
  ASSERT_EQ(r.objectCounts.layerCount, w.objectCounts.layerCount);
  for (int k = 1; k <= w.objectCounts.layerCount; ++k) {
    SCOPED_TRACE("layer " + std::to_string(k));
    const LayerRecord& a = r.layers[k];
    const LayerRecord& b = w.layers[k];
    // The helper's own count ASSERT returns only from the helper, so the soil values below are
    // still compared.
    ExpectSamePolyline(a.pointCount, a.x, a.y, b.pointCount, b.x, b.y);
    for (double LayerRecord::*field :
         {&LayerRecord::gamma_f, &LayerRecord::gamma_r, &LayerRecord::phi, &LayerRecord::c}) {
      ExpectNearDigits(a.*field, b.*field, kRealDigits);
    }
  }
  EXPECT_EQ(r.groundWater.AktivFlag, w.groundWater.AktivFlag);
  EXPECT_EQ(r.objectCounts.waterTablePointCount, w.objectCounts.waterTablePointCount);
  // The point count is compared whether or not the water table is active. The points themselves
  // are compared only when the written model's flag is nonzero.
  if (w.groundWater.AktivFlag != 0) {
    SCOPED_TRACE("water table");
    ExpectSamePolyline(r.groundWater.pointCount, r.groundWater.x, r.groundWater.y, w.groundWater.pointCount,
                       w.groundWater.x, w.groundWater.y);
  }
  const ObjectCounts& rc = r.objectCounts;
  const ObjectCounts& wc = w.objectCounts;
  using S = SurfaceLoadRecord;
  // Each group ASSERTs its own count inside the helper, so a mismatch stops only that group.
  ExpectSameObjects<S>("surface loads", rc.surfaceLoadCount, r.surfaceLoads, wc.surfaceLoadCount,
                       w.surfaceLoads,
                       {&S::x_AnfOrt, &S::y_AnfOrt, &S::x_EndOrt, &S::y_EndOrt, &S::Fn_Anf, &S::Ft_Anf,
                        &S::Fn_End, &S::Ft_End});
  using F = AreaLoadRecord;
  ExpectSameObjects<F>("area loads", rc.areaLoadCount, r.areaLoads, wc.areaLoadCount, w.areaLoads,
                       {&F::x_AnfOrt, &F::y_AnfOrt, &F::x_EndOrt, &F::y_EndOrt, &F::Fx_Anf, &F::Fy_Anf,
                        &F::Fx_End, &F::Fy_End});
  using L = LineLoadRecord;
  ExpectSameObjects<L>("line loads", rc.lineLoadCount, r.lineLoads, wc.lineLoadCount, w.lineLoads,
                       {&L::x_Ort, &L::y_Ort, &L::Kraft_Fx, &L::Kraft_Fy});
  using A = AnchorRecord;
  ExpectSameObjects<A>("anchors", rc.anchorCount, r.anchors, wc.anchorCount, w.anchors,
                       {&A::x_Kopf, &A::y_Kopf, &A::x_Ende, &A::y_Ende, &A::AS_Kraft, &A::VP_Laenge, &A::t});
  using P = PileRecord;
  ExpectSameObjects<P>("piles", rc.pileCount, r.piles, wc.pileCount, w.piles,
                       {&P::x_Kopf, &P::y_Kopf, &P::x_Ende, &P::y_Ende, &P::N1_K, &P::N1_L, &P::N2_K,
                        &P::N2_L, &P::N3_K, &P::Q0_K, &P::Q1_l, &P::Q2_l});
  using M = MemberRecord;
  ExpectSameObjects<M>("members", rc.memberCount, r.members, wc.memberCount, w.members,
                       {&M::Wichte, &M::Tau});
  // Member corner polylines are not single double fields, so they are compared here. The loop runs
  // over the slots both models have when the counts differ.
  for (int i = 1; i <= std::min(rc.memberCount, wc.memberCount); ++i) {
    ExpectSamePolyline(r.members[i].Anzahl_Punkte_n, r.members[i].x, r.members[i].y,
                       w.members[i].Anzahl_Punkte_n, w.members[i].x, w.members[i].y);
  }
}

// Every line is kept with a '\n' appended, so a last line without a newline gains one.
std::string WithoutDates(const std::string& results) {
  std::istringstream lines(results);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    // The test is a plain substring match: any line containing "Datum" anywhere is dropped.
    if (line.find("Datum") == std::string::npos) kept += line + '\n';
  }
  return kept;
}

}  // namespace zor::test
