// Layer, water-table and member polygons entered with the mouse (modes 305 and 304): the vertex
// rules, the closing vertex at the right edge, the vertex limit and the record the right click
// fills before the entry continues.
#include <gtest/gtest.h>

#include "graphics/primitives.h"
#include "mouse_fixture.h"

namespace zor::ui::test {
namespace {

// Fixture on the small slope whose dispatcher only notes each command a right click sends, so the
// tests can read the stored records, the counters and the drawing of the window without the entry
// going on.
class PolygonEntry : public MouseFixture {
 protected:
  void SetUp() override {
    MouseFixture::SetUp();
    ShowSmallSlope();
    // The commands that continue an entry belong to the model entry; here they are recorded only.
    state.dispatch = [this](MainWindowState& s) {
      // The id comes from CurrentCommandId of the state handed in, so SentIds lists the sent
      // commands in order; returning 0 ends each dispatch at once.
      sent.push_back({s.CurrentCommandId, {}, 0});
      return 0;
    };
  }

  void RightClick(gfx::WorldPoint p) { HandleMouseMessage(state, MouseMessage::kRightDown, At(p)); }

  // Resetting VertexCounter starts a new polygon; LayerEntryCounter picks which layer record the
  // right click fills.
  void ArmLayer(int layer) {
    Arm(kMouseLayerPolygon, CommandId::kNextLayerPolygon);
    state.LayerEntryCounter = layer;
    state.VertexCounter = 0;
  }

  // Left clicks, then the right click that ends the polygon.
  void Enter(const std::vector<gfx::WorldPoint>& left, gfx::WorldPoint right) {
    for (const gfx::WorldPoint p : left) Click(p);
    RightClick(right);
  }

  // Reads entries 1 to n of the record's x and y arrays, leaving index 0 out; it serves layer,
  // water-table and member records alike.
  template <class Record>
  static std::vector<gfx::WorldPoint> Vertices(const Record& record, int n) {
    std::vector<gfx::WorldPoint> points;
    for (int i = 1; i <= n; ++i) points.push_back({record.x[i], record.y[i]});
    return points;
  }

  // The world x of the plot window's left and right edges, where the layer and water-table
  // polylines begin and end.
  double Left() const { return state.currentView.x0; }
  double Right() const { return state.currentView.x1; }

  std::vector<CommandId> SentIds() const {
    std::vector<CommandId> ids;
    for (const SentCommand& c : sent) ids.push_back(c.id);
    return ids;
  }
};

// One right click with no left clicks: vertex 1 is the left edge at the click's height, vertex 2
// the click, vertex 3 the right edge, so pointCount 3, polygonPointCount 3 + 2 = 5 and inner
// points 3 - 2 = 1, and VertexCounter goes back to 0.
TEST_F(PolygonEntry, SingleRightClickGivesAHorizontalLineAcrossTheWindow) {
  ArmLayer(3);
  RightClick({5.0, 3.0});
  const gfx::WorldPoint p = Lands({5.0, 3.0});
  const LayerRecord& layer = Model().layers[3];
  EXPECT_EQ(Vertices(layer, 3), (std::vector<gfx::WorldPoint>{{Left(), p.y}, p, {Right(), p.y}}));
  EXPECT_EQ(layer.pointCount, 3);
  EXPECT_EQ(layer.polygonPointCount, 5);
  EXPECT_EQ(layer.Anzahl_innerer_Punkte_n, 1);
  EXPECT_EQ(state.VertexCounter, 0);
  EXPECT_EQ(SentIds(), std::vector<CommandId>{CommandId::kNextLayerPolygon});
  // Two thick segments and the marker at the closing vertex, drawn at once.
  const auto lines = ws.windowDc.OfKind(gfx::DrawKind::kLine);
  // One segment runs from the left edge to the click and one from the click to the right edge.
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) EXPECT_EQ(line.pen.width, 3);
  const auto markers = ws.windowDc.OfKind(gfx::DrawKind::kEllipse);
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0].brush.colour, gfx::Rgb(255, 0, 0));
}

// The second click at x -5 lies left of the first at x 0, so it is stored as (a.x, b.y), straight
// below a; with the right click and both edge vertices that makes 5 points and 5 - 2 = 3 inner
// ones.
TEST_F(PolygonEntry, ClickLeftOfThePreviousVertexGivesAVerticalStep) {
  ArmLayer(2);
  Enter({{0.0, 1.0}, {-5.0, -1.0}}, {10.0, 3.0});
  const gfx::WorldPoint a = Lands({0.0, 1.0});
  const gfx::WorldPoint b = Lands({-5.0, -1.0});
  const gfx::WorldPoint c = Lands({10.0, 3.0});
  const std::vector<gfx::WorldPoint> expected{{Left(), a.y}, a, {a.x, b.y}, c, {Right(), c.y}};
  EXPECT_EQ(Vertices(Model().layers[2], 5), expected);
  EXPECT_EQ(Model().layers[2].pointCount, 5);
  EXPECT_EQ(Model().layers[2].Anzahl_innerer_Punkte_n, 3);
}

