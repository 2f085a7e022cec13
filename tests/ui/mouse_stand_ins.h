// What the mouse handlers leave behind when a chain of the model-entry commands goes on through
// them: each function does a handler's last step (storing a polygon, finishing a creation by
// clicks, building the mesh after P4) so that the command side can be tested without clicks.
// Where a chain runs through HandleMouseMessage, its tests drive the handlers instead.
#pragma once

#include <initializer_list>

#include "loads/surface_loads.h"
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

// Mode 302 after 4304 with one load: its two clicks, then the last click's steps (the load's
// dialog, the fit onto the ground surface, the end of the mode).
inline void ClicksPlaceOneSurfaceLoad(MainWindowState& state, gfx::WorldPoint first, gfx::WorldPoint second) {
  ModelArrays& model = state.Model();
  SurfaceLoadRecord& load = model.surfaceLoads[1];
  load.AktivFlag = 1;
  const bool leftFirst = second.x > first.x;
  const gfx::WorldPoint start = leftFirst ? first : second;
  const gfx::WorldPoint end = leftFirst ? second : first;
  load.x_AnfOrt = start.x;
  load.y_AnfOrt = start.y;
  load.x_EndOrt = end.x;
  load.y_EndOrt = end.y;
  RunSurfaceLoadDialog(state, 1, 1);
  FitSurfaceLoadsToGround(model.objectCounts.surfaceLoadCount, model.surfaceLoads, model.layers);
  Redraw(state);
  state.CurrentCommandId = 0;
  state.MouseMode = kMouseNone;
  state.ClickCounter = 0;
  ShowReady(state);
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
