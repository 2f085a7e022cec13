// Load diagrams and line-load arrows.
#include "graphics/load_drawings.h"

#include <algorithm>
#include <cmath>

#include "graphics/drawing_guards.h"
#include "graphics/drawing_styles.h"
#include "graphics/primitives.h"

namespace zor::gfx {
namespace {

// Arrows are at least this many pixels apart along the load, whatever its size in the world.
constexpr double kLeastArrowSpacing = 1.0;

// What the two diagram drawings share: the ends, the load vectors at both ends and their
// difference, length, direction and end magnitudes, as the load services leave them.
struct TrapezoidLoad {
  int aktivFlag = 0;
  WorldPoint start, end;
  WorldPoint qStart, qEnd, dq;
  double length = 0.0, dx = 0.0, dy = 0.0;
  double qStartAbs = 0.0, qEndAbs = 0.0;
};

// The steps j of 0..steps whose arrow foot lies within `reach` of the drawing clip box, so that a
// load running far beyond the view on a deep zoom costs only the arrows that can show. Every
// step counts when the whole load is in reach. False when none can show.
bool StepsInReach(const ViewRecord& view, const TrapezoidLoad& load, double steps, double reach,
                  double& first, double& last) {
  const ClipBox box = DrawingClipBox(view);
  if (!(view.scaleX > 0.0 && view.scaleY > 0.0)) return false;
  const double lo[2] = {
      view.fittedRect[kRectX0] + (box.left - view.clientRect[kClientLeft]) / view.scaleX - reach,
      view.fittedRect[kRectY0] + (view.clientRect[kClientBottom] - box.bottom) / view.scaleY - reach};
  const double hi[2] = {
      view.fittedRect[kRectX0] + (box.right - view.clientRect[kClientLeft]) / view.scaleX + reach,
      view.fittedRect[kRectY0] + (view.clientRect[kClientBottom] - box.top) / view.scaleY + reach};
  const double origin[2] = {load.start.x, load.start.y};
  const double direction[2] = {load.dx / load.length, load.dy / load.length};
  double tMin = 0.0;
  double tMax = load.length;
  for (int axis = 0; axis < 2; ++axis) {
    const double d = direction[axis];
    if (d == 0.0) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
      continue;
    }
    const double ta = (lo[axis] - origin[axis]) / d;
    const double tb = (hi[axis] - origin[axis]) / d;
    tMin = std::max(tMin, std::min(ta, tb));
    tMax = std::min(tMax, std::max(ta, tb));
  }
  if (!(tMin <= tMax)) return false;
  // One step more on each side: rounding never loses an arrow at the edge of the reach.
  first = std::max(0.0, std::floor(tMin * steps / load.length) - 1.0);
  last = std::min(steps, std::ceil(tMax * steps / load.length) + 1.0);
  return first <= last;
}

// The diagram S, E, E - k qEnd, S - k qStart on the side the load acts from, then for an active
// load steps + 1 arrows with their tips on the line S-E.
void DrawTrapezoidLoad(DeviceContext& dc, const ViewRecord& view, const TrapezoidLoad& load, Colour colour) {
  const double u = 0.01 * view.worldWidth;
  if ((load.qStartAbs == 0.0 && load.qEndAbs == 0.0) || !(load.length > 0.0) || !(u > 0.0)) return;
  if (!AllFinite({load.start.x, load.start.y, load.end.x, load.end.y, load.qStart.x, load.qStart.y,
                  load.qEnd.x, load.qEnd.y, load.dq.x, load.dq.y, load.length, load.dx, load.dy,
                  load.qStartAbs, load.qEndAbs})) {
    return;
  }
  double largest = std::max(load.qStartAbs, load.qEndAbs);
  if (!(largest > 0.0)) largest = 1.0;
  const double k = u / largest;
  const WorldPoint corners[4] = {load.start,
                                 load.end,
                                 {load.end.x - k * load.qEnd.x, load.end.y - k * load.qEnd.y},
                                 {load.start.x - k * load.qStart.x, load.start.y - k * load.qStart.y}};
  const bool active = load.aktivFlag == 1;
  SelectPen(dc, active ? 's' : 'd', active ? 3 : 1, colour);
  DrawWorldPolygon(dc, view, corners, 4);
  if (load.aktivFlag == 0) return;

  // A step narrower than a pixel shows nothing more: the count follows the load's length on the
  // screen, and only the steps within reach of the window are drawn, so a load dragged far out
  // or a view of a hair's width costs at most a few arrows per pixel of the window.
  const double pixelLength = std::hypot(load.dx * view.scaleX, load.dy * view.scaleY);
  const double mostSteps = std::max(1.0, std::floor(pixelLength / kLeastArrowSpacing));
  const double steps = std::clamp(std::floor(load.length / u), 1.0, mostSteps);
  double first = 0.0, last = 0.0;
  if (!StepsInReach(view, load, steps, 2.0 * u, first, last)) return;
  const ClipBox box = DrawingClipBox(view);
  last = std::min(last, first + 2.0 * ((box.right - box.left) + (box.bottom - box.top)) + 4.0);
  SelectPen(dc, 's', 1, colour);
  for (double j = first; j <= last; j += 1.0) {
    const double t = j * load.length / steps;
    const WorldPoint a{load.start.x + t * load.dx / load.length, load.start.y + t * load.dy / load.length};
    const WorldPoint q{load.qStart.x + t * load.dq.x / load.length,
                       load.qStart.y + t * load.dq.y / load.length};
    DrawWorldArrow(dc, view, a.x, a.y, a.x - k * q.x, a.y - k * q.y);
  }
}

TrapezoidLoad TrapezoidOf(const SurfaceLoadRecord& q) {
  return {q.AktivFlag,
          {q.x_AnfOrt, q.y_AnfOrt},
          {q.x_EndOrt, q.y_EndOrt},
          {q.qxAnf, q.qyAnf},
          {q.qxEnd, q.qyEnd},
          {q.dqx, q.dqy},
          q.length,
          q.dx,
          q.dy,
          q.qAnfAbs,
          q.qEndAbs};
}

TrapezoidLoad TrapezoidOf(const AreaLoadRecord& q) {
  return {q.AktivFlag,
          {q.x_AnfOrt, q.y_AnfOrt},
          {q.x_EndOrt, q.y_EndOrt},
          {q.Fx_Anf, q.Fy_Anf},
          {q.Fx_End, q.Fy_End},
          {q.dFx, q.dFy},
          q.length,
          q.dx,
          q.dy,
          q.qAnfAbs,
          q.qEndAbs};
}

// Loads 1..count with the brush the caller chose; ends with the hollow brush.
template <class Record>
void DrawTrapezoidLoads(DeviceContext& dc, const ViewRecord& view, int count,
                        const Arr1<Record, kMaxObjects>& loads, Colour colour) {
  for (int i = 1; i <= CountWithin(count, kMaxObjects); ++i) {
    DrawTrapezoidLoad(dc, view, TrapezoidOf(loads[i]), colour);
  }
  SelectHollowBrush(dc);
}

}  // namespace

