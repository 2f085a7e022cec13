// Anchors, piles and structural members, and the block with arrows that shows a displacement edge
// (the foundation or wall of the mechanism).
#pragma once

#include <array>
#include <cstdint>

#include "graphics/device_context.h"
#include "graphics/plot_view.h"
#include "graphics/view_options.h"
#include "model/records.h"

namespace zor::gfx {

// Every anchor from head to end: an x at the head, then the free and the grouted length in pens
// that tell its transfer state and whether it is active. A zero-length anchor draws nothing.
void DrawAnchors(DeviceContext& dc, const ViewRecord& view, int count,
                 const Arr1<AnchorRecord, kMaxObjects>& anchors);

// Every pile from head to foot in the pen of its transfer state and active flag.
void DrawPiles(DeviceContext& dc, const ViewRecord& view, int count,
               const Arr1<PileRecord, kMaxObjects>& piles);

// Every member's polygon with a black backward-diagonal hatch, combined by AND (mask-pen) with
// the picture below so the layers show through; cyan between the hatch lines for an active member
// when the layers are coloured, else white. Ends with copy-pen, an opaque background and the
// hollow brush.
void DrawMembers(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options, int count,
                 const Arr1<MemberRecord, kMaxObjects>& members);

// The displacement edge p1-p2 with its unit normal (dirX, dirY) as a block 5 to 30 pixels off the
// edge on the normal's side, with an arrow about every hundredth of the view's world width that
// points onto the edge (vn >= 0) or away from it. Filled and solid for the bearing-load target
// (zielFlag 1), dashed and hollow otherwise. A zero-length edge draws nothing. Ends with the stock
// black pen and the hollow brush.
void DrawDisplacementEdge(DeviceContext& dc, const ViewRecord& view, int zielFlag, WorldPoint p1,
                          WorldPoint p2, double dirX, double dirY, double edgeLength,
                          const DisplacementEdgeRow& row);

// The block of a displacement edge in the pixel plane: corners near and far off the first end,
// far and near off the second, and the number of intervals between its arrows.
struct DisplacementBlock {
  std::array<PixelPoint, 4> corners{};
  std::int64_t arrowIntervals = 1;
};

// Lays out the block of the edge p1-p2 as DrawDisplacementEdge draws it; false when the edge
// cannot be drawn (zero length, not finite, a view that does not map).
bool LayOutDisplacementBlock(const ViewRecord& view, WorldPoint p1, WorldPoint p2, double dirX, double dirY,
                             double edgeLength, DisplacementBlock& block);
// The block's outline with the current pen and brush.
void DrawDisplacementBlockOutline(DeviceContext& dc, const ViewRecord& view, const DisplacementBlock& block);
// The block's arrows with the current pen and brush: onto the edge for vn >= 0, else away from it.
void DrawDisplacementBlockArrows(DeviceContext& dc, const ViewRecord& view, const DisplacementBlock& block,
                                 double vn);

}  // namespace zor::gfx
