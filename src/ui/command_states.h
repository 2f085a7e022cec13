// Which commands the project's state allows: one command on menu and toolbar at once, the project
// commands switched off without a project and back on by the object counts and the mesh after a
// load or a calculation, and the values an empty project starts with.
#pragma once

#include <span>

#include "graphics/plot_view.h"
#include "graphics/view_options.h"
#include "model/model_arrays.h"
#include "ui/window_system.h"

namespace zor::ui {

// Enables or greys the menu item and enables and shows, or disables and hides, the toolbar
// button. Always 1.
int EnableCommand(WindowSystem& windowSystem, CommandId commandId, bool enabled);

// The three toolbar check buttons from the view options they mirror.
void SetViewOptionButtons(WindowSystem& windowSystem, const gfx::ViewOptions& options);

// The 60 commands that need a project, in the order they are switched off.
std::span<const CommandId> ProjectCommands();
// Switches them off, then sets the three toolbar check buttons from the view options (program
// start, closing a project).
void DisableProjectCommands(WindowSystem& windowSystem, const gfx::ViewOptions& options);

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
  std::span<const CommandId> commands;
};

bool ConditionHolds(EnableCondition condition, const ObjectCounts& counts, const MeshSizes& sizes);
// After a load and after every calculation: enables the commands whose rule holds (it disables
// none), then sets the three check buttons from the view options.
void EnableProjectCommands(WindowSystem& windowSystem, const ObjectCounts& counts, const MeshSizes& sizes,
                           const gfx::ViewOptions& options);

// The values of an empty project: the view's world rectangle (-10, -5.5)..(10, 5.5) with a grid of
// 1.0, three view options on, the new-project defaults of the records, the unit weight of water
// and the capillary fringe's defaults; the painter draws nothing (viewMode 0).
void SetNewProjectDefaults(gfx::ViewRecord& view, ModelArrays& model, gfx::ViewOptions& options,
                           int& viewMode);

// The capillary fringe of a new project and of a water table entered anew: switched off, no
// suction, hk 1.0, gammas 26.5, hA/hk 0.2, alpha 1.0.
void SetCapillaryDefaults(CapillaryRecord& capillary);

}  // namespace zor::ui
