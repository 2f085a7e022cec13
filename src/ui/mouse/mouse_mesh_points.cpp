// The points of an individual mesh placed with the mouse (mode 308), one click per point in the
// order of their numbers; after the last one the mesh is written as calculation input and
// calculated. Also the steps both mesh-point modes take once all points have their place.
#include "ui/mouse/mouse_mesh_points.h"

#include "analysis/project_file_guard.h"
#include "datafile/data_file_writer.h"
#include "mesh/mesh_preparation.h"
#include "mesh/point_variables.h"
#include "mesh/polyline.h"
#include "mesh/topology.h"
#include "platform/services.h"
#include "platform/string_table.h"
#include "ui/commands/command_dispatcher.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/object_editing.h"
#include "ui/mouse/mouse_common.h"

namespace zor::ui {
namespace {

constexpr int kPointOnLayer = 3;  // OptTyp of a point that lies on the ground surface

// The prompt's number field: columns 7 to 9.
constexpr std::size_t kNumberColumn = 6;
constexpr std::size_t kNumberWidth = 3;

// After the last point: the mesh prepared, written as calculation input and calculated. A new
// project ends as a generated mesh's does: saved under a name, loaded (with the first-load
// defaults) and calculated; its project file is written anew after that calculation, with the
// objective chosen for it.
void FinishIndividualMesh(MainWindowState& state) {
  ShowReady(state);
  state.MouseMode = kMouseNone;
  state.VertexCounter = 0;
  if (PrepareClickedMesh(state) != 0) return;
  const ProjectSettingsRecord& s = state.Model().projectSettings;
  if (!s.projectOpen || s.basePath.empty()) {
    // Without a name (the save box cancelled) the mesh stays as placed, unsaved.
    state.rewriteProjectFileAfterCalculation = true;
    SendCommand(state, CommandId::kSaveProjectAs);
    state.rewriteProjectFileAfterCalculation = false;
    return;
  }
  const DataFileWriteReport written = WriteCheckedDataFile(kInputFileExtension, state.Model());
  if (written.result != DataFileWrite::kWritten) {
    ReportDataFileWrite(written);
    return;
  }
  SendCommand(state, CommandId::kCalculateOnce);
}

}  // namespace

void ReportMeshPointsError() {
  ErrorBeep();
  MessageBoxFromIds(kTextIoError, kCaptionIoError, kStyleInformation);
}

int PrepareClickedMesh(MainWindowState& state) {
  ModelArrays& m = state.Model();
  MeshSizes& sizes = m.meshSizes;
  OptimisationRecord& o = m.optimisation;
  // The variables are listed before they are packed: packing fills the slots the list counted.
  if (BuildOuterEdgeList(m.projectSettings, sizes, m.elements, m.meshPoints, m.meshEdges, m.outerEdges,
                         m.forcePolygons, m.layers) != 0 ||
      ListPointVariables(m.objectCounts, o.variableCount, sizes, m.meshEdges, m.meshPoints, o) != 0) {
    ReportMeshPointsError();
    return -1;
  }
  if (PlaceMovedMeshPoints(state) != 0) return -1;
  // The displacement edges' directions follow the placed points and the directions chosen.
  ComputeDisplacementDirections(m);
  return 0;
}

std::string MeshPointPrompt(int k) {
  std::string text = LoadString(kPromptMeshPoint);
  std::string number = std::to_string(k);
  if (number.size() < kNumberWidth) number.insert(0, kNumberWidth - number.size(), ' ');
  if (text.size() < kNumberColumn) text.resize(kNumberColumn, ' ');
  return text.replace(kNumberColumn, std::min(kNumberWidth, text.size() - kNumberColumn), number);
}

void MeshPointsLeftDown(MainWindowState& state, gfx::MouseParam position) {
  ModelArrays& m = state.Model();
  const int k = state.VertexCounter + 1;
  // A click beyond the last point (or a counter left by another entry) places nothing.
  if (k < 1 || k > std::min(m.meshSizes.pointCount, kMaxPointSlots)) return;
  state.VertexCounter = k;
  gfx::WorldPoint p = SnappedMousePosition(state, position);
  MeshPointRecord& point = m.meshPoints[k];
  const LayerRecord& ground = m.layers[1];
  if (point.OptTyp == kPointOnLayer && ground.pointCount >= 2) {
    point.layerValue = PolylineArcLengthAt(p.x, p.y, ground.pointCount, ground.x, ground.y, ground.segments);
    PolylinePointAtArcLength(point.layerValue, p.x, p.y, ground.pointCount, ground.x, ground.y,
                             ground.segments);
  }
  DrawFeedbackMarker(state, Feedback::kMeshPoint, p);
  point.x = p.x;
  point.y = p.y;
  if (k == m.meshSizes.pointCount) FinishIndividualMesh(state);
}

void MeshPointsLeftUp(MainWindowState& state, gfx::MouseParam) {
  const int next = state.VertexCounter + 1;
  if (next > state.Model().meshSizes.pointCount) {
    ShowReady(state);
  } else {
    state.windowSystem.SetStatusText(kStatusPartText, MeshPointPrompt(next));
  }
}

}  // namespace zor::ui
