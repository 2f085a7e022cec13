// Anchors, piles, members and displacement edges: the pens and brushes each state draws with and
// the pixel layout of the displacement-edge block, from the calls left in a recording context.
#include "graphics/structure_drawings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "graphics/drawing_styles.h"
#include "picture_view.h"

namespace zor::gfx {
namespace {

using test::MakePen;
using test::PictureView;
using test::SolidBrush;

// The red used by transferred anchors and piles and by dashed anchor strokes.
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
// Expected pens are compared by value, so the style, width and colour of each recorded stroke must
// all match these.
const Pen kSolidBlack2 = MakePen(PenStyle::kSolid, 2, kBlack);
const Pen kDashedBlack = MakePen(PenStyle::kDash, 1, kBlack);
const Pen kDashedRed = MakePen(PenStyle::kDash, 1, kRed);

// Collects each line record's pen in drawing order, so a whole stroke sequence can be checked
// against one expected list.
std::vector<Pen> LinePens(const RecordingDc& dc) {
  std::vector<Pen> pens;
  for (const DrawRecord& r : dc.OfKind(DrawKind::kLine)) pens.push_back(r.pen);
  return pens;
}

// Every anchor first draws the two solid black strokes of the x at its head; the rows give only
// the pens after them, chosen by transferState and AktivFlag.
TEST(DrawAnchors, PensByTransferStateAndActiveFlag) {
  const struct {
    const char* name;
    int transferState, aktivFlag;
    std::vector<Pen> lines;  // after the two strokes of the head's x
  } rows[] = {
      {"active, not yet transferred: dark-red free length, green grouted length",
       0,
       1,
       {MakePen(PenStyle::kSolid, 2, Rgb(150, 0, 0)), MakePen(PenStyle::kSolid, 5, Rgb(80, 160, 0))}},
      {"inactive: dashed thick line over the whole anchor, then the grouted length",
       0,
       0,
       {kDashedBlack, kDashedBlack, kDashedBlack, kDashedBlack}},
      {"inactive whatever the state", 1, 0, {kDashedBlack, kDashedBlack, kDashedBlack, kDashedBlack}},
      {"transferred", 1, 1, {MakePen(PenStyle::kSolid, 3, kRed), MakePen(PenStyle::kSolid, 3, kRed)}},
      {"crosses no two elements", 2, 1, {kDashedRed, kDashedRed}},
      {"state 0 with another active flag", 0, 2, {kDashedRed, kDashedRed}},
      {"an unknown state", -1, 1, {kDashedRed, kDashedRed}},
  };
  // PictureView maps world (x, y) to pixel (10 x, 700 - 10 y), as the expected points in this file
  // show: the head (10, 50) lands on (100, 200).
  const ViewRecord view = PictureView();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Only slot 1 is filled and the count passed is 1, so exactly one anchor is drawn.
    Arr1<AnchorRecord, kMaxObjects> anchors{};
    anchors[1] = {.AktivFlag = row.aktivFlag,
                  .transferState = row.transferState,
                  .x_Kopf = 10,
                  .y_Kopf = 50,
                  .x_Ende = 30,
                  .y_Ende = 30};
    // The grout start lies on the segment from head (10, 50) to end (30, 30), splitting it into
    // the free and grouted lengths that the rows draw with different pens.
    anchors[1].groutStartX = 25;
    anchors[1].groutStartY = 35;
    RecordingDc dc;
    // A hollow brush is selected beforehand, so the final state check shows the drawing leaves it
    // in place instead of selecting a fill.
    SelectHollowBrush(dc);
    DrawAnchors(dc, view, 1, anchors);
    std::vector<Pen> expected = {kSolidBlack2, kSolidBlack2};
    expected.insert(expected.end(), row.lines.begin(), row.lines.end());
    EXPECT_EQ(LinePens(dc), expected) << dc.DescribeAll();
    // Every record must be a line: anchors draw no polygon, rectangle or text.
    EXPECT_EQ(dc.Count(DrawKind::kLine), dc.Records().size());
    EXPECT_EQ(dc.State().brush, kStockHollowBrush);  // anchors fill nothing
    // The head's x is centred on the head pixel (100, 200), 24 pixels wide.
    EXPECT_EQ(dc.Records()[0].points, (std::vector<Point>{{88, 188}, {112, 212}}));
  }
}

// Piles use one pen per case; solid cases draw a single line, dashed ones three, and the transfer
// state is tested before the active flag.
TEST(DrawPiles, PensByTransferStateAndActiveFlag) {
  const Pen red = MakePen(PenStyle::kSolid, 3, kRed);
  const struct {
    const char* name;
    int transferState, aktivFlag;
    Pen pen;
    int lines;
  } rows[] = {
      {"state 0 is tested first: red even when inactive", 0, 0, red, 1},
      {"state 0, active", 0, 1, red, 1},
      {"skipped by the transfer: dashed even when active", -1, 1, kDashedBlack, 3},
      {"inactive", 1, 0, kDashedBlack, 3},
      {"transferred", 1, 1, MakePen(PenStyle::kSolid, 8, Rgb(0, 140, 0)), 1},
      {"crosses no two elements", 2, 1, kDashedBlack, 3},
  };
  const ViewRecord view = PictureView();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Arr1<PileRecord, kMaxObjects> piles{};
    piles[1] = {.Aktivflag = row.aktivFlag,
                .transferState = row.transferState,
                .x_Kopf = 50,
                .y_Kopf = 60,
                .x_Ende = 50,
                .y_Ende = 20};
    RecordingDc dc;
    DrawPiles(dc, view, 1, piles);
    EXPECT_EQ(LinePens(dc), std::vector<Pen>(static_cast<std::size_t>(row.lines), row.pen))
        << dc.DescribeAll();
  }
}

