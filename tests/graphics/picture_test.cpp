// The picture's place on a printed page, its fit into a box and its metafile.
#include "graphics/picture.h"

#include <gtest/gtest.h>

#include "graphics/drawing_styles.h"
#include "graphics/emf_writer_dc.h"
#include "support/emf_records.h"
#include "support/table_rows.h"

namespace zor::gfx {
namespace {

struct TargetRow {
  const char* name;
  int pageWidth;
  int pageHeight;
  PixelRect picture;
  double fallbackAspect;
  PixelRect expected;
};
ZOR_PRINT_ROW_NAME(TargetRow)

class PrintTarget : public ::testing::TestWithParam<TargetRow> {};

TEST_P(PrintTarget, FillsThePageInOneDirectionCentredInTheOther) {
  const TargetRow& row = GetParam();
  EXPECT_EQ(PrintTargetRect(row.pageWidth, row.pageHeight, row.picture, row.fallbackAspect), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintTarget,
    ::testing::Values(
        // 800 x 600 (0.75) on a page of aspect 1.375: full width, 3600 high from 1500.
        TargetRow{"WidePictureOnTallPage", 4800, 6600, {0, 0, 800, 600}, 2.0, {0, 1500, 4800, 5100}},
        // 600 x 1000 (1.667): full height, 3960 wide from 420.
        TargetRow{"TallPictureOnTallPage", 4800, 6600, {10, 20, 610, 1020}, 0.5, {420, 0, 4380, 6600}},
        TargetRow{"WidePictureOnLandscapePage", 6600, 4800, {0, 0, 800, 600}, 1.0, {100, 0, 6500, 4800}},
        TargetRow{"SameAspectFillsThePage", 4800, 6600, {0, 0, 800, 1100}, 1.0, {0, 0, 4800, 6600}},
        // No width: the fallback aspect (the view's pixel aspect).
        TargetRow{"ZeroWidthTakesTheFallback", 4800, 6600, {300, 0, 300, 600}, 0.75, {0, 1500, 4800, 5100}},
        TargetRow{"ReversedTakesTheFallback", 4800, 6600, {800, 600, 0, 0}, 0.75, {0, 1500, 4800, 5100}},
        TargetRow{"NoAspectAtAllTakesThePage", 4800, 6600, {0, 0, 0, 0}, 0.0, {0, 0, 4800, 6600}},
        TargetRow{"PageWithoutArea", 0, 6600, {0, 0, 800, 600}, 0.75, {0, 0, 0, 6600}}),
    test::RowName());

TEST(FitIntoBox, OneScaleCentredAndTheAreaCornerAtTheBoxCorner) {
  const PixelRect area{100, 50, 500, 350};  // 400 x 300
  const ReplayTransform t = FitIntoBox(area, 1600, 1600);
  EXPECT_DOUBLE_EQ(t.scale, 4.0);
  EXPECT_EQ(t.Apply({100, 50}), (Point{0, 200}));
  EXPECT_EQ(t.Apply({500, 350}), (Point{1600, 1400}));
  const ReplayTransform none = FitIntoBox(PixelRect{}, 100, 100);
  EXPECT_DOUBLE_EQ(none.scale, 1.0);
}

TEST(PictureMetafile, TheDrawingReplayedPlainAndClippedToTheArea) {
  Picture picture;
  picture.area = {0, 0, 400, 300};
  SelectPen(picture.drawing, 's', 2, Rgb(0, 0, 255));
  picture.drawing.MoveTo({-5000, 150});
  picture.drawing.LineTo({5000, 150});  // runs far out on both sides
  SelectPen(picture.drawing, 's', 1, kBlack);
  SelectBrush(picture.drawing, 'b', kBlack);
  picture.drawing.SetRasterOp(RasterOp::kMaskPen);
  picture.drawing.Rectangle(10, 10, 100, 100);

  const test::EmfBytes emf(PictureMetafile(picture, "RivoRivIzu", "EMF "));
  const std::vector<test::EmfRecord> records = emf.Records();
  ASSERT_GE(records.size(), 5u);
  EXPECT_EQ(records[3].type, emr::kIntersectClipRect);  // after the brush and pen every file selects
  EXPECT_EQ(emf.I32(records[3].offset + 16), 400);
  EXPECT_EQ(emf.BoundsLeft(), 0);
  EXPECT_EQ(emf.BoundsRight(), 399);
  EXPECT_EQ(emf.Description(), std::u16string(u"RivoRivIzu\0EMF \0\0", 17));
  // The hatch as its lines (over white: the AND leaves them black) and the outline; neither a
  // hatched brush nor a raster operation for readers to get wrong.
  EXPECT_TRUE(emf.OfType(emr::kSetRop2).empty());
  for (const test::EmfRecord& brush : emf.OfType(emr::kCreateBrushIndirect)) {
    EXPECT_NE(emf.U32(brush.offset + 12), 2u);
  }
  EXPECT_EQ(emf.OfType(emr::kLineTo).size(), 1u + 23u);  // the "/" lines x + y = 23, 31, .. 199
  EXPECT_EQ(emf.OfType(emr::kRectangle).size(), 1u);
}

}  // namespace
}  // namespace zor::gfx
