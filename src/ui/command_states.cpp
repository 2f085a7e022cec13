// Command states and the new-project defaults.
#include "ui/command_states.h"

#include "ui/command_ids.h"

namespace zor::ui {
namespace {

// clang-format off
constexpr int kProjectCommands[] = {
    CMD_PRINT_PICTURE,           CMD_COPY_PICTURE,                 CMD_SAVE_PROJECT_AS,
    CMD_CLOSE_PROJECT,           CMD_SAVE_PICTURE_AS,              CMD_VIEW_INPUT_FILE,
    CMD_VIEW_RESULTS_FILE,       CMD_ZOOM_RECTANGLE,               CMD_FULL_GEOMETRY,
    CMD_ZOOM_IN,                 CMD_ZOOM_OUT,                     CMD_KINEMATICS,
    CMD_MECHANISM_FORCE_POLYGON, CMD_CHOOSE_ELEMENT_FORCE_POLYGON, CMD_CREATE_LAYERS,
    CMD_CREATE_WATER_TABLE,      CMD_CREATE_SURFACE_LOADS,         CMD_CREATE_AREA_LOADS,
    CMD_CREATE_LINE_LOADS,       CMD_CREATE_ANCHORS,               CMD_CREATE_PILES,
    CMD_CREATE_MEMBERS,          CMD_EDIT_LAYER_VALUES,            CMD_EDIT_EDGE_VALUES,
    CMD_EDIT_ELEMENT_WEIGHT,     CMD_EDIT_CAPILLARY_VALUES,        CMD_BEARING_LOAD_MESH,
    CMD_SLOPE_MESH,              CMD_INDIVIDUAL_MESH,              CMD_SPLIT_ALL_COLUMNS,
    CMD_SPLIT_SELECTED_ELEMENTS, CMD_SPLIT_ALL_ROWS,               CMD_SPLIT_SELECTED_ROWS,
    CMD_MERGE_COLUMNS,           CMD_MERGE_ROWS,                   CMD_PREVIOUS_MESH,
    CMD_CALCULATE_ONCE,          CMD_OPTIMISE,                     CMD_PSO_PARAMETERS,
    CMD_CHANGE_MESH_POINT,       CMD_MOVE_MESH_POINT,              CMD_CHANGE_LAYER_POINT,
    CMD_MOVE_LAYER_POINT,        CMD_CHANGE_ANCHOR,                CMD_MOVE_ANCHOR_POINT,
    CMD_EQUALISE_ANCHORS,        CMD_CHANGE_SURFACE_LOAD,          CMD_MOVE_SURFACE_LOAD_POINT,
    CMD_CHANGE_AREA_LOAD,        CMD_MOVE_AREA_LOAD_POINT,         CMD_CHANGE_PILE,
    CMD_MOVE_PILE_POINT,         CMD_CHANGE_LINE_LOAD,             CMD_MOVE_LINE_LOAD,
    CMD_CHANGE_WATER_POINT,      CMD_MOVE_WATER_POINT,             CMD_CHANGE_MEMBER_POINT,
    CMD_MOVE_MEMBER,             CMD_MOVE_MEMBER_POINT,            CMD_END_MOUSE_COMMAND};
// clang-format on

constexpr int kFileCommands[] = {CMD_OPEN_PROJECT,    CMD_COPY_PICTURE,  CMD_PRINT_PICTURE,
                                 CMD_SAVE_PROJECT_AS, CMD_CLOSE_PROJECT, CMD_SAVE_PICTURE_AS};
constexpr int kLayerCommands[] = {CMD_CREATE_LAYERS,     CMD_CREATE_WATER_TABLE, CMD_CREATE_SURFACE_LOADS,
                                  CMD_CREATE_AREA_LOADS, CMD_CREATE_LINE_LOADS,  CMD_CREATE_ANCHORS,
                                  CMD_CREATE_PILES,      CMD_CREATE_MEMBERS};
constexpr int kViewAndEditCommands[] = {CMD_VIEW_INPUT_FILE,
                                        CMD_VIEW_RESULTS_FILE,
                                        CMD_ZOOM_RECTANGLE,
                                        CMD_FULL_GEOMETRY,
                                        CMD_ZOOM_IN,
                                        CMD_ZOOM_OUT,
                                        CMD_KINEMATICS,
                                        CMD_MECHANISM_FORCE_POLYGON,
                                        CMD_CHOOSE_ELEMENT_FORCE_POLYGON,
                                        CMD_CHANGE_MESH_POINT,
                                        CMD_CHANGE_LAYER_POINT,
                                        CMD_MOVE_MESH_POINT,
                                        CMD_MOVE_LAYER_POINT,
                                        CMD_EDIT_LAYER_VALUES,
                                        CMD_EDIT_EDGE_VALUES,
                                        CMD_EDIT_ELEMENT_WEIGHT,
                                        CMD_EDIT_CAPILLARY_VALUES,
                                        CMD_BEARING_LOAD_MESH,
                                        CMD_SLOPE_MESH,
                                        CMD_INDIVIDUAL_MESH};
constexpr int kMeshSplitCommands[] = {CMD_SPLIT_ALL_COLUMNS, CMD_SPLIT_SELECTED_ELEMENTS, CMD_SPLIT_ALL_ROWS,
                                      CMD_SPLIT_SELECTED_ROWS};
constexpr int kColumnMergeCommands[] = {CMD_MERGE_COLUMNS};
constexpr int kRowMergeCommands[] = {CMD_MERGE_ROWS};
constexpr int kCalculationCommands[] = {CMD_PREVIOUS_MESH, CMD_CALCULATE_ONCE, CMD_OPTIMISE,
                                        CMD_PSO_PARAMETERS};
constexpr int kAnchorCommands[] = {CMD_CHANGE_ANCHOR, CMD_MOVE_ANCHOR_POINT};
constexpr int kEqualiseAnchorCommands[] = {CMD_EQUALISE_ANCHORS};
constexpr int kSurfaceLoadCommands[] = {CMD_CHANGE_SURFACE_LOAD, CMD_MOVE_SURFACE_LOAD_POINT};
constexpr int kAreaLoadCommands[] = {CMD_CHANGE_AREA_LOAD, CMD_MOVE_AREA_LOAD_POINT};
constexpr int kPileCommands[] = {CMD_CHANGE_PILE, CMD_MOVE_PILE_POINT};
constexpr int kLineLoadCommands[] = {CMD_CHANGE_LINE_LOAD, CMD_MOVE_LINE_LOAD};
constexpr int kWaterTableCommands[] = {CMD_CHANGE_WATER_POINT, CMD_MOVE_WATER_POINT};
constexpr int kMemberCommands[] = {CMD_CHANGE_MEMBER_POINT, CMD_MOVE_MEMBER_POINT, CMD_MOVE_MEMBER};

using C = EnableCondition;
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

int EnableCommand(WindowSystem& windowSystem, int commandId, bool enabled) {
  windowSystem.SetCommandEnabled(commandId, enabled);
  return 1;
}

void SetViewOptionButtons(WindowSystem& windowSystem, const gfx::ViewOptions& options) {
  windowSystem.SetCommandChecked(CMD_TOGGLE_SNAP_TO_GRID, options.snapToGrid);
  windowSystem.SetCommandChecked(CMD_TOGGLE_LAYER_COLOURS, options.layersColoured);
  windowSystem.SetCommandChecked(CMD_TOGGLE_NUMBERING, options.showNumbering);
}

std::span<const int> ProjectCommands() {
  return kProjectCommands;
}

void DisableProjectCommands(WindowSystem& windowSystem, const gfx::ViewOptions& options) {
  for (const int id : kProjectCommands) EnableCommand(windowSystem, id, false);
  SetViewOptionButtons(windowSystem, options);
}

std::span<const EnableRule> EnableRules() {
  return kEnableRules;
}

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
  return false;
}

void EnableProjectCommands(WindowSystem& windowSystem, const ObjectCounts& counts, const MeshSizes& sizes,
                           const gfx::ViewOptions& options) {
  for (const EnableRule& rule : kEnableRules) {
    if (!ConditionHolds(rule.condition, counts, sizes)) continue;
    for (const int id : rule.commands) EnableCommand(windowSystem, id, true);
  }
  SetViewOptionButtons(windowSystem, options);
}

void SetNewProjectDefaults(gfx::ViewRecord& view, ModelArrays& model, gfx::ViewOptions& options,
                           int& viewMode) {
  options.showSurveyGrid = true;
  options.showLayerLegend = true;
  options.showNumbering = true;
  SetNewProjectRecordDefaults(model.projectSettings, model.optimisation);
  view.x0 = -10.0;
  view.y0 = -5.5;
  view.x1 = 10.0;
  view.y1 = 5.5;
  view.gridDx = 1.0;
  view.gridDy = 1.0;
  viewMode = 0;
  model.groundWater.gamma_w = kNewProjectWaterUnitWeight;
  SetCapillaryDefaults(model.capillary);
  model.capillary.layerNumber = 1;
}

void SetCapillaryDefaults(CapillaryRecord& capillary) {
  capillary.aktiv_flag = false;
  capillary.suctionMode = 0;
  capillary.hk = 1.0;
  capillary.gammas = 26.5;
  capillary.hAzuhk = 0.2;
  capillary.alpha = 1.0;
}

}  // namespace zor::ui
