// A test sheet of everything the drawing primitives can do, drawn into any device context: the
// development tool zor-sheet renders it to look at, and the tests replay it.
#pragma once

#include "graphics/device_context.h"

namespace zor::gfx {

inline constexpr int kTestSheetWidth = 1600;
inline constexpr int kTestSheetHeight = 1100;

// Draws the sheet on a white kTestSheetWidth x kTestSheetHeight area starting at (0, 0).
void DrawTestSheet(DeviceContext& dc);

}  // namespace zor::gfx
