// Command states: the project commands as lists, and the new-project defaults.
#include "ui/command_states.h"

namespace zor::ui {
namespace {

// In the order they are switched off.
constexpr int kProjectCommands[] = {4005, 4103, 4003, 5085, 4004, 4202, 4201, 4205, 4206, 4203, 4204, 4207,
                                    4208, 4209, 4303, 4305, 4304, 4906, 4907, 4306, 4307, 4905, 4601, 4602,
                                    4603, 4604, 4701, 4702, 4704, 4705, 4707, 4706, 4708, 4709, 4710, 4711,
                                    4801, 4809, 4810, 4401, 4501, 4403, 4503, 4405, 4505, 4406, 4404, 4504,
                                    4909, 5053, 5080, 5083, 4910, 5082, 4402, 4502, 5081, 5088, 5084, 5090};

struct ConditionalCommands {
  std::initializer_list<int> ids;
  bool enabled;
};

}  // namespace

int EnableCommand(WindowSystem& windowSystem, int commandId, bool enabled) {
  windowSystem.SetCommandEnabled(commandId, enabled);
  return 1;
}

void SetViewOptionButtons(WindowSystem& windowSystem, const gfx::ViewOptions& options) {
  windowSystem.SetCommandChecked(4321, options.snapToGrid);
  windowSystem.SetCommandChecked(5087, options.layersColoured);
  windowSystem.SetCommandChecked(4913, options.showNumbering);
}

void DisableProjectCommands(WindowSystem& windowSystem, const gfx::ViewOptions& options) {
  for (int id : kProjectCommands) EnableCommand(windowSystem, id, false);
  SetViewOptionButtons(windowSystem, options);
}

void EnableProjectCommands(WindowSystem& windowSystem, const ObjectCounts& c, const MeshSizes& s,
                           const gfx::ViewOptions& options) {
  const bool generated = s.AutoTyp != 0;
  const ConditionalCommands rules[] = {
      {{4001, 4103, 4005, 4003, 5085, 4004}, true},
      {{4303, 4305, 4304, 4906, 4907, 4306, 4307, 4905}, c.layerCount >= 1},
      {{4202, 4201, 4205, 4206, 4203, 4204, 4207, 4208, 4209, 4401,
        4403, 4501, 4503, 4601, 4602, 4603, 4604, 4701, 4702, 4704},
       true},
      {{4705, 4707, 4706, 4708}, generated},
      {{4709}, generated && s.Anzahl_Spalten > 1},
      {{4710}, generated && s.Anzahl_Flex_Raender > 1},
      {{4711, 4801, 4809, 4810}, true},
      {{4405, 4505}, c.anchorCount >= 1},
      {{4406}, c.anchorCount >= 2},
      {{4404, 4504}, c.surfaceLoadCount >= 1},
      {{4909, 5053}, c.areaLoadCount >= 1},
      {{5080, 5083}, c.pileCount >= 1},
      {{4910, 5082}, c.lineLoadCount >= 1},
      {{4402, 4502}, c.waterTablePointCount >= 1},
      {{5081, 5084, 5088}, c.memberCount >= 1},
  };
  for (const ConditionalCommands& rule : rules) {
    if (!rule.enabled) continue;
    for (int id : rule.ids) EnableCommand(windowSystem, id, true);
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
  model.groundWater.gamma_w = 10.0;
  CapillaryRecord& capillary = model.capillary;
  capillary.aktiv_flag = false;
  capillary.suctionMode = 0;
  capillary.hk = 1.0;
  capillary.gammas = 26.5;
  capillary.hAzuhk = 0.2;
  capillary.alpha = 1.0;
  capillary.layerNumber = 1;
}

}  // namespace zor::ui
