// The auxiliary points of a generated mesh (mode 306): P1 to P3 clicked onto the ground surface,
// P4 dragged below it while a rubber curve shows the lower edge of the mechanism; on release the
// mesh is built and calculated, a new project saved first.
#include <algorithm>

#include "graphics/primitives.h"
#include "mesh/slope_mesh.h"
#include "ui/commands/command_steps.h"
#include "ui/dialogs/displacement_edge_dialog.h"
#include "ui/mouse/mouse_common.h"
#include "ui/mouse/mouse_mesh_points.h"

namespace zor::ui {
namespace {

// Prompts after P1, P2 and P3.
constexpr int kPromptP2 = 36;
constexpr int kPromptP3 = 37;
constexpr int kPromptP4 = 38;

constexpr int kLastAuxPoint = 4;
constexpr int kDraggedPointMarker = 5;

bool PlacesAuxPoints(const MainWindowState& state) {
  return state.CurrentCommandId == CommandId::kBearingLoadMesh ||
         state.CurrentCommandId == CommandId::kSlopeMesh;
}

gfx::WorldPoint OntoGround(const MainWindowState& state, gfx::WorldPoint p) {
  const XY moved = MovePointOntoGround(state.Model().layers[1], {p.x, p.y});
  return {moved.x, moved.y};
}

void StoreAuxPoint(MainWindowState& state, int s, gfx::WorldPoint p) {
  AuxPointRecord& aux = state.Model().auxPoints;
  aux.auxX[s] = p.x;
  aux.auxY[s] = p.y;
}

void MarkAuxPoint(MainWindowState& state, int s, gfx::WorldPoint p) {
  DrawFeedbackMarker(state, Feedback::kAuxPoint, p, s == kLastAuxPoint ? kDraggedPointMarker : 0);
  StoreAuxPoint(state, s, p);
}

// The lower edge of the mechanism from P1 to P2, pulled by the cursor: as many straight pieces as
// the mesh has elements, inverted, so that drawing it again takes it off.
void DrawRubberCurve(MainWindowState& state) {
  gfx::DrawThickQuadraticCurve(InvertingWindowDc(state), state.currentView, state.PickPoint, state.DragPoint,
                               state.ControlPoint, state.Model().meshSizes.elementCount);
}

// A chain that stops before the picture is painted anew takes the curve off the way it came.
void EraseRubberCurve(MainWindowState& state) {
  int& dragActive = state.Model().projectSettings.dragActive;
  if (dragActive == 0) return;
  DrawRubberCurve(state);
  dragActive = 0;
}

// The displacement edge's direction and multipliers (dialog 162); its answer is taken as it is.
void AskDisplacementEdge(MainWindowState& state) {
  ModelArrays& m = state.Model();
  ProjectSettingsRecord& s = m.projectSettings;
  DialogTransferBlock& block = state.transfer;
  block.value1 = s.phi_mult;
  block.value2 = s.c_mult;
  block.number1 = 2 * m.meshSizes.elementCount;
  block.flag1 = true;
  DlgProcDisplacementEdge dialog(m.displacementEdges[1], block);
  state.windowSystem.RunDialog(kTemplateDisplacementEdge, dialog);
  s.phi_mult = block.value1;
  s.c_mult = block.value2;
}

// P4 released: the mechanism from the four points, its displacement edge, then the calculation
// (a new project is saved, loaded and calculated). A failed rebuild leaves the mode armed.
void BuildMeshFromAuxPoints(MainWindowState& state) {
  ModelArrays& m = state.Model();
  const gfx::WorldPoint p4 = SnappedPoint(state, state.CursorPoint);
  StoreAuxPoint(state, kLastAuxPoint, p4);
  // A mechanism whose points could not all be placed is neither saved nor calculated.
  if (RebuildSlopeMechanismFromAuxPoints(m, state.meshSession) != 0) {
    EraseRubberCurve(state);
    ReportMeshPointsError();
    return;
  }
  AskDisplacementEdge(state);
  ShowReady(state);
  if (!ProjectIsOpen(state)) {
    SendCommand(state, CommandId::kSaveProjectAs);
    // Without a name (the save box cancelled) the mesh stays unsaved in the window and the entry
    // ends: further clicks would count P1 anew under the save command.
    if (!ProjectIsOpen(state)) {
      state.MouseMode = kMouseNone;
      state.ClickCounter = 0;
    }
  } else if (PrepareClickedMesh(state) == 0) {
    SendCommand(state, CommandId::kCalculateOnce);
  }
  // Loaded and calculated, the project is open and its picture painted anew.
  if (!m.projectSettings.resultsPresent) EraseRubberCurve(state);
  m.projectSettings.dragActive = 0;
}

}  // namespace

void AuxPointsLeftDown(MainWindowState& state, gfx::MouseParam position) {
  int s = state.ClickCounter;
  if (s < 1 || s >= kLastAuxPoint) s = 0;
  s = std::min(s + 1, kLastAuxPoint);
  state.ClickCounter = s;
  if (!PlacesAuxPoints(state)) return;

  gfx::WorldPoint p = SnappedMousePosition(state, position);
  if (s < kLastAuxPoint) p = OntoGround(state, p);
  MarkAuxPoint(state, s, p);
  switch (s) {
    case 1:
      state.PickPoint = p;
      break;
    case 2:
      // P2 on P1 would leave no displacement edge: it moves two grid steps to the upper right.
      if (p == state.PickPoint) {
        const gfx::ViewRecord& view = state.currentView;
        p = OntoGround(state, {p.x + 2.0 * view.gridDx, p.y + 2.0 * view.gridDy});
        MarkAuxPoint(state, s, p);
      }
      state.DragPoint = p;
      break;
    case kLastAuxPoint:
      state.Model().projectSettings.dragActive = 0;
      state.LastMousePosition = position;
      state.windowSystem.SetCapture();
      break;
    default:
      break;
  }
}

void AuxPointsMove(MainWindowState& state, gfx::MouseParam position) {
  if (!state.windowSystem.HasCapture() || position == state.LastMousePosition) return;
  int& dragActive = state.Model().projectSettings.dragActive;
  if (dragActive != 0) DrawRubberCurve(state);
  state.ControlPoint = MouseWorldPosition(state, position);
  dragActive = -1;
  DrawRubberCurve(state);
  state.LastMousePosition = position;
}

void AuxPointsLeftUp(MainWindowState& state, gfx::MouseParam) {
  if (!PlacesAuxPoints(state)) return;
  switch (state.ClickCounter) {
    case 1:
      ShowPrompt(state, kPromptP2);
      break;
    case 2:
      ShowPrompt(state, kPromptP3);
      break;
    case 3:
      ShowPrompt(state, kPromptP4);
      break;
    case kLastAuxPoint:
      BuildMeshFromAuxPoints(state);
      break;
    default:
      break;
  }
}

}  // namespace zor::ui
