// Nearest-candidate picks of the mouse modes.
#include "ui/mouse/mouse_picking.h"

#include <algorithm>
#include <array>
#include <vector>

#include "graphics/geometry_picture.h"
#include "graphics/plot_painter.h"
#include "graphics/scheme_box.h"
#include "util/picking.h"

namespace zor::ui {
namespace {

// Candidates 1..count (at most the capacity), gathered into coordinate lists for the
// nearest-point search; slot 1 is filled even for an empty list, which picks it.
template <int Capacity, class PointOf>
Pick NearestOf(int count, gfx::WorldPoint click, PointOf pointOf, double* distance = nullptr) {
  // Both arrays are indexed from 1 to match the candidate numbers, so slot 0 is never used; the
  // arrays start zeroed.
  std::array<double, Capacity + 1> xs{};
  std::array<double, Capacity + 1> ys{};
  // A negative count searches nothing and a count above the capacity is cut to it: count 70 with
  // capacity 60 searches candidates 1..60.
  const int n = std::clamp(count, 0, Capacity);
  // With n = 0 the loop still runs once for k = 1, so pointOf reads record 1 even though the
  // search is told the list is empty.
  for (int k = 1; k <= std::max(n, 1); ++k) {
    const gfx::WorldPoint p = pointOf(k);
    xs[k] = p.x;
    ys[k] = p.y;
  }
  Pick pick;
  double d = 0.0;
  // The search writes the winner's coordinates and number straight into the Pick; the distance is
  // handed on only when the caller passed a place for it.
  NearestPointOfList(click.x, click.y, n, xs, ys, pick.point.x, pick.point.y, pick.number, d);
  if (distance) *distance = d;
  return pick;
}

// The first ends and the second ends are searched apart; the second wins only when strictly nearer.
template <class Record>
Pick NearestOfTwoPoints(int count, const Arr1<Record, kMaxObjects>& records, gfx::WorldPoint click,
                        gfx::WorldPoint (*first)(const Record&), gfx::WorldPoint (*second)(const Record&)) {
  // Both searches run over the same clamped count, one on each end of every record.
  Pick a = NearestOf<kMaxObjects>(count, click, [&](int k) { return first(records[k]); });
  Pick b = NearestOf<kMaxObjects>(count, click, [&](int k) { return second(records[k]); });
  // The end number is set before the comparison so that whichever Pick wins already carries it as
  // its owner.
  a.owner = 1;
  b.owner = 2;
  // NearerOfTwoPoints answers with the label of the winner, 1 or 2. Example: first end at distance
  // 2 and second end at distance 2 gives 1, so a is returned.
  return NearerOfTwoPoints(1, a.point.x, a.point.y, 2, b.point.x, b.point.y, click.x, click.y) == 1 ? a : b;
}

// These accessors turn each record's coordinate fields into a WorldPoint, so NearestOfTwoPoints
// can take them as plain function pointers.
gfx::WorldPoint LoadStart(const SurfaceLoadRecord& r) {
  return {r.x_AnfOrt, r.y_AnfOrt};
}
gfx::WorldPoint LoadEnd(const SurfaceLoadRecord& r) {
  return {r.x_EndOrt, r.y_EndOrt};
}
gfx::WorldPoint AreaStart(const AreaLoadRecord& r) {
  return {r.x_AnfOrt, r.y_AnfOrt};
}
gfx::WorldPoint AreaEnd(const AreaLoadRecord& r) {
  return {r.x_EndOrt, r.y_EndOrt};
}
gfx::WorldPoint AnchorHead(const AnchorRecord& r) {
  return {r.x_Kopf, r.y_Kopf};
}
gfx::WorldPoint AnchorEnd(const AnchorRecord& r) {
  return {r.x_Ende, r.y_Ende};
}
gfx::WorldPoint PileHead(const PileRecord& r) {
  return {r.x_Kopf, r.y_Kopf};
}
gfx::WorldPoint PileFoot(const PileRecord& r) {
  return {r.x_Ende, r.y_Ende};
}

// Keeps an edge's end number inside 1..capacity before it indexes meshPoints; an end number of 0
// reads point 1.
int ClampedIndex(int index, int capacity) {
  return std::clamp(index, 1, capacity);
}

}  // namespace

Pick PickMeshPoint(const ModelArrays& m, gfx::WorldPoint click) {
  return NearestOf<kMaxPointSlots>(m.meshSizes.pointCount, click, [&](int k) {
    return gfx::WorldPoint{m.meshPoints[k].x, m.meshPoints[k].y};
  });
}

Pick PickEdge(const ModelArrays& m, gfx::WorldPoint click) {
  return NearestOf<kMaxEdges>(m.meshSizes.edgeCount, click, [&](int k) {
    return gfx::WorldPoint{m.meshEdges[k].midX, m.meshEdges[k].midY};
  });
}

Pick PickMeshPointByEdge(const ModelArrays& m, gfx::WorldPoint click) {
  const Pick edge = PickEdge(m, click);
  // The nearest edge is found by its midpoint; its two ends then decide which point is picked.
  const MeshEdgeRecord& e = m.meshEdges[edge.number];
  const MeshPointRecord& p1 = m.meshPoints[ClampedIndex(e.P1, kMaxPointSlots)];
  const MeshPointRecord& p2 = m.meshPoints[ClampedIndex(e.P2, kMaxPointSlots)];
  // Label 1 stands for P1 and 2 for P2.
  const int end = NearerOfTwoPoints(1, p1.x, p1.y, 2, p2.x, p2.y, click.x, click.y);
  const MeshPointRecord& p = end == 1 ? p1 : p2;
  // The aggregate order is number, owner, point: the point number, then the edge, then the point's
  // coordinates.
  return Pick{end == 1 ? e.P1 : e.P2, edge.number, {p.x, p.y}};
}

Pick PickElement(const ModelArrays& m, gfx::WorldPoint click) {
  return NearestOf<kMaxElements>(m.meshSizes.elementCount, click, [&](int k) {
    return gfx::WorldPoint{m.elements[k].centroidX, m.elements[k].centroidY};
  });
}

Pick PickLayerVertex(const ModelArrays& m, gfx::WorldPoint click) {
  Pick pick;
  NearestLayerPoint(click.x, click.y, m.objectCounts, m.layers, pick.point.x, pick.point.y, pick.owner,
                    pick.number);
  // When there are no layers, the owner and number are whatever NearestLayerPoint left, and the
  // point falls back to layer 1's first vertex.
  if (m.objectCounts.layerCount < 1) pick.point = {m.layers[1].x[1], m.layers[1].y[1]};
  return pick;
}

Pick PickInnerLayerVertex(const ModelArrays& m, gfx::WorldPoint click) {
  Pick pick = PickLayerVertex(m, click);
  const LayerRecord& layer = m.layers[pick.owner];
  // The number is replaced first and the point is then read again from it, so the marker shows the
  // vertex that will be edited. Example: with 5 points, vertex 5 becomes 4.
  pick.number = InnerVertex(pick.number, layer.pointCount);
  pick.point = {layer.x[pick.number], layer.y[pick.number]};
  return pick;
}

Pick PickLayerLabel(const ModelArrays& m, gfx::WorldPoint click) {
  return NearestOf<kMaxObjects>(m.objectCounts.layerCount, click, [&](int k) {
    return gfx::WorldPoint{m.layers[k].labelX, m.layers[k].labelY};
  });
}

Pick PickWaterVertex(const ModelArrays& m, gfx::WorldPoint click) {
  const GroundWaterRecord& water = m.groundWater;
  return NearestOf<kMaxPolylinePoints>(water.pointCount, click, [&](int k) {
    return gfx::WorldPoint{water.x[k], water.y[k]};
  });
}

Pick PickInnerWaterVertex(const ModelArrays& m, gfx::WorldPoint click) {
  Pick pick = PickWaterVertex(m, click);
  const GroundWaterRecord& water = m.groundWater;
  pick.number = InnerVertex(pick.number, water.pointCount);
  pick.point = {water.x[pick.number], water.y[pick.number]};
  return pick;
}

Pick PickSurfaceLoad(const ModelArrays& m, gfx::WorldPoint click) {
  return NearestOfTwoPoints(m.objectCounts.surfaceLoadCount, m.surfaceLoads, click, LoadStart, LoadEnd);
}

Pick PickAreaLoad(const ModelArrays& m, gfx::WorldPoint click) {
  return NearestOfTwoPoints(m.objectCounts.areaLoadCount, m.areaLoads, click, AreaStart, AreaEnd);
}

Pick PickAnchor(const ModelArrays& m, gfx::WorldPoint click) {
  return NearestOfTwoPoints(m.objectCounts.anchorCount, m.anchors, click, AnchorHead, AnchorEnd);
}

Pick PickPile(const ModelArrays& m, gfx::WorldPoint click) {
  return NearestOfTwoPoints(m.objectCounts.pileCount, m.piles, click, PileHead, PileFoot);
}

Pick PickLineLoad(const ModelArrays& m, gfx::WorldPoint click) {
  return NearestOf<kMaxObjects>(m.objectCounts.lineLoadCount, click, [&](int k) {
    return gfx::WorldPoint{m.lineLoads[k].x_Ort, m.lineLoads[k].y_Ort};
  });
}

Pick PickMemberVertex(const ModelArrays& m, gfx::WorldPoint click) {
  Pick pick;
  // The member count is clamped to 0..kMaxObjects before it goes to the search.
  const int count = std::clamp(m.objectCounts.memberCount, 0, kMaxObjects);
  NearestMemberPoint(click.x, click.y, count, m.members, pick.point.x, pick.point.y, pick.owner, pick.number);
  // Without members, the point falls back to member 1's first vertex.
  if (count < 1) pick.point = {m.members[1].x[1], m.members[1].y[1]};
  return pick;
}

Pick PickMember(const ModelArrays& m, gfx::WorldPoint click) {
  const Pick centroid = NearestOf<kMaxObjects>(m.objectCounts.memberCount, click, [&](int k) {
    return gfx::WorldPoint{m.members[k].centroidX, m.members[k].centroidY};
  });
  const MemberRecord& member = m.members[centroid.number];
  // Only the centroid decides the winner; the returned point is the member's first vertex.
  return Pick{1, centroid.number, {member.x[1], member.y[1]}};
}

Pick PickTextBlock(MainWindowState& state, gfx::Point click) {
  const ModelArrays& m = state.Model();
  const gfx::ViewRecord& view = state.currentView;
  // Each block is grabbed where the picture draws it, which may lie away from its anchor, smaller.
  const gfx::DeviceContext& dc = state.windowSystem.WindowDc();
  // The blocks are laid out again from the current view and options, so the grab areas match what
  // the window shows.
  const gfx::TextBlocks blocks =
      gfx::PlaceTextBlocks(dc, view, state.viewOptions, m, gfx::SchemeCellSize(view));
  const std::vector<gfx::DrawnBlock> drawn = gfx::DrawnTextBlocks(dc, m, blocks);
  Pick pick;
  gfx::Point anchor;
  if (drawn.empty()) {
    // Nothing is drawn: the anchors where the blocks would stand.
    int distance = 0;
    const ProjectSettingsRecord& s = m.projectSettings;
    // The stored text anchors of the project settings are searched in screen pixels; the distance
    // found is not used.
    NearestScreenPoint(click.x, click.y, kTextAnchors, s.textX, s.textY, anchor.x, anchor.y, pick.number,
                       distance);
  } else {
    // The block the click lies in, else the one nearest to it; the earlier block on equal distance.
    long long best = -1;
    for (const gfx::DrawnBlock& block : drawn) {
      // dx is 0 while the click lies between left and right - 1, since right is exclusive.
      // Example: left 10, right 20, click.x 25 gives 25 - 19 = 6; click.x 15 gives 0.
      const long long dx = std::max({block.extent.left - click.x, 0, click.x - (block.extent.right - 1)});
      const long long dy = std::max({block.extent.top - click.y, 0, click.y - (block.extent.bottom - 1)});
      // best = -1 means no block has been taken yet. Squares are summed in long long, so large
      // pixel offsets do not overflow int.
      if (best >= 0 && dx * dx + dy * dy >= best) continue;
      best = dx * dx + dy * dy;
      pick.number = block.number;
      anchor = block.anchor;
    }
  }
  // Either way the chosen anchor is mapped back through the current view into world coordinates.
  gfx::ScreenToWorld(view, anchor, pick.point);
  return pick;
}

int InnerVertex(int vertex, int pointCount) {
  // The first vertex is checked before the last. Example: with 4 points, vertex 1 gives 2, vertex
  // 4 gives 3, and vertex 3 stays 3.
  if (vertex == 1) return 2;
  if (vertex == pointCount) return pointCount - 1;
  return vertex;
}

bool PickForCommand(std::span<const CommandPick> table, MainWindowState& state, gfx::WorldPoint click,
                    Pick& pick) {
  // The first table entry for the current command is used; any later entry for the same command is
  // ignored.
  const auto rule = std::find_if(table.begin(), table.end(),
                                 [&](const CommandPick& r) { return r.command == state.CurrentCommandId; });
  if (rule == table.end()) return false;
  pick = rule->pick(state.Model(), click);
  // These slots are what PickToChangeLeftUp reads later, when the button is released, to open the
  // vertex dialogs.
  if (rule->owner == OwnerSlot::kPickedLayer) state.PickedLayer = pick.owner;
  if (rule->owner == OwnerSlot::kPickedOwner) state.PickedOwner = pick.owner;
  if (rule->numberIsClickCounter) state.ClickCounter = pick.number;
  return true;
}

}  // namespace zor::ui