// Vertex 1 is the left edge, so click k becomes vertex k + 1 up to vertex 59; from the 59th click
// on each click overwrites vertex 60, which ends holding the 70th.
TEST_F(PolygonEntry, ClicksBeyondTheLimitReplaceVertexSixtyAndStayInsideTheBuffer) {
  ArmLayer(1);
  std::vector<gfx::WorldPoint> clicks;
  for (int i = 0; i < 70; ++i) clicks.push_back({-14.0 + 0.4 * i, 0.05 * i});
  for (const gfx::WorldPoint p : clicks) Click(p);
  EXPECT_EQ(state.VertexCounter, 60);
  const gfx::WorldPoint last = Lands(clicks.back());
  EXPECT_EQ(state.VertexBuffer[60], last);
  EXPECT_EQ(state.VertexBuffer[59], Lands(clicks[57]));  // the 58th click was vertex 59
  // The right click's point also goes into vertex 60 and the right edge becomes vertex 61, giving
  // pointCount 61 and polygonPointCount 63.
  RightClick({20.0, 4.0});
  const LayerRecord& layer = Model().layers[1];
  EXPECT_EQ(layer.pointCount, 61);
  EXPECT_EQ(layer.polygonPointCount, 63);
  const gfx::WorldPoint end = Lands({20.0, 4.0});
  EXPECT_EQ(Vertices(layer, 61).back(), (gfx::WorldPoint{Right(), end.y}));
  EXPECT_EQ(Vertices(layer, 60).back(), end);
  // Nothing is written past the closing vertex.
  for (int i = 62; i <= kVertexBufferSize; ++i) EXPECT_EQ(state.VertexBuffer[i], gfx::WorldPoint{}) << i;
}

// The water table uses the layer mode; one left click gives left edge, click, right click and
// right edge: 4 points, 6 polygon points, 2 inner, and the same 4 in the object counts.
TEST_F(PolygonEntry, WaterTableIsStoredWithItsPointCount) {
  Arm(kMouseLayerPolygon, CommandId::kCreateWaterTable);
  state.VertexCounter = 0;
  Enter({{-10.0, -1.0}}, {12.0, 2.0});
  const GroundWaterRecord& water = Model().groundWater;
  EXPECT_EQ(water.pointCount, 4);
  EXPECT_EQ(water.polygonPointCount, 6);
  EXPECT_EQ(water.Anzahl_innerer_GW1_Punkte_n, 2);
  EXPECT_EQ(Model().objectCounts.waterTablePointCount, 4);
  EXPECT_EQ(Vertices(water, 4).front(), (gfx::WorldPoint{Left(), Lands({-10.0, -1.0}).y}));
  EXPECT_EQ(SentIds(), std::vector<CommandId>{CommandId::kWaterPolygonDone});
}

// With another command armed the right click still adds its vertex and the right-edge vertex, so
// VertexCounter counts left edge, click, right click and edge as 4, but no layer record is touched
// and nothing is sent.
TEST_F(PolygonEntry, RightClickOfAnotherCommandClosesTheLineButStoresNothing) {
  const LayerRecord before = Model().layers[1];
  Arm(kMouseLayerPolygon, CommandId::kFullGeometry);  // a toolbar command came in between
  Enter({{0.0, 1.0}}, {5.0, 2.0});
  EXPECT_EQ(Model().layers[1].pointCount, before.pointCount);
  EXPECT_EQ(Vertices(Model().layers[1], before.pointCount), Vertices(before, before.pointCount));
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(state.MouseMode, kMouseLayerPolygon);
  EXPECT_EQ(state.VertexCounter, 4);
}

// A member has no edge vertices: each click, the right one included, is one vertex, so three
// clicks make three.
TEST_F(PolygonEntry, TwoLeftClicksAndARightClickMakeATriangleMember) {
  Arm(kMouseMemberPolygon, CommandId::kNextMemberPolygon);
  state.MemberEntryCounter = 2;
  state.VertexCounter = 0;
  const std::vector<gfx::WorldPoint> clicks{{2.0, -1.0}, {6.0, -1.0}, {4.0, 2.0}};
  Enter({clicks[0], clicks[1]}, clicks[2]);
  const MemberRecord& member = Model().members[2];
  EXPECT_EQ(member.Anzahl_Punkte_n, 3);
  EXPECT_EQ(Vertices(member, 3),
            (std::vector<gfx::WorldPoint>{Lands(clicks[0]), Lands(clicks[1]), Lands(clicks[2])}));
  EXPECT_EQ(state.VertexCounter, 0);
  EXPECT_EQ(SentIds(), std::vector<CommandId>{CommandId::kNextMemberPolygon});
  // Three sides, the last one back to the first vertex; a marker at every vertex.
  const auto lines = ws.windowDc.OfKind(gfx::DrawKind::kLine);
  ASSERT_EQ(lines.size(), 3u);
  gfx::Point first;
  // The screen pixel of the first vertex, where the closing side must end.
  ASSERT_TRUE(gfx::WorldToScreen(state.currentView, Lands(clicks[0]), first));
  EXPECT_EQ(lines.back().points.back(), first);
  EXPECT_EQ(ws.windowDc.Count(gfx::DrawKind::kEllipse), 3);
}

// 64 left clicks and the right one still give 60 vertices, the right click last; a member stops at
// 60 where a layer with its right-edge vertex reaches 61.
TEST_F(PolygonEntry, MemberKeepsSixtyVerticesAtMost) {
  Arm(kMouseMemberPolygon, CommandId::kNextMemberPolygon);
  state.MemberEntryCounter = 1;
  state.VertexCounter = 0;
  for (int i = 0; i < 64; ++i) Click({-10.0 + 0.3 * i, -1.0 - 0.02 * i});
  RightClick({12.0, -3.0});
  const MemberRecord& member = Model().members[1];
  EXPECT_EQ(member.Anzahl_Punkte_n, 60);
  EXPECT_EQ(Vertices(member, 60).back(), Lands({12.0, -3.0}));
  for (int i = 61; i <= kVertexBufferSize; ++i) EXPECT_EQ(state.VertexBuffer[i], gfx::WorldPoint{}) << i;
}

}  // namespace
}  // namespace zor::ui::test
