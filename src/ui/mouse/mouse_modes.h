// The mouse handlers' steps per pending mouse command, called by the handler frame.
#pragma once

#include "graphics/mouse_position.h"
#include "ui/command_ids.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// 301: the pick and, for an object, its dialog at once; the point dialogs on release.
void PickToChangeLeftDown(MainWindowState& state, gfx::MouseParam position);
void PickToChangeLeftUp(MainWindowState& state);
// 307: layer values, edge values, an element's force polygon or weight; line loads; merges.
void PickItemLeftDown(MainWindowState& state, gfx::MouseParam position);
// 302: the clicks of a two-point creation or of a selective split.
void CreateByClicksLeftDown(MainWindowState& state, gfx::MouseParam position);
// 307, command 4907: one click per line load.
void LineLoadClick(MainWindowState& state, gfx::MouseParam position);
// A creation by clicks (302 and the line loads of 307) broken off: the objects placed so far stay,
// the count becomes theirs, and the records behind them are cleared (no dummy objects remain).
void EndCreationEarly(MainWindowState& state);
// 307, commands 4709 and 4710: the point that names the column or row to merge.
void MergePick(MainWindowState& state, gfx::MouseParam position);

// 303: pick and capture; the rubber line; the move applied on release.
void DragLeftDown(MainWindowState& state, gfx::MouseParam position);
void DragLeftUp(MainWindowState& state, gfx::MouseParam position);
// 4205: the first corner; the rectangle accepted on release.
void ZoomLeftDown(MainWindowState& state, gfx::MouseParam position);
void ZoomLeftUp(MainWindowState& state);
// 303 and 4205 while the window holds the capture: the rubber line or rectangle follows.
void MoveRubberFigure(MainWindowState& state, gfx::MouseParam position);

}  // namespace zor::ui