void DrawSurfaceLoads(DeviceContext& dc, const ViewRecord& view, int count,
                      const Arr1<SurfaceLoadRecord, kMaxObjects>& loads) {
  SelectBrush(dc, 'n', kWhite);
  DrawTrapezoidLoads(dc, view, count, loads, Rgb(255, 0, 255));
}

void DrawAreaLoads(DeviceContext& dc, const ViewRecord& view, int count,
                   const Arr1<AreaLoadRecord, kMaxObjects>& loads) {
  DrawTrapezoidLoads(dc, view, count, loads, Rgb(0, 140, 0));
}

void DrawLineLoads(DeviceContext& dc, const ViewRecord& view, int count,
                   const Arr1<LineLoadRecord, kMaxObjects>& loads) {
  SelectBrush(dc, 'n', Rgb(255, 0, 0));
  for (int i = 1; i <= CountWithin(count, kMaxObjects); ++i) {
    const LineLoadRecord& load = loads[i];
    if (load.AktivFlag == 0) {
      SelectPen(dc, 'd', 1, Rgb(150, 0, 0));
    } else {
      SelectPen(dc, 's', 3, Rgb(150, 0, 0));
    }
    const WorldPoint at{load.x_Ort, load.y_Ort};
    Point head, tail;
    if (!AllFinite({at.x, at.y, load.Kraft_Fx, load.Kraft_Fy}) || !WorldToScreen(view, at, head)) continue;
    WorldToScreenOffset(view, at, 30.0, {load.Kraft_Fx, load.Kraft_Fy}, head, tail);
    if (!(head == tail)) DrawPixelArrow(dc, head.x, head.y, tail.x, tail.y);
  }
  SelectHollowBrush(dc);
}

}  // namespace zor::gfx
