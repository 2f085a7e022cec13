// Dialogs on one object and the geometry that follows them.
#include "ui/commands/object_editing.h"

#include <algorithm>

#include "analysis/project_file_guard.h"
#include "loads/geometry_refresh.h"
#include "loads/layer_polygons.h"
#include "mesh/element_polygons.h"
#include "mesh/held_points.h"
#include "mesh/individual_mesh_wizard.h"
#include "mesh/mesh_preparation.h"
#include "mesh/point_variables.h"
#include "platform/services.h"
#include "ui/commands/command_steps.h"
#include "ui/dialogs/anchor_dialog.h"
#include "ui/dialogs/area_load_dialog.h"
#include "ui/dialogs/edge_displacement_dialog.h"
#include "ui/dialogs/element_weight_dialog.h"
#include "ui/dialogs/layer_point_dialog.h"
#include "ui/dialogs/layer_values_dialog.h"
#include "ui/dialogs/line_load_dialog.h"
#include "ui/dialogs/member_point_dialog.h"
#include "ui/dialogs/mesh_edge_dialog.h"
#include "ui/dialogs/mesh_point_dialog.h"
#include "ui/dialogs/pile_dialog.h"
#include "ui/dialogs/surface_load_dialog.h"
#include "ui/dialogs/water_point_dialog.h"

