// The view the object-drawing tests draw with: world (0, 0)..(100, 70) on a 1000 x 700 pixel area,
// so world (x, y) is pixel (10 x, 700 - 10 y) and the load unit (a hundredth of the width) is 1.
#pragma once

#include <gtest/gtest.h>

#include "graphics/picture.h"
#include "graphics/plot_view.h"
#include "graphics/recording_dc.h"

namespace zor::gfx::test {

inline ViewRecord PictureView() {
  ViewRecord view;
  view.x1 = 100;
  view.y1 = 70;
  SetClientRect(view, 0, 0, 1000, 700);
  EXPECT_TRUE(UpdateViewScale(view));
  return view;
}

// The world rectangle with grid lines `grid` apart on the pixel area, laid out and scaled.
inline ViewRecord GridView(double x0, double y0, double x1, double y1, double grid, const PixelRect& area) {
  ViewRecord view;
  view.x0 = x0;
  view.y0 = y0;
  view.x1 = x1;
  view.y1 = y1;
  view.gridDx = view.gridDy = grid;
  SetClientRect(view, area.left, area.top, area.right, area.bottom);
  ComputeGridSpacing(view);
  EXPECT_TRUE(UpdateViewScale(view));
  return view;
}

inline Pen MakePen(PenStyle style, int width, Colour colour) {
  return Pen{style, width, colour, false};
}

inline Brush SolidBrush(Colour colour) {
  return Brush{BrushKind::kSolid, HatchStyle::kHorizontal, colour, false};
}

}  // namespace zor::gfx::test
