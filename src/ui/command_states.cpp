// Command states and the new-project defaults.
#include "ui/command_states.h"

#include "ui/command_ids.h"

namespace zor::ui {
namespace {

// clang-format off
constexpr CommandId kProjectCommands[] = {
    CommandId::kPrintPicture,           CommandId::kCopyPicture,                 CommandId::kSaveProjectAs,
    CommandId::kCloseProject,           CommandId::kSavePictureAs,              CommandId::kViewInputFile,
    CommandId::kViewResultsFile,       CommandId::kZoomRectangle,               CommandId::kFullGeometry,
    CommandId::kZoomIn,                 CommandId::kZoomOut,                     CommandId::kKinematics,
    CommandId::kMechanismForcePolygon, CommandId::kChooseElementForcePolygon, CommandId::kCreateLayers,
    CommandId::kCreateWaterTable,      CommandId::kCreateSurfaceLoads,         CommandId::kCreateAreaLoads,
    CommandId::kCreateLineLoads,       CommandId::kCreateAnchors,               CommandId::kCreatePiles,
    CommandId::kCreateMembers,          CommandId::kEditLayerValues,            CommandId::kEditEdgeValues,
    CommandId::kEditElementWeight,     CommandId::kEditCapillaryValues,        CommandId::kBearingLoadMesh,
    CommandId::kSlopeMesh,              CommandId::kIndividualMesh,              CommandId::kSplitAllColumns,
    CommandId::kSplitSelectedElements, CommandId::kSplitAllRows,               CommandId::kSplitSelectedRows,
    CommandId::kMergeColumns,           CommandId::kMergeRows,                   CommandId::kPreviousMesh,
    CommandId::kCalculateOnce,          CommandId::kOptimise,                     CommandId::kPsoParameters,
    CommandId::kChangeMeshPoint,       CommandId::kMoveMeshPoint,              CommandId::kChangeLayerPoint,
    CommandId::kMoveLayerPoint,        CommandId::kChangeAnchor,                CommandId::kMoveAnchorPoint,
    CommandId::kEqualiseAnchors,        CommandId::kChangeSurfaceLoad,          CommandId::kMoveSurfaceLoadPoint,
    CommandId::kChangeAreaLoad,        CommandId::kMoveAreaLoadPoint,         CommandId::kChangePile,
    CommandId::kMovePilePoint,         CommandId::kChangeLineLoad,             CommandId::kMoveLineLoad,
    CommandId::kChangeWaterPoint,      CommandId::kMoveWaterPoint,             CommandId::kChangeMemberPoint,
    CommandId::kMoveMember,             CommandId::kMoveMemberPoint,            CommandId::kEndMouseCommand};
// clang-format on

constexpr CommandId kFileCommands[] = {CommandId::kOpenProject,  CommandId::kCopyPicture,
                                       CommandId::kPrintPicture, CommandId::kSaveProjectAs,
                                       CommandId::kCloseProject, CommandId::kSavePictureAs};
// The creation commands need at least one layer (rule kLayer in kEnableRules).
constexpr CommandId kLayerCommands[] = {CommandId::kCreateLayers,       CommandId::kCreateWaterTable,
                                        CommandId::kCreateSurfaceLoads, CommandId::kCreateAreaLoads,
                                        CommandId::kCreateLineLoads,    CommandId::kCreateAnchors,
                                        CommandId::kCreatePiles,        CommandId::kCreateMembers};
// Viewing, the point and layer edits, the value dialogs and the three mesh choices are enabled
// whenever a project's commands are enabled, whatever its counts.
constexpr CommandId kViewAndEditCommands[] = {CommandId::kViewInputFile,
                                              CommandId::kViewResultsFile,
                                              CommandId::kZoomRectangle,
                                              CommandId::kFullGeometry,
                                              CommandId::kZoomIn,
                                              CommandId::kZoomOut,
                                              CommandId::kKinematics,
                                              CommandId::kMechanismForcePolygon,
                                              CommandId::kChooseElementForcePolygon,
                                              CommandId::kChangeMeshPoint,
                                              CommandId::kChangeLayerPoint,
                                              CommandId::kMoveMeshPoint,
                                              CommandId::kMoveLayerPoint,
                                              CommandId::kEditLayerValues,
                                              CommandId::kEditEdgeValues,
                                              CommandId::kEditElementWeight,
                                              CommandId::kEditCapillaryValues,
                                              CommandId::kBearingLoadMesh,
                                              CommandId::kSlopeMesh,
                                              CommandId::kIndividualMesh};
// Splitting needs a generated mesh, that is AutoTyp not zero.
constexpr CommandId kMeshSplitCommands[] = {CommandId::kSplitAllColumns, CommandId::kSplitSelectedElements,
                                            CommandId::kSplitAllRows, CommandId::kSplitSelectedRows};
// Merging columns also needs more than one column in Anzahl_Spalten.
constexpr CommandId kColumnMergeCommands[] = {CommandId::kMergeColumns};
// Merging rows also needs Anzahl_Flex_Raender above 1.
constexpr CommandId kRowMergeCommands[] = {CommandId::kMergeRows};
// The previous mesh, the calculation and the optimisation commands have the kAlways condition.
constexpr CommandId kCalculationCommands[] = {CommandId::kPreviousMesh, CommandId::kCalculateOnce,
                                              CommandId::kOptimise, CommandId::kPsoParameters};
constexpr CommandId kAnchorCommands[] = {CommandId::kChangeAnchor, CommandId::kMoveAnchorPoint};
// Equalising anchor values needs at least two anchors, while changing or moving one needs a single
// anchor.
constexpr CommandId kEqualiseAnchorCommands[] = {CommandId::kEqualiseAnchors};
constexpr CommandId kSurfaceLoadCommands[] = {CommandId::kChangeSurfaceLoad,
                                              CommandId::kMoveSurfaceLoadPoint};
constexpr CommandId kAreaLoadCommands[] = {CommandId::kChangeAreaLoad, CommandId::kMoveAreaLoadPoint};
constexpr CommandId kPileCommands[] = {CommandId::kChangePile, CommandId::kMovePilePoint};
constexpr CommandId kLineLoadCommands[] = {CommandId::kChangeLineLoad, CommandId::kMoveLineLoad};
constexpr CommandId kWaterTableCommands[] = {CommandId::kChangeWaterPoint, CommandId::kMoveWaterPoint};
constexpr CommandId kMemberCommands[] = {CommandId::kChangeMemberPoint, CommandId::kMoveMemberPoint,
                                         CommandId::kMoveMember};

using C = EnableCondition;
// A command is enabled when the condition of its rule holds; rules never disable anything.
// kEndMouseCommand is in kProjectCommands but in no rule here, so EnableProjectCommands never
// turns it back on.
constexpr EnableRule kEnableRules[] = {
    {C::kAlways, kFileCommands},
    {C::kLayer, kLayerCommands},
    {C::kAlways, kViewAndEditCommands},
    {C::kGeneratedMesh, kMeshSplitCommands},
    {C::kGeneratedColumns, kColumnMergeCommands},
    {C::kGeneratedRows, kRowMergeCommands},
    {C::kAlways, kCalculationCommands},
    {C::kAnchor, kAnchorCommands},
    {C::kTwoAnchors, kEqualiseAnchorCommands},
    {C::kSurfaceLoad, kSurfaceLoadCommands},
    {C::kAreaLoad, kAreaLoadCommands},
    {C::kPile, kPileCommands},
    {C::kLineLoad, kLineLoadCommands},
    {C::kWaterTablePoint, kWaterTableCommands},
    {C::kMember, kMemberCommands},
};

}  // namespace

// Always returns 1, whether or not the command has a menu item or a button.
int EnableCommand(WindowSystem& windowSystem, CommandId commandId, bool enabled) {
  windowSystem.SetCommandEnabled(commandId, enabled);
  return 1;
}

void SetViewOptionButtons(WindowSystem& windowSystem, const gfx::ViewOptions& options) {
  // Sets the three toolbar check buttons to mirror their view switches.
  windowSystem.SetCommandChecked(CommandId::kToggleSnapToGrid, options.snapToGrid);
  windowSystem.SetCommandChecked(CommandId::kToggleLayerColours, options.layersColoured);
  windowSystem.SetCommandChecked(CommandId::kToggleNumbering, options.showNumbering);
}

// The span views a static array, so it stays valid for the whole run.
std::span<const CommandId> ProjectCommands() {
  return kProjectCommands;
}

// Disables every command in kProjectCommands, then resets the check buttons. kOpenProject is not
// in that list and so stays enabled.
void DisableProjectCommands(WindowSystem& windowSystem, const gfx::ViewOptions& options) {
  for (const CommandId id : kProjectCommands) EnableCommand(windowSystem, id, false);
  SetViewOptionButtons(windowSystem, options);
}

// Example: AutoTyp 1 with Anzahl_Spalten 1 and Anzahl_Flex_Raender 3 passes kGeneratedMesh and
// kGeneratedRows but not kGeneratedColumns. With AutoTyp 0, all three fail whatever the sizes.
bool ConditionHolds(EnableCondition condition, const ObjectCounts& counts, const MeshSizes& sizes) {
  const bool generated = sizes.AutoTyp != 0;
  switch (condition) {
    case C::kAlways:
      return true;
    case C::kLayer:
      return counts.layerCount >= 1;
    case C::kGeneratedMesh:
      return generated;
    case C::kGeneratedColumns:
      return generated && sizes.Anzahl_Spalten > 1;
    case C::kGeneratedRows:
      return generated && sizes.Anzahl_Flex_Raender > 1;
    case C::kAnchor:
      return counts.anchorCount >= 1;
    case C::kTwoAnchors:
      return counts.anchorCount >= 2;
    case C::kSurfaceLoad:
      return counts.surfaceLoadCount >= 1;
    case C::kAreaLoad:
      return counts.areaLoadCount >= 1;
    case C::kPile:
      return counts.pileCount >= 1;
    case C::kLineLoad:
      return counts.lineLoadCount >= 1;
    case C::kWaterTablePoint:
      return counts.waterTablePointCount >= 1;
    case C::kMember:
      return counts.memberCount >= 1;
  }
  // Reached only for a value outside the named conditions, which enables nothing.
  return false;
}

// Commands whose condition fails are left untouched and keep their earlier state. They end up
// disabled only if DisableProjectCommands ran before this call. Example: with one anchor,
// kChangeAnchor and kMoveAnchorPoint are enabled but kEqualiseAnchors is not.
void EnableProjectCommands(WindowSystem& windowSystem, const ObjectCounts& counts, const MeshSizes& sizes,
                           const gfx::ViewOptions& options) {
  for (const EnableRule& rule : kEnableRules) {
    if (!ConditionHolds(rule.condition, counts, sizes)) continue;
    for (const CommandId id : rule.commands) EnableCommand(windowSystem, id, true);
  }
  SetViewOptionButtons(windowSystem, options);
}

void SetNewProjectDefaults(gfx::ViewRecord& view, ModelArrays& model, gfx::ViewOptions& options,
                           int& viewMode) {
  // Only these three view switches are set; every other view option keeps its current value.
  options.showSurveyGrid = true;
  options.showLayerLegend = true;
  options.showNumbering = true;
  SetNewProjectRecordDefaults(model.projectSettings, model.optimisation);
  // The starting view spans 20 units in x (-10 to 10) and 11 in y (-5.5 to 5.5), with a grid step
  // of 1 in both directions.
  view.x0 = -10.0;
  view.y0 = -5.5;
  view.x1 = 10.0;
  view.y1 = 5.5;
  view.gridDx = 1.0;
  view.gridDy = 1.0;
  viewMode = 0;
  // The ground-water unit weight starts from the program's new-project constant.
  model.groundWater.gamma_w = kNewProjectWaterUnitWeight;
  SetCapillaryDefaults(model.capillary);
  // Set after SetCapillaryDefaults, which leaves layerNumber unchanged, so a new project's
  // capillary values apply to layer 1.
  model.capillary.layerNumber = 1;
}

// Resets the capillary values with the switch off (aktiv_flag false) and suctionMode 0, but leaves
// layerNumber as it was for the caller to keep or set.
void SetCapillaryDefaults(CapillaryRecord& capillary) {
  capillary.aktiv_flag = false;
  capillary.suctionMode = 0;
  capillary.hk = 1.0;
  capillary.gammas = 26.5;
  capillary.hAzuhk = 0.2;
  capillary.alpha = 1.0;
}

}  // namespace zor::ui
