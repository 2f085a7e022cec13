// The view the object-drawing tests draw with: world (0, 0)..(100, 70) on a 1000 x 700 pixel area,
// so world (x, y) is pixel (10 x, 700 - 10 y) and the load unit (a hundredth of the width) is 1.
#pragma once

#include <gtest/gtest.h>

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

inline Pen MakePen(PenStyle style, int width, Colour colour) {
  return Pen{style, width, colour, false};
}

inline Brush SolidBrush(Colour colour) {
  return Brush{BrushKind::kSolid, HatchStyle::kHorizontal, colour, false};
}

}  // namespace zor::gfx::test
