// The default state of a fresh device context, which the drawings rely on.
#include "graphics/device_context.h"

#include <gtest/gtest.h>

namespace zor::gfx {
namespace {

TEST(DeviceContext, FreshContextIsInThePlatformDefaultState) {
  NullDc dc;
  const DcState& s = dc.State();
  EXPECT_EQ(s.pen.style, PenStyle::kSolid);
  EXPECT_EQ(s.pen.width, 1);
  EXPECT_EQ(s.pen.colour, kBlack);
  // Uncoloured layers are filled with whatever brush the context holds: white when fresh.
  EXPECT_EQ(s.brush.kind, BrushKind::kSolid);
  EXPECT_EQ(s.brush.colour, kWhite);
  EXPECT_EQ(s.backgroundMode, BackgroundMode::kOpaque);
  EXPECT_EQ(s.backgroundColour, kWhite);
  EXPECT_EQ(s.textColour, kBlack);
  EXPECT_EQ(s.textAlign, TextAlign::kLeftTop);
  EXPECT_EQ(s.rasterOp, RasterOp::kCopyPen);
  EXPECT_EQ(Rgb(1, 2, 3), 0x00030201u);
}

}  // namespace
}  // namespace zor::gfx
