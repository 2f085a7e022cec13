// Anchors, piles, members and displacement edges.
#include "graphics/structure_drawings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "graphics/drawing_guards.h"
#include "graphics/drawing_styles.h"
#include "graphics/primitives.h"

namespace zor::gfx {
namespace {

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kEdgeBlue = Rgb(0, 0, 255);
constexpr Colour kFoundationFill = Rgb(140, 140, 0);
// Near and far side of the displacement-edge block, in pixels off the edge.
constexpr double kBlockNear = 30.0 / 6.0;
constexpr double kBlockFar = 30.0;

// Whether the pixel arrow a-b lies wholly beyond one side of the clip box.
bool OutsideBox(const ClipBox& box, Point a, Point b) {
  // True only when both ends lie past the same side, so an arrow that crosses the box, or only
  // cuts a corner of it, is still drawn; with box.left 0, ends at x -5 and -1 are skipped, ends at
  // -5 and 10 are not.
  return (a.x < box.left && b.x < box.left) || (a.x > box.right && b.x > box.right) ||
         (a.y < box.top && b.y < box.top) || (a.y > box.bottom && b.y > box.bottom);
}

}  // namespace

void DrawAnchors(DeviceContext& dc, const ViewRecord& view, int count,
                 const Arr1<AnchorRecord, kMaxObjects>& anchors) {
  // Records are numbered from 1, so slot 0 is never read.
  for (int i = 1; i <= CountWithin(count, kMaxObjects); ++i) {
    const AnchorRecord& a = anchors[i];
    const WorldPoint head{a.x_Kopf, a.y_Kopf};
    const WorldPoint end{a.x_Ende, a.y_Ende};
    const WorldPoint grout{a.groutStartX, a.groutStartY};
    // Anchors with a non-finite coordinate or with head equal to end are skipped before any pen is
    // chosen.
    if (!AllFinite({head.x, head.y, end.x, end.y, grout.x, grout.y}) || head == end) continue;
    SelectPen(dc, 's', 2, kBlack);
    Point headPixel;
    // The head marker needs the head on screen; the lines below are drawn either way.
    if (WorldToScreen(view, head, headPixel)) {
      int size = 24;
      DrawMarker(dc, 6, headPixel, size);
    }
    // An active anchor in transfer state 0 gets a dark red free length and a green grouted length;
    // the continue keeps the shared grout-to-end line at the bottom of the loop from drawing over
    // it.
    if (a.transferState == 0 && a.AktivFlag == 1) {
      SelectPen(dc, 's', 2, Rgb(150, 0, 0));
      DrawWorldLine(dc, view, head, grout);
      SelectPen(dc, 's', 5, Rgb(80, 160, 0));
      DrawWorldLine(dc, view, grout, end);
      continue;
    }
    // An inactive anchor is one thick dashed black line from head to end, whatever its transfer
    // state; the grout-to-end line below is then drawn again in that dashed pen.
    if (a.AktivFlag == 0) {
      SelectPen(dc, 'd', 1, kBlack);
      DrawThickWorldLine(dc, view, head, end);
    } else {
      // Active with transfer state 1 is solid red; any other state is dashed red.
      if (a.transferState == 1) {
        SelectPen(dc, 's', 3, kRed);
      } else {
        SelectPen(dc, 'd', 1, kRed);
      }
      DrawWorldLine(dc, view, head, grout);
    }
    // The grouted length in whichever pen the branch above left selected.
    DrawWorldLine(dc, view, grout, end);
  }
}

void DrawPiles(DeviceContext& dc, const ViewRecord& view, int count,
               const Arr1<PileRecord, kMaxObjects>& piles) {
  for (int i = 1; i <= CountWithin(count, kMaxObjects); ++i) {
    const PileRecord& p = piles[i];
    const WorldPoint head{p.x_Kopf, p.y_Kopf};
    const WorldPoint foot{p.x_Ende, p.y_Ende};
    if (!AllFinite({head.x, head.y, foot.x, foot.y}) || head == foot) continue;
    // The tests run in this order: a pile skipped by the transfer is dashed even when active.
    if (p.transferState == 0) {
      SelectPen(dc, 's', 3, kRed);
      DrawWorldLine(dc, view, head, foot);
    } else if (p.transferState == 1 && p.Aktivflag != 0) {
      SelectPen(dc, 's', 8, Rgb(0, 140, 0));
      DrawWorldLine(dc, view, head, foot);
    } else {
      SelectPen(dc, 'd', 1, kBlack);
      DrawThickWorldLine(dc, view, head, foot);
    }
  }
}

void DrawMembers(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options, int count,
                 const Arr1<MemberRecord, kMaxObjects>& members) {
  for (int i = 1; i <= CountWithin(count, kMaxObjects); ++i) {
    const MemberRecord& member = members[i];
    const int n = member.Anzahl_Punkte_n;
    // Points are read from index 1; a member whose count does not fit or whose points are not all
    // finite is skipped.
    if (!PointCountFits(n, kMaxPolylinePoints) || !PointsFinite(&member.x[1], &member.y[1], n)) continue;
    SelectPen(dc, 's', 3, kBlack);
    SelectBrush(dc, 'b', kBlack);
    dc.SetRasterOp(RasterOp::kMaskPen);
    dc.SetBackgroundMode(BackgroundMode::kOpaque);
    // Because the background is opaque, this colour fills the gaps between the hatch lines and is
    // ANDed with what lies below.
    dc.SetBackgroundColour(options.layersColoured && member.AktivFlag > 0 ? Rgb(0, 255, 255) : kWhite);
    DrawWorldPolygon(dc, view, &member.x[1], &member.y[1], n);
    dc.SetBackgroundMode(BackgroundMode::kOpaque);
    dc.SetRasterOp(RasterOp::kCopyPen);
    SelectHollowBrush(dc);
  }
}

bool LayOutDisplacementBlock(const ViewRecord& view, WorldPoint p1, WorldPoint p2, double dirX, double dirY,
                             double edgeLength, DisplacementBlock& block) {
  // The arrow spacing: with a world width of 50, u is 0.5, and an edge of length 3.2 gets
  // floor(6.4) = 6 intervals, so 7 arrows.
  const double u = 0.01 * view.worldWidth;
  PixelPoint a, b;
  const bool drawable = edgeLength > 0.0 && u > 0.0 && !(p1 == p2) &&
                        AllFinite({p1.x, p1.y, p2.x, p2.y, dirX, dirY, edgeLength, u}) &&
                        WorldToPixelPlane(view, p1, a) && WorldToPixelPlane(view, p2, b);
  if (!drawable) return false;
  // The normal in pixel axes is (dirX, -dirY): y grows downwards on the device.
  auto off = [&](PixelPoint p, double distance) {
    // Truncation is toward zero; from a at (100, 200) with normal (0, 1), the near corner is (100,
    // 195) and the far one (100, 170), above the edge on the device.
    return PixelPoint{std::trunc(p.x + distance * dirX), std::trunc(p.y - distance * dirY)};
  };
  // This corner order makes a quadrilateral whose sides do not cross; the arrows use corners 0, 1
  // and 3.
  block.corners = {off(a, kBlockNear), off(a, kBlockFar), off(b, kBlockFar), off(b, kBlockNear)};
  // At least one interval, so an edge shorter than u still gets an arrow at each end; the upper
  // bound keeps the cast into the int64 range.
  block.arrowIntervals = static_cast<std::int64_t>(std::clamp(std::floor(edgeLength / u), 1.0, 1e15));
  return true;
}

void DrawDisplacementBlockOutline(DeviceContext& dc, const ViewRecord& view, const DisplacementBlock& block) {
  DrawPixelPlanePolygon(dc, view, {block.corners.begin(), block.corners.end()});
}

void DrawDisplacementBlockArrows(DeviceContext& dc, const ViewRecord& view, const DisplacementBlock& block,
                                 double vn) {
  const Point nearStart = ToDevice(block.corners[0]);
  const Point farStart = ToDevice(block.corners[1]);
  const Point nearEnd = ToDevice(block.corners[3]);
  const std::int64_t m = block.arrowIntervals;
  // The integer division drops the remainder: from x 100 to 207 with m 10 the step is 10, so the
  // last arrow lands at 200 rather than at the corner.
  const std::int64_t sx = (static_cast<std::int64_t>(nearEnd.x) - nearStart.x) / m;
  const std::int64_t sy = (static_cast<std::int64_t>(nearEnd.y) - nearStart.y) / m;
  // Arrows that fall on one another (more of them than pixels along the edge) are drawn once.
  const std::int64_t last = sx == 0 && sy == 0 ? 0 : m;
  const ClipBox box = DrawingClipBox(view);
  // The loop runs from 0 to last inclusive, so m intervals give m + 1 arrows.
  for (std::int64_t k = 0; k <= last; ++k) {
    const Point n{ToPixel(nearStart.x + static_cast<double>(k * sx)),
                  ToPixel(nearStart.y + static_cast<double>(k * sy))};
    const Point f{ToPixel(farStart.x + static_cast<double>(k * sx)),
                  ToPixel(farStart.y + static_cast<double>(k * sy))};
    if (OutsideBox(box, n, f)) continue;
    if (vn >= 0.0) {
      // The head sits at the first point, so this arrow points onto the edge.
      DrawPixelArrow(dc, n.x, n.y, f.x, f.y);
    } else {
      DrawPixelArrow(dc, f.x, f.y, n.x, n.y);
    }
  }
}

void DrawDisplacementEdge(DeviceContext& dc, const ViewRecord& view, int zielFlag, WorldPoint p1,
                          WorldPoint p2, double dirX, double dirY, double edgeLength,
                          const DisplacementEdgeRow& row) {
  SelectHollowBrush(dc);
  DisplacementBlock block;
  if (LayOutDisplacementBlock(view, p1, p2, dirX, dirY, edgeLength, block)) {
    const bool bearingLoad = zielFlag == 1;
    if (bearingLoad) {
      SelectPen(dc, 's', 2, kEdgeBlue);
      // The outline of the bearing-load block is filled with the foundation colour.
      SelectBrush(dc, 'n', kFoundationFill);
    } else {
      SelectPen(dc, 'd', 1, kEdgeBlue);
    }
    DrawDisplacementBlockOutline(dc, view, block);
    if (bearingLoad) {
      SelectPen(dc, 's', 2, kEdgeBlue);
      // Its arrows are filled yellow; otherwise they are solid width 1 over the dashed outline.
      SelectBrush(dc, 'n', Rgb(255, 255, 0));
    } else {
      SelectPen(dc, 's', 1, kEdgeBlue);
      SelectHollowBrush(dc);
    }
    DrawDisplacementBlockArrows(dc, view, block, row.vn);
  }
  // The pen and brush are reset even when the layout fails and nothing was drawn.
  SelectBlackPen(dc);
  SelectHollowBrush(dc);
}

}  // namespace zor::gfx
