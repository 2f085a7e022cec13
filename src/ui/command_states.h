// Which commands the project's state allows: one command on menu and toolbar at once, the project
// commands switched off and on as a whole, and the values an empty project starts with.
#pragma once

#include "graphics/plot_view.h"
#include "graphics/view_options.h"
#include "model/model_arrays.h"
#include "ui/window_system.h"

namespace zor::ui {

// Enables or greys the menu item and enables and shows, or disables and hides, the toolbar
// button. Always 1.
int EnableCommand(WindowSystem& windowSystem, int commandId, bool enabled);

// Switches off every command that needs a project, then sets the three toolbar check buttons
// from the view options.
void DisableProjectCommands(WindowSystem& windowSystem, const gfx::ViewOptions& options);

// After a load and after every calculation: enables the project commands the object counts and
// the mesh allow (it disables none), then sets the three check buttons from the view options.
void EnableProjectCommands(WindowSystem& windowSystem, const ObjectCounts& counts, const MeshSizes& sizes,
                           const gfx::ViewOptions& options);

// The three toolbar check buttons from the view options they mirror.
void SetViewOptionButtons(WindowSystem& windowSystem, const gfx::ViewOptions& options);

// The values of an empty project: view rectangle and grid, three view options, the record
// defaults, water and capillary defaults; the painter draws nothing (viewMode 0).
void SetNewProjectDefaults(gfx::ViewRecord& view, ModelArrays& model, gfx::ViewOptions& options,
                           int& viewMode);

}  // namespace zor::ui
