// Which commands are available: one command on the menu and the toolbar at once, the project
// commands switched off without a project and back on by the object counts after a load or a
// calculation, and the values an empty project starts with.
#pragma once

#include <span>

#include "graphics/plot_view.h"
#include "graphics/view_options.h"
#include "model/model_arrays.h"
#include "ui/window_system.h"

namespace zor::ui {

struct MainWindowState;

// Enables the menu item and shows the toolbar button, or greys the item and hides the button.
// Always 1.
int EnableCommand(WindowSystem& windowSystem, int commandId, bool enabled);

// The three toolbar check buttons show snapToGrid, layersColoured and showNumbering.
void ShowViewOptionsOnCheckButtons(WindowSystem& windowSystem, const gfx::ViewOptions& options);

// The 60 commands that need a project, in the order they are switched off.
std::span<const int> ProjectCommands();
// Switches them off, then sets the check buttons (program start, closing a project).
void DisableProjectCommands(MainWindowState& state);

// When a group of commands comes back after a load or a calculation.
enum class EnableCondition {
  kAlways,
  kLayer,             // at least one layer
  kGeneratedMesh,     // AutoTyp is not 0
  kGeneratedColumns,  // a generated mesh with more than one column
  kGeneratedRows,     // a generated mesh with more than one displacement edge
  kAnchor,
  kTwoAnchors,
  kSurfaceLoad,
  kAreaLoad,
  kPile,
  kLineLoad,
  kWaterTablePoint,
  kMember,
};

struct EnableRule {
  EnableCondition condition = EnableCondition::kAlways;
  std::span<const int> commands;
};

// The rules in the order they are applied.
std::span<const EnableRule> EnableRules();
bool ConditionHolds(EnableCondition condition, const ObjectCounts& counts, const MeshSizes& sizes);
// Enables the commands whose rule holds (nothing is switched off), then sets the check buttons.
void EnableProjectCommands(MainWindowState& state);

// The values of an empty project: the new-project defaults of the records, the view's world
// rectangle (-10, -5.5)..(10, 5.5) with a grid of 1.0, three view switches on, ViewMode 0, the
// unit weight of water and the capillary fringe's defaults.
void SetNewProjectDefaults(MainWindowState& state, gfx::ViewRecord& view);

}  // namespace zor::ui
