// What a click picks: the nearest candidate of the command's list, with the tie rules of the
// nearest-point searches (the later candidate wins a tie; of a two-point object's ends the first
// wins unless the second is strictly nearer). A list without candidates gives its first slot.
#pragma once

#include <span>

#include "graphics/plot_view.h"
#include "model/model_arrays.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// The winner: its number (object, vertex or point), the second index where the pick has one
// (the end of a two-point object 1 or 2, the layer or member of a vertex, the edge of a mesh
// point), and the picked point.
struct Pick {
  int number = 1;
  int owner = 0;
  gfx::WorldPoint point;
};

// A pick of one list of candidates.
using PickRule = Pick (*)(const ModelArrays& model, gfx::WorldPoint click);

// Mesh points 1..pointCount.
Pick PickMeshPoint(const ModelArrays& model, gfx::WorldPoint click);
// The edge whose midpoint is nearest (owner := edge), then the nearer of its end points, P1 on
// equal distance (number := point).
Pick PickMeshPointByEdge(const ModelArrays& model, gfx::WorldPoint click);
// Edge midpoints 1..edgeCount.
Pick PickEdge(const ModelArrays& model, gfx::WorldPoint click);
// Element centroids 1..elementCount.
Pick PickElement(const ModelArrays& model, gfx::WorldPoint click);

// Every vertex of every layer polyline: owner := layer, number := vertex.
Pick PickLayerVertex(const ModelArrays& model, gfx::WorldPoint click);
// The same, an end vertex replaced by its neighbour (InnerVertex), which becomes the point.
Pick PickInnerLayerVertex(const ModelArrays& model, gfx::WorldPoint click);
// The label positions of the layers: number := layer.
Pick PickLayerLabel(const ModelArrays& model, gfx::WorldPoint click);
// The points of the water table: number := vertex.
Pick PickWaterVertex(const ModelArrays& model, gfx::WorldPoint click);
// The same, an end point replaced by its neighbour.
Pick PickInnerWaterVertex(const ModelArrays& model, gfx::WorldPoint click);

// Two-point objects: number := object, owner := 1 for the first point (start, head), 2 for the
// second (end, foot).
Pick PickSurfaceLoad(const ModelArrays& model, gfx::WorldPoint click);
Pick PickAreaLoad(const ModelArrays& model, gfx::WorldPoint click);
Pick PickAnchor(const ModelArrays& model, gfx::WorldPoint click);
Pick PickPile(const ModelArrays& model, gfx::WorldPoint click);
// Line-load points: number := load.
Pick PickLineLoad(const ModelArrays& model, gfx::WorldPoint click);

// Every vertex of every member polygon: owner := member, number := vertex.
Pick PickMemberVertex(const ModelArrays& model, gfx::WorldPoint click);
// Member centroids: owner := member, number := 1; the point is the member's first vertex.
Pick PickMember(const ModelArrays& model, gfx::WorldPoint click);

// The result text (1), the layer legend (2) or the scheme box (3) where the picture of the window's
// current view draws them: the block the click's pixel lies in or is nearest to; the point is the
// block's drawn anchor mapped back to world coordinates. Where no block is drawn, the stored anchor
// nearest to the click.
Pick PickTextBlock(MainWindowState& state, gfx::Point click);

// The vertex a change of a layer or water-table vertex works on: an end vertex gives its
// neighbour (the first the second, the last the one before it).
int InnerVertex(int vertex, int pointCount);

// The pick of a command: its rule and where the pick's numbers go (the second index into
// PickedLayer or PickedOwner, the number into ClickCounter).
enum class OwnerSlot { kNone, kPickedLayer, kPickedOwner };
struct CommandPick {
  CommandId command;
  PickRule pick;
  OwnerSlot owner;
  bool numberIsClickCounter;
};
// Picks by the rule of CurrentCommandId in the table; false when the table has none.
bool PickForCommand(std::span<const CommandPick> table, MainWindowState& state, gfx::WorldPoint click,
                    Pick& pick);

}  // namespace zor::ui
