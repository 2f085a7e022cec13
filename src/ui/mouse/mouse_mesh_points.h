// Mesh points placed with the mouse: the auxiliary points P1 to P4 of a generated mesh (mode
// 306, P4 dragged with a rubber curve) and the points of an individual mesh (mode 308).
#pragma once

#include <string>

#include "graphics/mouse_position.h"
#include "ui/main_window_state.h"

namespace zor::ui {

inline constexpr int kPromptMeshPoint = 5032;  // "Punkt     mit linker MT setzen"

void AuxPointsLeftDown(MainWindowState& state, gfx::MouseParam position);
// After the coordinate display: the rubber curve while P4 is dragged.
void AuxPointsMove(MainWindowState& state, gfx::MouseParam position);
void AuxPointsLeftUp(MainWindowState& state, gfx::MouseParam position);

void MeshPointsLeftDown(MainWindowState& state, gfx::MouseParam position);
// The prompt for the next point, or "Bereit" after the last one.
void MeshPointsLeftUp(MainWindowState& state, gfx::MouseParam position);

// The prompt for mesh point k: its number right-aligned in columns 7 to 9 of text 5032.
std::string MeshPointPrompt(int k);

// Both modes, once every point has its place: the outer-edge list, the point variables listed,
// packed and unpacked, element polygons, edge midpoints, centroids and the displacement
// directions. On failure the error beep and message 23/24, and -1.
int PrepareClickedMesh(MainWindowState& state);
// The error beep and message 23/24 of a mesh that cannot be prepared.
void ReportMeshPointsError();

}  // namespace zor::ui
