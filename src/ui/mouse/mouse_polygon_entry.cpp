// Polygon entry with the mouse: layer and water-table polylines from the left to the right edge
// of the plot window (mode 305) and closed member polygons (mode 304), collected in VertexBuffer
// and stored into their record by the right click.
#include "ui/mouse/mouse_polygon_entry.h"

#include <algorithm>

#include "graphics/primitives.h"
#include "ui/mouse/mouse_common.h"

namespace zor::ui {
namespace {

// The last vertex the mouse may set; later clicks replace it. A polyline gets its closing vertex
// after it, so both kinds stay inside the buffer.
constexpr int kLastMouseVertex = 60;

void DrawSegment(MainWindowState& state, int from, int to) {
  gfx::DeviceContext& dc = state.windowSystem.WindowDc();
  SelectFeedbackStyle(dc, Feedback::kPolygonSegment);
  gfx::DrawWorldLine(dc, state.currentView, state.VertexBuffer[from], state.VertexBuffer[to]);
}

void DrawVertex(MainWindowState& state, int k) {
  DrawFeedbackMarker(state, Feedback::kPolygonVertex, state.VertexBuffer[k]);
}

// The next vertex of a polyline: the first click is vertex 2, after the left edge at its height;
// no vertex lies left of the one before it. Returns its number.
int AddPolylineVertex(MainWindowState& state, gfx::MouseParam position) {
  const int k = std::min(std::max(state.VertexCounter, 1) + 1, kLastMouseVertex);
  state.VertexCounter = k;
  const gfx::WorldPoint p = SnappedMousePosition(state, position);
  auto& v = state.VertexBuffer;
  v[k].y = p.y;
  if (k == 2) {
    v[2].x = p.x;
    v[1] = {state.currentView.x0, p.y};
  }
  v[k].x = std::max(v[k - 1].x, p.x);
  return k;
}

// All slots of the buffer go into the record; those beyond the polygon are not part of it.
template <class Record>
void CopyVertexBuffer(const MainWindowState& state, Record& record) {
  for (int i = 1; i <= kVertexBufferSize; ++i) {
    record.x[i] = state.VertexBuffer[i].x;
    record.y[i] = state.VertexBuffer[i].y;
  }
}

// The polyline of m vertices into a layer or water-table record; returns its vertex count. A
// data file keeps only the inner vertices and completes the ends at the model's edges with the
// heights of their neighbours: so at least one vertex stays inner, and each end has the height of
// the vertex next to it, and the polyline reads back as it was entered.
template <class Record>
int StorePolyline(MainWindowState& state, Record& record, int& innerCount, int m) {
  auto& v = state.VertexBuffer;
  if (m < 3) {
    v[3] = v[2];
    v[2] = v[1];
    m = 3;
  }
  v[1].y = v[2].y;
  v[m].y = v[m - 1].y;
  record.pointCount = m;
  record.polygonPointCount = m + 2;
  innerCount = m - 2;
  CopyVertexBuffer(state, record);
  return m;
}

bool IsObjectNumber(int k) {
  return k >= 1 && k <= kMaxObjects;
}

void PolylineLeftDown(MainWindowState& state, gfx::MouseParam position) {
  const int k = AddPolylineVertex(state, position);
  DrawSegment(state, k - 1, k);
  DrawVertex(state, k);
}

void PolylineRightDown(MainWindowState& state, gfx::MouseParam position) {
  const int k = AddPolylineVertex(state, position);
  DrawSegment(state, k - 1, k);
  // The closing vertex at the right edge, at the height of the last one.
  state.VertexCounter = k + 1;
  state.VertexBuffer[k + 1] = {state.currentView.x1, state.VertexBuffer[k].y};
  DrawSegment(state, k, k + 1);
  DrawVertex(state, k + 1);

  const int m = k + 1;
  ModelArrays& model = state.Model();
  if (state.CurrentCommandId == CommandId::kNextLayerPolygon) {
    if (!IsObjectNumber(state.LayerEntryCounter)) return;
    LayerRecord& layer = model.layers[state.LayerEntryCounter];
    StorePolyline(state, layer, layer.Anzahl_innerer_Punkte_n, m);
    state.VertexCounter = 0;
    SendCommand(state, CommandId::kNextLayerPolygon);
  } else if (state.CurrentCommandId == CommandId::kCreateWaterTable) {
    // The water table's command is still the current one while its polygon is entered.
    GroundWaterRecord& water = model.groundWater;
    model.objectCounts.waterTablePointCount =
        StorePolyline(state, water, water.Anzahl_innerer_GW1_Punkte_n, m);
    state.VertexCounter = 0;
    SendCommand(state, CommandId::kWaterPolygonDone);
  }
}

// The next vertex of a member polygon; returns its number.
int AddMemberVertex(MainWindowState& state, gfx::MouseParam position) {
  const int k = std::min(std::max(state.VertexCounter, 0) + 1, kLastMouseVertex);
  state.VertexCounter = k;
  state.VertexBuffer[k] = SnappedMousePosition(state, position);
  return k;
}

void MemberLeftDown(MainWindowState& state, gfx::MouseParam position) {
  const int k = AddMemberVertex(state, position);
  if (k > 1) DrawSegment(state, k - 1, k);
  DrawVertex(state, k);
}

void MemberRightDown(MainWindowState& state, gfx::MouseParam position) {
  const int k = AddMemberVertex(state, position);
  DrawVertex(state, k);
  if (k > 1) DrawSegment(state, k - 1, k);
  DrawSegment(state, k, 1);
  if (IsObjectNumber(state.MemberEntryCounter)) {
    MemberRecord& member = state.Model().members[state.MemberEntryCounter];
    member.Anzahl_Punkte_n = k;
    CopyVertexBuffer(state, member);
  }
  state.VertexCounter = 0;
  SendCommand(state, CommandId::kNextMemberPolygon);
}

}  // namespace

void PolygonEntryLeftDown(MainWindowState& state, gfx::MouseParam position) {
  if (state.MouseMode == kMouseLayerPolygon) {
    PolylineLeftDown(state, position);
  } else {
    MemberLeftDown(state, position);
  }
}

void PolygonEntryRightDown(MainWindowState& state, gfx::MouseParam position) {
  if (state.MouseMode == kMouseLayerPolygon) {
    PolylineRightDown(state, position);
  } else {
    MemberRightDown(state, position);
  }
}

}  // namespace zor::ui