// A member is filled as one polygon whose hatch is ANDed with the picture under mask-pen, over an
// opaque background coloured by its state and the layer option.
TEST(DrawMembers, HatchCombinedByAndWithTheBackgroundOfItsState) {
  const struct {
    const char* name;
    bool coloured;
    int aktivFlag;
    Colour background;
  } rows[] = {
      {"active, layers coloured", true, 1, Rgb(0, 255, 255)},
      {"inactive", true, 0, kWhite},
      {"layers not coloured", false, 1, kWhite},
  };
  const ViewRecord view = PictureView();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Arr1<MemberRecord, kMaxObjects> members{};
    MemberRecord& member = members[1];
    member.AktivFlag = row.aktivFlag;
    member.Anzahl_Punkte_n = 4;
    // The outline uses the 1-based points x[1..4], y[1..4], matching Anzahl_Punkte_n = 4.
    const double xs[] = {10, 20, 20, 10}, ys[] = {10, 10, 20, 20};
    for (int i = 1; i <= 4; ++i) {
      member.x[i] = xs[i - 1];
      member.y[i] = ys[i - 1];
    }
    ViewOptions options;
    options.layersColoured = row.coloured;
    RecordingDc dc;
    // Transparent is set first, so the opaque mode seen on the polygon record must come from
    // DrawMembers itself.
    dc.SetBackgroundMode(BackgroundMode::kTransparent);
    DrawMembers(dc, view, options, 1, members);
    ASSERT_EQ(dc.Count(DrawKind::kPolygon), 1);
    const DrawRecord& polygon = dc.Records()[0];
    EXPECT_EQ(polygon.points, (std::vector<Point>{{100, 600}, {200, 600}, {200, 500}, {100, 500}}));
    EXPECT_EQ(polygon.rasterOp, RasterOp::kMaskPen);
    EXPECT_EQ(polygon.brush, (Brush{BrushKind::kHatch, HatchStyle::kBackwardDiagonal, kBlack, false}));
    EXPECT_EQ(polygon.pen, MakePen(PenStyle::kSolid, 3, kBlack));
    EXPECT_EQ(polygon.backgroundMode, BackgroundMode::kOpaque);
    EXPECT_EQ(polygon.backgroundColour, row.background);
    // After drawing, the raster op and brush are back to copy-pen and hollow, so later calls are
    // neither masked nor hatched.
    EXPECT_EQ(dc.State().rasterOp, RasterOp::kCopyPen);
    EXPECT_EQ(dc.State().brush, kStockHollowBrush);
  }
}

// A vertical displacement edge from world (40, 30) down to (40, 20), pixels (400, 400) and
// (400, 500), its normal pointing right; ten units long, so ten steps of 10 pixels.
struct EdgeDrawing {
  RecordingDc dc;
  // Polygon records of dc, the block first and then one arrow head per step, cached by
  // DrawTestEdge.
  std::vector<DrawRecord> polygons;
};

// Draws the fixed test edge with only vn set in the row, the given target flag and a normal (dirX,
// dirY) in world units, then caches its polygons.
void DrawTestEdge(EdgeDrawing& out, int zielFlag, double vn, double dirX = 1.0, double dirY = 0.0) {
  DisplacementEdgeRow row;
  row.vn = vn;
  DrawDisplacementEdge(out.dc, PictureView(), zielFlag, {40, 30}, {40, 20}, dirX, dirY, 10.0, row);
  out.polygons = out.dc.OfKind(DrawKind::kPolygon);
}

