// Accepting a clicked layer polyline, clearing layers, and moving the points other layers share
// with a dragged layer point.
#include "ui/commands/layer_entry.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/table_rows.h"
#include "support/test_platform.h"
#include "ui/scripted_window_system.h"

namespace zor::ui {
namespace {

// Points are stored from index 1 on, so the first of n points lands in x[1], y[1]; index 0 is left
// as it was and pointCount becomes n. x and y are taken to have the same length.
void SetPolyline(LayerRecord& layer, std::vector<double> x, std::vector<double> y) {
  layer.pointCount = static_cast<int>(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    layer.x[i + 1] = x[i];
    layer.y[i + 1] = y[i];
  }
}

// One table row: the layer number handed in, the y values of the polyline drawn for it, the
// scripted reply, the message texts expected and whether the polyline is kept.
struct AcceptRow {
  const char* name;
  int layer;
  std::vector<double> drawnY;  // at x = 0, 5, 10; the layer above lies at y = 0, -2, 0
  int answer;                  // to the question, when it is asked
  std::vector<int> shown;      // text ids of the message boxes
  bool accepted;
};
ZOR_PRINT_ROW_NAME(AcceptRow)

class AcceptLayerPolygonTest : public testing::TestWithParam<AcceptRow> {};

TEST_P(AcceptLayerPolygonTest, AsksRejectsOrAccepts) {
  const AcceptRow& row = GetParam();
  test::TestPlatform platform;
  // The reply is queued even for rows that expect no question, so a crossing row shows the
  // question is skipped, not answered.
  platform.scriptedAnswers.push_back(row.answer);
  ScriptedWindowSystem windows;
  MainWindowState state(windows);
  LayerArray& layers = state.Model().layers;
  // Layer 1 is set first as the layer above; a row for layer 1 then overwrites it with its drawn
  // polyline.
  SetPolyline(layers[1], {0.0, 5.0, 10.0}, {0.0, -2.0, 0.0});
  if (row.layer == 2) SetPolyline(layers[2], {0.0, 5.0, 10.0}, row.drawnY);
  if (row.layer == 1) SetPolyline(layers[1], {0.0, 5.0, 10.0}, row.drawnY);
  // The polyline as the clicks drew it on top of the picture.
  windows.windowDc.MoveTo({0, 0});
  // The line drawn on the window gives the last checks something to watch: on rejection the test
  // expects the records emptied and one invalidation, on acceptance both left alone.
  windows.windowDc.LineTo({50, 20});

  // Passed by reference: on rejection the function steps the caller's layer number back by one, so
  // 2 becomes 1, and on acceptance leaves it as it was.
  int layer = row.layer;
  EXPECT_EQ(AcceptLayerPolygon(state, layer), row.accepted);

  EXPECT_EQ(platform.MessageIds(), row.shown);
  for (const auto& m : platform.messages) {
    const bool crossing = m.textId == kTextLayerCrossing;
    EXPECT_EQ(m.captionId, crossing ? kCaptionLayerCrossing : kCaptionPolyline);
    EXPECT_EQ(m.style, crossing ? kStyleOk : kStyleYesNo);
  }
  EXPECT_EQ(layer, row.accepted ? row.layer : row.layer - 1);
  // A rejected polyline is dropped by setting its point count to 0.
  EXPECT_EQ(layers[row.layer].pointCount, row.accepted ? 3 : 0);
  EXPECT_EQ(layers[row.layer].y[2], row.drawnY[1]);  // the points themselves stay
  EXPECT_EQ(windows.invalidations, row.accepted ? 0 : 1);
  EXPECT_EQ(windows.windowDc.Records().empty(), !row.accepted);
}

// Worked rows against the layer above at y = 0, −2, 0: "SharedPointsAreAllowed" draws 0, −2, −1,
// touching at x = 0 and 5 and lying below at 10, so it is accepted; "AboveAtTheStartRejected"
// draws 1 above 0 at x = 0, so 108 comes without the question though the reply is Yes; layer 1 has
// nothing above it, so y = 9 is only asked about.
INSTANTIATE_TEST_SUITE_P(
    Table, AcceptLayerPolygonTest,
    testing::Values(
        AcceptRow{"FirstLayerAccepted", 1, {0.0, 3.0, 0.0}, kButtonYes, {12}, true},
        AcceptRow{"FirstLayerIsNeverTestedForCrossing", 1, {9.0, 9.0, 9.0}, kButtonNo, {12}, false},
        AcceptRow{"LayerBelowAccepted", 2, {-1.0, -3.0, -1.0}, kButtonYes, {12}, true},
        AcceptRow{"LayerBelowRepeated", 2, {-1.0, -3.0, -1.0}, kButtonNo, {12}, false},
        AcceptRow{"SharedPointsAreAllowed", 2, {0.0, -2.0, -1.0}, kButtonYes, {12}, true},
        AcceptRow{"CrossingRejectedWithoutTheQuestion", 2, {-1.0, -1.0, -1.0}, kButtonYes, {108}, false},
        AcceptRow{"AboveAtTheStartRejected", 2, {1.0, -3.0, -1.0}, kButtonYes, {108}, false}),
    test::RowName());

// Layer 0 and one past kMaxObjects are both refused before any message or redraw, and the caller's
// number is left unchanged.
TEST(AcceptLayerPolygonTest, LayerNumberOutsideTheRangeChangesNothing) {
  test::TestPlatform platform;
  ScriptedWindowSystem windows;
  MainWindowState state(windows);
  for (int outside : {0, kMaxObjects + 1}) {
    int layer = outside;
    EXPECT_FALSE(AcceptLayerPolygon(state, layer));
    EXPECT_EQ(layer, outside);
  }
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(windows.invalidations, 0);
}

// Layers 1 to 3 get the same mix of geometry and soil values, so the clearing can be checked field
// by field against which layers it reaches.
TEST(LayerEntry, ClearingEmptiesThePolylineAndKeepsTheSoil) {
  LayerArray layers{};
  for (int k = 1; k <= 3; ++k) {
    LayerRecord& l = layers[k];
    l.AktivFlag = 1;
    l.YREFCONST = true;
    l.Anzahl_innerer_Punkte_n = 1;
    l.pointCount = 3;
    l.polygonPointCount = 5;
    l.x[2] = 4.0;
    l.y[2] = -1.0;
    l.segments.segmentLength[1] = 4.0;
    l.segments.cumulativeLength[2] = 8.0;
    l.polygonXY[3] = {1.0, 2.0};
    l.labelX = l.labelY = 7.0;
    l.yMin = -9.0;
    l.yMax = -1.0;
    l.gamma_f = 19.0;
    l.phi = 30.0;
    l.tanPhi = 0.5;
    l.c = 2.0;
    l.cgrad = 0.1;
  }
  // With a count of 2 only layers 1 and 2 are cleared; layer 3 shows the count is the upper bound.
  ClearAllLayers(2, layers);
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    const LayerRecord& l = layers[k];
    EXPECT_EQ(std::tuple(l.Anzahl_innerer_Punkte_n, l.pointCount, l.polygonPointCount), std::tuple(0, 0, 0));
    EXPECT_EQ(std::tuple(l.x[2], l.y[2], l.labelX, l.labelY), std::tuple(0.0, 0.0, 0.0, 0.0));
    EXPECT_EQ(l.segments.segmentLength[1] + l.segments.cumulativeLength[2], 0.0);
    EXPECT_EQ(std::tuple(l.polygonXY[3].x, l.polygonXY[3].y), std::tuple(0.0, 0.0));
    // Flags, the y range and the soil values survive the clearing unchanged; only the polyline,
    // segments, polygon and label go to zero.
    EXPECT_EQ(std::tuple(l.AktivFlag, l.YREFCONST, l.yMin, l.yMax), std::tuple(1, true, -9.0, -1.0));
    EXPECT_EQ(std::tuple(l.gamma_f, l.phi, l.tanPhi, l.c, l.cgrad), std::tuple(19.0, 30.0, 0.5, 2.0, 0.1));
  }
  EXPECT_EQ(layers[3].pointCount, 3);
  EXPECT_EQ(layers[3].x[2], 4.0);
}

TEST(LayerEntry, SharedPointsMoveWithTheDraggedOne) {
  LayerArray layers{};
  SetPolyline(layers[1], {0.0, 5.0, 10.0}, {0.0, -2.0, 0.0});
  SetPolyline(layers[2], {0.0, 5.0, 10.0}, {-1.0, -2.0, -1.0});         // shares (5, -2)
  SetPolyline(layers[3], {0.0, 5.0, 10.0}, {-3.0, -2.0 - 1e-9, -3.0});  // only close to it
  SetPolyline(layers[4], {0.0, 5.0, 10.0}, {-4.0, -2.0, -4.0});         // beyond the count
  layers[2].x[4] = 5.0;  // a stale point past the polyline's end
  layers[2].y[4] = -2.0;
  layers[1].y[2] = -6.0;  // the dragged point already sits at its new place

  // Read from the expectations: count 3, dragged layer 1, old point (5, −2), new point (5.5, −6).
  // A point of another layer within the count equal to the old point is moved, so layer 2 gets
  // (5.5, −6), while layer 3, off by 1e-9, keeps its point: the comparison is exact.
  MoveSharedLayerPoints(3, layers, 1, 5.0, -2.0, 5.5, -6.0);

  EXPECT_EQ(std::tuple(layers[2].x[2], layers[2].y[2]), std::tuple(5.5, -6.0));
  EXPECT_EQ(std::tuple(layers[3].x[2], layers[3].y[2]), std::tuple(5.0, -2.0 - 1e-9));
  EXPECT_EQ(layers[4].y[2], -2.0);
  EXPECT_EQ(layers[2].y[4], -2.0);
  // The dragged layer's point keeps x = 5.0 though the new x is 5.5, so the call writes no point
  // of layer 1 itself.
  EXPECT_EQ(std::tuple(layers[1].x[2], layers[1].y[2]),
            std::tuple(5.0, -6.0));  // the dragged layer is left alone
  EXPECT_EQ(std::tuple(layers[2].y[1], layers[2].y[3]), std::tuple(-1.0, -1.0));
}

}  // namespace
}  // namespace zor::ui
