// The mouse handlers' steps per pending mouse command, called by the handler frame.
#pragma once

#include "graphics/mouse_position.h"
#include "ui/command_ids.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// kMousePickToChange: the pick and an object's dialog at once; a point's dialog on release.
void PickToChangeLeftDown(MainWindowState& state, gfx::MouseParam position);
void PickToChangeLeftUp(MainWindowState& state);
// kMousePickItem: layer or edge values, an element's force polygon or weight; line loads; merges.
void PickItemLeftDown(MainWindowState& state, gfx::MouseParam position);
// kMouseCreateByClicks: the clicks of a two-point creation or of a selective split.
void CreateByClicksLeftDown(MainWindowState& state, gfx::MouseParam position);
// kMousePickItem, CommandId::kCreateLineLoads: one click per line load.
void LineLoadClick(MainWindowState& state, gfx::MouseParam position);
// A creation by clicks (kMouseCreateByClicks and the line loads of kMousePickItem) broken off: the
// objects placed so far stay, the count becomes theirs, and the records behind them are cleared (no
// dummy objects remain).
void EndCreationEarly(MainWindowState& state);
// kMousePickItem, CommandId::kMergeColumns and CommandId::kMergeRows: the point naming the column or row.
void MergePick(MainWindowState& state, gfx::MouseParam position);

// kMouseDrag: pick and capture; the rubber line; the move applied on release.
void DragLeftDown(MainWindowState& state, gfx::MouseParam position);
void DragLeftUp(MainWindowState& state, gfx::MouseParam position);
// kMouseZoomRectangle: the first corner; the rectangle accepted on release.
void ZoomLeftDown(MainWindowState& state, gfx::MouseParam position);
void ZoomLeftUp(MainWindowState& state);
// kMouseDrag and kMouseZoomRectangle while the window holds the capture: the rubber line or
// rectangle follows.
void MoveRubberFigure(MainWindowState& state, gfx::MouseParam position);

}  // namespace zor::ui