namespace zor::ui {
namespace {

// A record number from the transfer block or a pick, kept inside the array.
int Slot(int number, int capacity) {
  // Any record number is forced into 1..capacity before it indexes an array, so 0 becomes 1 and
  // capacity + 5 becomes capacity; the dialog still sees the unclamped number in the transfer
  // block.
  return std::clamp(number, 1, capacity);
}

// The record number k and the second number n are written to number1 and number2 before the
// procedure is built, so the dialog can read them; the dialog's own result is passed back
// unchanged.
template <class Procedure, class Record>
int RunObjectDialog(MainWindowState& state, int templateId, Record& record, int k, int n) {
  state.transfer.number1 = k;
  state.transfer.number2 = n;
  Procedure procedure(record, state.transfer);
  return state.windowSystem.RunDialog(templateId, procedure);
}

}  // namespace

int EditSurfaceLoad(MainWindowState& state, int k, int n) {
  auto& loads = state.Model().surfaceLoads;
  SurfaceLoadRecord& load = loads[Slot(k, kMaxObjects)];
  // flag1 is set here from this load's switch, and the test after the dialog compares the load's
  // switch against it to see whether it was toggled.
  state.transfer.flag1 = load.Kontrolle_aktiv;
  const int result = RunObjectDialog<DlgProcSurfaceLoad>(state, kTemplateSurfaceLoad, load, k, n);
  // The transfer check is one switch for all surface loads.
  if (load.Kontrolle_aktiv != state.transfer.flag1) {
    const bool active = load.Kontrolle_aktiv;
    // Every slot up to kMaxObjects gets the switch, not only the counted loads, so loads entered
    // later start with the same setting.
    for (int j = 1; j <= kMaxObjects; ++j) loads[j].Kontrolle_aktiv = active;
  }
  return result;
}

int EditAreaLoad(MainWindowState& state, int k, int n) {
  return RunObjectDialog<DlgProcAreaLoad>(state, kTemplateAreaLoad,
                                          state.Model().areaLoads[Slot(k, kMaxObjects)], k, n);
}

int EditLineLoad(MainWindowState& state, int k, int n) {
  return RunObjectDialog<DlgProcLineLoad>(state, kTemplateLineLoad,
                                          state.Model().lineLoads[Slot(k, kMaxObjects)], k, n);
}

int EditAnchor(MainWindowState& state, int k, int n) {
  return RunObjectDialog<DlgProcAnchor>(state, kTemplateAnchor, state.Model().anchors[Slot(k, kMaxObjects)],
                                        k, n);
}

int EditPile(MainWindowState& state, int k, int n) {
  return RunObjectDialog<DlgProcPile>(state, kTemplatePile, state.Model().piles[Slot(k, kMaxObjects)], k, n);
}

int EditMemberPoint(MainWindowState& state, int member, int vertex) {
  return RunObjectDialog<DlgProcMemberPoint>(
      state, kTemplateMemberPoint, state.Model().members[Slot(member, kMaxObjects)], member, vertex);
}

// Three project-wide values travel through value1 to value3 with the layer's dialog: the water's
// unit weight, ggx and ggz.
int EditLayerValues(MainWindowState& state, int layer) {
  ModelArrays& m = state.Model();
  DialogTransferBlock& block = state.transfer;
  block.number1 = layer;
  block.value1 = m.groundWater.gamma_w;
  block.value2 = m.projectSettings.ggx;
  block.value3 = m.projectSettings.ggz;
  DlgProcLayerValues procedure(m.layers[Slot(layer, kMaxObjects)], block);
  const int result = state.windowSystem.RunDialog(kTemplateLayerValues, procedure);
  // They are written back whatever the dialog returns, so the model takes what the block holds
  // after a cancel too.
  m.groundWater.gamma_w = block.value1;
  m.projectSettings.ggx = block.value2;
  m.projectSettings.ggz = block.value3;
  return result;
}

int EditElementWeight(MainWindowState& state, int element) {
  state.transfer.number1 = element;
  DlgProcElementWeight procedure(state.Model().elements[Slot(element, kMaxElements)], state.transfer);
  return state.windowSystem.RunDialog(kTemplateElementWeight, procedure);
}

// The edge dialog's result is not checked; a changed edge type is kept only if the project still
// reads back, otherwise it is restored. If the edge is a displacement edge, its displacement
// dialog follows, and the velocity entries are refreshed from the new directions.
void EditEdgeValues(MainWindowState& state, int edge) {
  ModelArrays& m = state.Model();
  DialogTransferBlock& block = state.transfer;
  block.number1 = edge;
  MeshEdgeRecord& record = m.meshEdges[Slot(edge, kMaxEdges)];
  const int typeBefore = record.Rand_Typ;
  DlgProcMeshEdge edgeDialog(record, block);
  state.windowSystem.RunDialog(kTemplateMeshEdge, edgeDialog);
  // A type the file or the mesh cannot hold would leave a project that cannot be opened again.
  if (record.Rand_Typ != typeBefore && !MeshTakesChange(state, {MeshRefusal::Object::kEdge, edge})) {
    record.Rand_Typ = typeBefore;
  }

  const MeshSizes& sizes = m.meshSizes;
  // The count is clamped so the search stays inside Randnummer and displacementEdges.
  const int flexEdges = std::clamp(sizes.Anzahl_Flex_Raender, 0, kMaxDisplacementEdges);
  int row = 0;
  // The loop condition stops at the first row that names the edge; row 0 means the edge has no
  // displacement entry and nothing more is done.
  for (int i = 1; i <= flexEdges && row == 0; ++i) {
    if (sizes.Randnummer[i] == edge) row = i;
  }
  if (row == 0) return;
  state.PickedOwner = row;
  ProjectSettingsRecord& s = m.projectSettings;
  block.value1 = s.phi_mult;
  block.value2 = s.c_mult;
  DlgProcEdgeDisplacement displacementDialog(m.displacementEdges[row], block);
  state.windowSystem.RunDialog(kTemplateEdgeDisplacement, displacementDialog);
  s.phi_mult = block.value1;
  s.c_mult = block.value2;
  // The driving bodies move with the prescribed displacements: entries 2(n + i) - 1 and
  // 2(n + i) of the velocity vector.
  ComputeDisplacementDirections(m);
  const int n = sizes.elementCount;
  for (int i = 1; i <= flexEdges; ++i) {
    // With 10 elements, displacement edge 1 fills entries 21 and 22 and edge 2 fills 23 and 24;
    // pairs beyond kMaxEdges are skipped.
    const int entry = 2 * (n + i);
    if (entry < 2 || entry > kMaxEdges) continue;
    m.meshEdges[entry - 1].velocityEntry = m.displacementEdges[i].directionX;
    m.meshEdges[entry].velocityEntry = m.displacementEdges[i].directionY;
  }
}

// The whole model is checked for reading back after the change; 0 means it passes. Otherwise a
// refused write is reported with kTextChangeRefused and false is returned, which the callers here
// answer by restoring the old value.
bool MeshTakesChange(MainWindowState& state, MeshRefusal changed) {
  DataFileWriteReport refused;
  refused.result = DataFileWrite::kRefused;
  ProjectFileProblem& problem = refused.problem;
  if (CheckProjectReadsBack(state.Model(), &problem) == 0) return true;
  // A mesh that no longer fits its counts is named by what was changed.
  if (problem.kind == ProjectFileProblem::Kind::kMeshRefused &&
      problem.refusal.object == MeshRefusal::Object::kMesh)
    problem.refusal = changed;
  ReportDataFileWrite(refused, kTextChangeRefused);
  return false;
}

// Packs the mesh points into the optimisation variables and unpacks them again, then rebuilds the
// element polygons and the edge midpoints and centroids. If packing fails, the user gets the I/O
// message, -1 is returned and nothing is rebuilt.
int PlaceMovedMeshPoints(MainWindowState& state) {
  ModelArrays& m = state.Model();
  MeshSizes& sizes = m.meshSizes;
  OptimisationRecord& o = m.optimisation;
  if (PackPointVariables(sizes.pointCount, m.meshPoints, o.variableCount, o.variables, sizes.vflag, sizes,
                         sizes.columnCountCopy, m.objectCounts, m.layers, m.projectSettings) != 0) {
    ErrorBeep();
    MessageBoxFromIds(kTextIoError, kCaptionIoError, kStyleInformation);
    return -1;
  }
  UnpackPointVariables(sizes.pointCount, m.meshPoints, o.variableCount, o.variables, sizes.vflag,
                       m.objectCounts, m.layers, m.projectSettings, sizes, sizes.columnCountCopy);
  BuildAllElementPolygons(sizes.elementCount, sizes.pointCount, m.objectCounts, m.layers, m.elements,
                          m.meshPoints);
  // Midpoints and centroids come after the polygons, the same order PreviousMesh and
  // RefreshAfterLayerChange use.
  ComputeEdgeMidpointsAndCentroids(sizes, m.elements, m.meshEdges, m.meshPoints);
  return 0;
}

void RefreshAfterLayerChange(MainWindowState& state) {
  ModelArrays& m = state.Model();
  MeshSizes& sizes = m.meshSizes;
  // The status set by RefreshMeshGeometry is not looked at.
  int status = 0;
  RefreshMeshGeometry(m.objectCounts, m.layers, sizes, m.meshPoints, m.optimisation, m.surfaceLoads,
                      m.projectSettings, status);
  // Ground elements carry the ground surface's vertices in their polygons.
  if (sizes.elementCount > 0) {
    BuildAllElementPolygons(sizes.elementCount, sizes.pointCount, m.objectCounts, m.layers, m.elements,
                            m.meshPoints);
    ComputeEdgeMidpointsAndCentroids(sizes, m.elements, m.meshEdges, m.meshPoints);
  }
}

// Shows the point dialog again and again until a run ends on the point it was opened with.
// Example: opened on point 5, if the dialog leaves number1 at 6, ClickCounter becomes 6 while
// PickedOwner is 5, so point 6 is shown next. Any answer other than kDialogTrue ends the loop at
// once.
void EditMeshPoints(MainWindowState& state, int point) {
  ModelArrays& m = state.Model();
  DialogTransferBlock& block = state.transfer;
  state.ClickCounter = point;
  do {
    state.PickedOwner = state.ClickCounter;
    block.number1 = state.ClickCounter;
    block.number3 = m.meshSizes.pointCount;
    block.number4 = m.objectCounts.layerCount;
    // The index is clamped to kMaxPointSlots; the dialog still gets the number as given.
    MeshPointRecord& point = m.meshPoints[Slot(block.number1, kMaxPointSlots)];
    // A copy from before the dialog, so a refused change can restore both the type and the
    // dependency flag.
    const MeshPointRecord before = point;
    DlgProcMeshPoint procedure(point, block);
    if (state.windowSystem.RunDialog(kTemplateMeshPoint, procedure) != kDialogTrue) return;
    // A degree of freedom the mesh cannot take would leave a project that cannot be opened again;
    // an end of a displacement edge that a bearing load holds may only be fixed.
    if (point.OptTyp != before.OptTyp && point.OptTyp != 1 &&
        RefusesLooseDisplacementEdgeEnds(m.optimisation.ZielFlag) &&
        HoldsInPlace(m.meshSizes, m.meshEdges, m.optimisation.ZielFlag, m.meshPoints, block.number1)) {
      // A new type other than 1 is refused when the target allows no loose displacement-edge ends
      // and this point holds such an end in place.
      MessageBoxWithText(TextNamingPoints(kTextHeldEndRefused, {block.number1}), kCaptionInputError,
                         kStyleExclamation);
      point.OptTyp = before.OptTyp;
      point.AbhaengigkeitsFlag = before.AbhaengigkeitsFlag;
    } else if ((point.OptTyp != before.OptTyp || point.AbhaengigkeitsFlag != before.AbhaengigkeitsFlag) &&
               !MeshTakesChange(state, {MeshRefusal::Object::kPoint, block.number1})) {
      point.OptTyp = before.OptTyp;
      point.AbhaengigkeitsFlag = before.AbhaengigkeitsFlag;
    }
    state.ClickCounter = block.number1;
    OptimisationRecord& o = m.optimisation;
    // The variable list is rebuilt before the points are placed, so a changed type or dependency
    // flag is already counted when the points are packed.
    ListPointVariables(m.objectCounts, o.variableCount, m.meshSizes, m.meshEdges, m.meshPoints, o);
    // A failed placement has already shown its message; the loop ends without another dialog.
    if (PlaceMovedMeshPoints(state) != 0) return;
  } while (state.ClickCounter != state.PickedOwner);
}

void EditLayerPoint(MainWindowState& state, int layer, int vertex) {
  state.transfer.number1 = layer;
  state.transfer.number2 = vertex;
  DlgProcLayerPoint procedure(state.Model().layers[Slot(layer, kMaxObjects)], state.transfer);
  // The mesh geometry is refreshed only when the dialog is confirmed.
  if (state.windowSystem.RunDialog(kTemplateLayerPoint, procedure) == kDialogTrue)
    RefreshAfterLayerChange(state);
}

void EditWaterPoint(MainWindowState& state, int vertex) {
  ModelArrays& m = state.Model();
  state.transfer.number1 = vertex;
  DlgProcWaterPoint procedure(m.groundWater, state.transfer);
  if (state.windowSystem.RunDialog(kTemplateWaterPoint, procedure) != kDialogTrue) return;
  // A water table polygon is built only from at least two points; with fewer, the existing polygon
  // is left as it is.
  if (m.groundWater.pointCount >= 2)
    PrepareWaterTablePolygon(m.projectSettings, m.objectCounts, m.groundWater);
}

}  // namespace zor::ui
