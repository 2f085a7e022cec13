// The scripted window's drawing context: feedback drawing is recorded and a repaint discards it.
#include <gtest/gtest.h>

#include "graphics/primitives.h"
#include "ui/scripted_window_system.h"

namespace zor::ui {
namespace {

TEST(ScriptedWindowDc, RecordsFeedbackUntilTheNextPaint) {
  ScriptedWindowSystem window;
  gfx::DeviceContext& dc = window.WindowDc();
  dc.SetRasterOp(gfx::RasterOp::kNot);
  gfx::DrawPixelLineXY(dc, 1, 2, 3, 4);
  ASSERT_EQ(window.windowDc.Records().size(), 1u);
  EXPECT_EQ(window.windowDc.Records()[0].rasterOp, gfx::RasterOp::kNot);
  window.Invalidate();
  EXPECT_TRUE(window.windowDc.Records().empty());
  gfx::DrawPixelLineXY(dc, 1, 2, 3, 4);
  window.PaintNow();
  EXPECT_TRUE(window.windowDc.Records().empty());
}

}  // namespace
}  // namespace zor::ui
