// What the polygon and mesh-point handlers leave behind when a chain of the model-entry commands
// goes on through them: each function does a handler's last step (storing a polygon, building the
// mesh after P4) so that the command side can be tested without those clicks. The other mouse
// modes are driven through HandleMouseMessage (mouse_fixture.h).
#pragma once

#include <initializer_list>

#include "mesh/slope_mesh.h"
#include "ui/command_dispatcher.h"
#include "ui/command_steps.h"
#include "ui/dialogs/displacement_edge_dialog.h"
#include "ui/model_entry_commands.h"

namespace zor::ui::test {

using Vertices = std::initializer_list<gfx::WorldPoint>;

// The polygon's vertices in the vertex buffer, as the clicks collected them.
inline int FillVertexBuffer(MainWindowState& state, Vertices vertices) {
  state.VertexBuffer = {};
  int m = 0;
  for (const gfx::WorldPoint& v : vertices) state.VertexBuffer[++m] = v;
  return m;
}

template <class Record>
void StorePolyline(const MainWindowState& state, Record& record, int m) {
  for (int i = 1; i <= kVertexBufferSize; ++i) {
    record.x[i] = state.VertexBuffer[i].x;
    record.y[i] = state.VertexBuffer[i].y;
  }
  record.pointCount = m;
  record.polygonPointCount = m + 2;
}

// Mode 305, right button, in a layer entry: the polyline (from the left edge of the plot window
// to its right edge) goes into layer LayerEntryCounter, then 411.
inline void RightClickEndsLayerPolyline(MainWindowState& state, Vertices vertices) {
  const int m = FillVertexBuffer(state, vertices);
  LayerRecord& layer = state.Model().layers[state.LayerEntryCounter];
  StorePolyline(state, layer, m);
  layer.Anzahl_innerer_Punkte_n = m - 2;
  state.VertexCounter = 0;
  SendCommand(state, CMD_NEXT_LAYER_POLYGON);
}

// Mode 305, right button, after 4305: the water table, then 413.
inline void RightClickEndsWaterTable(MainWindowState& state, Vertices vertices) {
  const int m = FillVertexBuffer(state, vertices);
  GroundWaterRecord& water = state.Model().groundWater;
  StorePolyline(state, water, m);
  water.Anzahl_innerer_GW1_Punkte_n = m - 2;
  state.Model().objectCounts.waterTablePointCount = m;
  state.VertexCounter = 0;
  SendCommand(state, CMD_WATER_POLYGON_DONE);
}

// Mode 304, right button: the member polygon goes into member MemberEntryCounter, then 415.
inline void RightClickEndsMemberPolygon(MainWindowState& state, Vertices vertices) {
  const int m = FillVertexBuffer(state, vertices);
  MemberRecord& member = state.Model().members[state.MemberEntryCounter];
  for (int i = 1; i <= kVertexBufferSize; ++i) {
    member.x[i] = state.VertexBuffer[i].x;
    member.y[i] = state.VertexBuffer[i].y;
  }
  member.Anzahl_Punkte_n = m;
  state.VertexCounter = 0;
  SendCommand(state, CMD_NEXT_MEMBER_POLYGON);
}

// Mode 306 after 4701 or 4702: P1 to P3 land on the ground surface, P4 stays; on the release of
// P4 the mechanism is built, the displacement edge asked for, and a new project is saved (4003),
// which loads and calculates it.
inline void AuxPointsBuildNewMesh(MainWindowState& state, gfx::WorldPoint p1, gfx::WorldPoint p2,
                                  gfx::WorldPoint p3, gfx::WorldPoint p4) {
  ModelArrays& model = state.Model();
  AuxPointRecord& aux = model.auxPoints;
  const gfx::WorldPoint picked[] = {p1, p2, p3, p4};
  for (int i = 1; i <= 4; ++i) {
    const XY at{picked[i - 1].x, picked[i - 1].y};
    const XY point = i <= 3 ? MovePointOntoGround(model.layers[1], at) : at;
    aux.auxX[i] = point.x;
    aux.auxY[i] = point.y;
  }
  RebuildSlopeMechanismFromAuxPoints(model, state.meshSession);
  ProjectSettingsRecord& s = model.projectSettings;
  state.transfer.value1 = s.phi_mult;
  state.transfer.value2 = s.c_mult;
  state.transfer.number1 = 2 * model.meshSizes.elementCount;
  state.transfer.flag1 = true;
  DlgProcDisplacementEdge edge(model.displacementEdges[1], state.transfer);
  state.windowSystem.RunDialog(kTemplateDisplacementEdge, edge);
  s.phi_mult = state.transfer.value1;
  s.c_mult = state.transfer.value2;
  ShowReady(state);
  if (!s.projectOpen) SendCommand(state, 4003);
}

}  // namespace zor::ui::test
