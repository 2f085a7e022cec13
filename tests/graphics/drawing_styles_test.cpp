// Pen, brush and font selection by letter, and the marker style of every mesh-point type.
#include "graphics/drawing_styles.h"

#include <gtest/gtest.h>

#include "graphics/recording_dc.h"

namespace zor::gfx {
namespace {

// Upper and lower case choose the same pen, and 't' gives a dotted pen. Letters without a pen of
// their own, such as 'x' or 'n', fall back to a solid pen. Width and colour always pass through
// unchanged.
TEST(Selectors, PenLetters) {
  const struct {
    char letter;
    PenStyle style;
  } cases[] = {{'s', PenStyle::kSolid},   {'S', PenStyle::kSolid}, {'d', PenStyle::kDash},
               {'D', PenStyle::kDash},    {'t', PenStyle::kDot},   {'o', PenStyle::kDashDot},
               {'O', PenStyle::kDashDot}, {'x', PenStyle::kSolid}, {'n', PenStyle::kSolid}};
  for (const auto& c : cases) {
    RecordingDc dc;
    EXPECT_TRUE(SelectPen(dc, c.letter, 3, Rgb(1, 2, 3)));
    // The fourth Pen field is false for every selected pen.
    EXPECT_EQ(dc.State().pen, (Pen{c.style, 3, Rgb(1, 2, 3), false})) << c.letter;
  }
}

// 'n' and 'N' give a solid brush, and the other listed letters give hatches. An unknown letter
// such as 'q' falls back to a horizontal hatch, not to a solid brush.
TEST(Selectors, BrushLetters) {
  const struct {
    char letter;
    BrushKind kind;
    HatchStyle hatch;
  } cases[] = {{'n', BrushKind::kSolid, HatchStyle::kHorizontal},
               {'N', BrushKind::kSolid, HatchStyle::kHorizontal},
               {'h', BrushKind::kHatch, HatchStyle::kHorizontal},
               {'v', BrushKind::kHatch, HatchStyle::kVertical},
               {'f', BrushKind::kHatch, HatchStyle::kForwardDiagonal},
               {'b', BrushKind::kHatch, HatchStyle::kBackwardDiagonal},
               {'B', BrushKind::kHatch, HatchStyle::kBackwardDiagonal},
               {'c', BrushKind::kHatch, HatchStyle::kCross},
               {'d', BrushKind::kHatch, HatchStyle::kDiagonalCross},
               {'q', BrushKind::kHatch, HatchStyle::kHorizontal}};
  for (const auto& c : cases) {
    RecordingDc dc;
    EXPECT_TRUE(SelectBrush(dc, c.letter, Rgb(9, 8, 7)));
    EXPECT_EQ(dc.State().brush.kind, c.kind) << c.letter;
    EXPECT_EQ(dc.State().brush.colour, Rgb(9, 8, 7));
    // The hatch is only compared for hatched brushes, since a solid brush's hatch field is not
    // meaningful here.
    if (c.kind == BrushKind::kHatch) {
      EXPECT_EQ(dc.State().brush.hatch, c.hatch) << c.letter;
    }
  }
}

// The weight letter picks 600 for 'f' or 'F' and italic at 400 for 'i'; any other letter gives
// 400. The orientation letter 'v' or 'V' gives escapement 900, and any other letter gives 0. Face,
// height and text colour follow the arguments.
TEST(Selectors, FontLetters) {
  const struct {
    char weight, orientation;
    int expectedWeight;
    bool italic;
    int escapement;
  } cases[] = {{'n', 'h', 400, false, 0}, {'f', 'h', 600, false, 0},   {'F', 'V', 600, false, 900},
               {'i', 'h', 400, true, 0},  {'x', 'v', 400, false, 900}, {'n', 'x', 400, false, 0}};
  for (const auto& c : cases) {
    RecordingDc dc;
    EXPECT_TRUE(SelectFont(dc, c.weight, 15, c.orientation, Rgb(255, 0, 0)));
    const Font& font = dc.State().font;
    EXPECT_EQ(font.weight, c.expectedWeight) << c.weight;
    EXPECT_EQ(font.italic, c.italic) << c.weight;
    EXPECT_EQ(font.escapement, c.escapement) << c.orientation;
    EXPECT_EQ(font.cellHeight, 15);
    EXPECT_EQ(font.face, "Verdano");
    EXPECT_EQ(dc.State().textColour, Rgb(255, 0, 0));
  }
}

// SelectStyleForObjectType takes marker and size by reference and scales the incoming size. The
// table starts from 30: 20 is two thirds, 15 is one half and 0 hides the marker.
TEST(Selectors, StyleOfEachMeshPointType) {
  const Colour red = Rgb(255, 0, 0);
  const Colour blue = Rgb(0, 0, 255);
  const Brush preset{BrushKind::kSolid, HatchStyle::kHorizontal, Rgb(1, 1, 1), false};
  const Pen presetPen{PenStyle::kDot, 4, Rgb(2, 2, 2), false};
  const Brush hollow = kStockHollowBrush;
  auto solid = [](Colour c) { return Brush{BrushKind::kSolid, HatchStyle::kHorizontal, c, false}; };
  auto pen = [](int width, Colour c) { return Pen{PenStyle::kSolid, width, c, false}; };
  const struct {
    const char* name;
    int number, type, meshType;
    int marker, size;  // size from 30
    Pen pen;
    Brush brush;
  } cases[] = {
      {"fixed_first_point_of_generated_mesh", 1, 1, 2, 3, 15, pen(1, kBlack), hollow},
      {"fixed_first_point_of_individual_mesh", 1, 1, 0, 4, 20, pen(1, kBlack), solid(kBlack)},
      {"fixed_other_point", 5, 1, 1, 4, 20, pen(1, kBlack), solid(kBlack)},
      {"type_2", 5, 2, 1, 2, 30, pen(1, kBlack), solid(red)},
      {"type_3", 5, 3, 1, 1, 30, pen(2, red), hollow},
      {"type_4", 5, 4, 1, 4, 20, pen(1, kBlack), solid(blue)},
      {"type_5", 5, 5, 1, 2, 30, pen(1, kBlack), solid(blue)},
      {"type_6", 5, 6, 1, 2, 30, pen(1, kBlack), solid(Rgb(255, 0, 255))},
      {"type_7_keeps_the_brush", 5, 7, 1, 3, 20, pen(2, red), preset},
      {"type_8_keeps_the_brush", 5, 8, 1, 3, 20, pen(2, red), preset},
      {"type_9_no_marker", 5, 9, 1, 1, 0, presetPen, preset},
      {"type_0_no_marker", 5, 0, 1, 1, 0, presetPen, preset},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDc dc;
    // A preset pen and brush are selected before the call, so each case shows whether the call
    // replaces them. Types 7 and 8 keep the brush, while types 9 and 0 keep both and set the size
    // to 0.
    dc.SetBrush(preset);
    dc.SetPen(presetPen);
    int marker = -1;
    int size = 30;
    SelectStyleForObjectType(dc, c.number, c.type, c.meshType, marker, size);
    EXPECT_EQ(marker, c.marker);
    EXPECT_EQ(size, c.size);
    EXPECT_EQ(dc.State().pen, c.pen);
    EXPECT_EQ(dc.State().brush, c.brush);
  }
  // Two thirds and one half truncate.
  RecordingDc dc;
  int marker = 0;
  int size = 11;
  // Type 4 scales by two thirds: 11·2/3 = 7.33, kept as 7.
  SelectStyleForObjectType(dc, 2, 4, 1, marker, size);
  EXPECT_EQ(size, 7);
  size = 11;
  // Point 1 of type 1 in mesh type 1 takes half, as the generated-mesh case does: 11/2 = 5.5, kept
  // as 5.
  SelectStyleForObjectType(dc, 1, 1, 1, marker, size);
  EXPECT_EQ(size, 5);
}

}  // namespace
}  // namespace zor::gfx
