// Command states and the new-project defaults.
#include "ui/command_states.h"

#include "ui/command_table.h"

namespace zor::ui {
namespace {

constexpr int kProjectCommands[] = {4005, 4103, 4003, 5085, 4004, 4202, 4201, 4205, 4206, 4203, 4204, 4207,
                                    4208, 4209, 4303, 4305, 4304, 4906, 4907, 4306, 4307, 4905, 4601, 4602,
                                    4603, 4604, 4701, 4702, 4704, 4705, 4707, 4706, 4708, 4709, 4710, 4711,
                                    4801, 4809, 4810, 4401, 4501, 4403, 4503, 4405, 4505, 4406, 4404, 4504,
                                    4909, 5053, 5080, 5083, 4910, 5082, 4402, 4502, 5081, 5088, 5084, 5090};

constexpr int kFileCommands[] = {4001, 4103, 4005, 4003, 5085, 4004};
constexpr int kLayerCommands[] = {4303, 4305, 4304, 4906, 4907, 4306, 4307, 4905};
constexpr int kViewAndEditCommands[] = {4202, 4201, 4205, 4206, 4203, 4204, 4207, 4208, 4209, 4401,
                                        4403, 4501, 4503, 4601, 4602, 4603, 4604, 4701, 4702, 4704};
constexpr int kMeshSplitCommands[] = {4705, 4707, 4706, 4708};
constexpr int kColumnMergeCommands[] = {4709};
constexpr int kRowMergeCommands[] = {4710};
constexpr int kCalculationCommands[] = {4711, 4801, 4809, 4810};
constexpr int kAnchorCommands[] = {4405, 4505};
constexpr int kEqualiseAnchorCommands[] = {4406};
constexpr int kSurfaceLoadCommands[] = {4404, 4504};
constexpr int kAreaLoadCommands[] = {4909, 5053};
constexpr int kPileCommands[] = {5080, 5083};
constexpr int kLineLoadCommands[] = {4910, 5082};
constexpr int kWaterTableCommands[] = {4402, 4502};
constexpr int kMemberCommands[] = {5081, 5084, 5088};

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
  windowSystem.SetCommandChecked(kToggleSnapToGrid, options.snapToGrid);
  windowSystem.SetCommandChecked(kToggleLayerColours, options.layersColoured);
  windowSystem.SetCommandChecked(kToggleNumbering, options.showNumbering);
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