// With the normal (1, 0) the block spans 5 to 30 pixels to the right, x 405 to 430; ten steps of
// 10 pixels give 11 heads, at k = 0 through 10.
TEST(DrawDisplacementEdge, BlockFiveToThirtyPixelsOffTheEdgeWithOneArrowPerStep) {
  EdgeDrawing work;
  DrawTestEdge(work, 1, 1.0);
  ASSERT_EQ(work.polygons.size(), 1u + 11u) << work.dc.DescribeAll();
  EXPECT_EQ(work.polygons[0].points, (std::vector<Point>{{405, 400}, {430, 400}, {430, 500}, {405, 500}}));
  EXPECT_EQ(work.polygons[0].pen, MakePen(PenStyle::kSolid, 2, kBlue));
  EXPECT_EQ(work.polygons[0].brush, SolidBrush(Rgb(140, 140, 0)));
  for (int k = 0; k <= 10; ++k) {
    const DrawRecord& head = work.polygons[static_cast<std::size_t>(k) + 1];
    EXPECT_EQ(head.points[0], (Point{405, 400 + 10 * k})) << "vn >= 0: the head on the edge side";
    EXPECT_EQ(head.brush, SolidBrush(Rgb(255, 255, 0)));
  }
  // Pen and brush are restored to stock objects after the coloured block and heads.
  EXPECT_EQ(work.dc.State().pen, kStockBlackPen);
  EXPECT_EQ(work.dc.State().brush, kStockHollowBrush);

  // A slope's edge: dashed hollow block, thin hollow arrows; vn < 0 turns the heads away.
  EdgeDrawing slope;
  // Target flag 2 switches to the slope style; with vn = -1 the first head sits at x = 430, the
  // outer side of the block.
  DrawTestEdge(slope, 2, -1.0);
  ASSERT_EQ(slope.polygons.size(), 12u);
  EXPECT_EQ(slope.polygons[0].pen, MakePen(PenStyle::kDash, 1, kBlue));
  EXPECT_EQ(slope.polygons[0].brush, kStockHollowBrush);
  EXPECT_EQ(slope.polygons[1].points[0], (Point{430, 400}));
  EXPECT_EQ(slope.polygons[1].pen, MakePen(PenStyle::kSolid, 1, kBlue));

  // vn = 0 counts as onto the edge.
  EdgeDrawing zero;
  DrawTestEdge(zero, 2, 0.0);
  EXPECT_EQ(zero.polygons[1].points[0], (Point{405, 400}));

  // A slanted normal: each corner truncated on its own, 5 and 30 pixels along (0.6, -0.8).
  EdgeDrawing slanted;
  // The world normal (0.6, 0.8) becomes (0.6, -0.8) in pixels since y points down: 5 pixels along
  // it is (3, -4) and 30 is (18, -24), giving corners (403, 396) and (418, 376) from (400, 400).
  DrawTestEdge(slanted, 1, 1.0, 0.6, 0.8);
  EXPECT_EQ(slanted.polygons[0].points, (std::vector<Point>{{403, 396}, {418, 376}, {418, 476}, {403, 496}}));
}

// Zero-length edges and anchors, NaN coordinates or directions, a negative count and a member with
// more points than kMaxPolylinePoints must each leave no record at all.
TEST(ObjectDrawings, NothingDegenerateOrOutsideItsArraysIsDrawn) {
  const ViewRecord view = PictureView();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  RecordingDc dc;
  DisplacementEdgeRow row;
  DrawDisplacementEdge(dc, view, 1, {40, 30}, {40, 30}, 1.0, 0.0, 0.0, row);
  DrawDisplacementEdge(dc, view, 1, {40, 30}, {40, 20}, nan, 0.0, 10.0, row);

  Arr1<AnchorRecord, kMaxObjects> anchors{};
  anchors[1] = {.AktivFlag = 1, .x_Kopf = 10, .y_Kopf = 10, .x_Ende = 10, .y_Ende = 10};  // no length
  anchors[2] = {.AktivFlag = 1, .x_Kopf = nan, .y_Kopf = 10, .x_Ende = 20, .y_Ende = 10};
  DrawAnchors(dc, view, 2, anchors);
  DrawAnchors(dc, view, -3, anchors);

  Arr1<MemberRecord, kMaxObjects> members{};
  members[1].Anzahl_Punkte_n = kMaxPolylinePoints + 1;
  members[2].Anzahl_Punkte_n = 3;
  members[2].x[2] = nan;
  DrawMembers(dc, view, ViewOptions{}, 2, members);
  EXPECT_TRUE(dc.Records().empty()) << dc.DescribeAll();

  // A count beyond the array draws the array and no further.
  Arr1<PileRecord, kMaxObjects> piles{};
  // Every slot holds an active, transferred pile, which draws as one line, so a count of 1000
  // yields exactly kMaxObjects lines.
  for (int i = 1; i <= kMaxObjects; ++i) {
    piles[i] = {.Aktivflag = 1, .transferState = 1, .x_Kopf = 5, .y_Kopf = 5, .x_Ende = 5, .y_Ende = 1};
  }
  DrawPiles(dc, view, 1000, piles);
  EXPECT_EQ(dc.Count(DrawKind::kLine), kMaxObjects);
}

}  // namespace
}  // namespace zor::gfx
