// The dialogs that edit one picked or newly placed object, with what follows them: the transfer
// block filled as each dialog expects, and the derived geometry brought up to date after OK.
#pragma once

#include "mesh/mesh_types.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// Surface load k of n (dialog 156). A change of its transfer-check box is given to all 24
// surface-load records, whatever the dialog's result. Returns the dialog's result.
int EditSurfaceLoad(MainWindowState& state, int k, int n);
// Area load (template 4301), line load (4304), anchor (118) and pile (177) k of n.
int EditAreaLoad(MainWindowState& state, int k, int n);
int EditLineLoad(MainWindowState& state, int k, int n);
int EditAnchor(MainWindowState& state, int k, int n);
int EditPile(MainWindowState& state, int k, int n);
// Vertex `vertex` of member `member` with the member's properties (4335).
int EditMemberPoint(MainWindowState& state, int member, int vertex);

// The soil values of a layer (121) with gamma_w, g_x and g_y, which take the dialog's values.
int EditLayerValues(MainWindowState& state, int layer);
// The element's unit weight and extra forces (123).
int EditElementWeight(MainWindowState& state, int element);
// The edge's strength (122); when it is a displacement edge, then its prescribed displacement
// and the multipliers (132), after which the driving velocities of all displacement edges are
// recomputed. PickedOwner becomes the displacement edge's row. A Rand-Typ that the file or the
// mesh cannot hold (3, or one that breaks the numbering of the mesh) is refused with a message
// and the old type kept.
void EditEdgeValues(MainWindowState& state, int edge);

// Mesh point `point` (116), again and again while the user types another point number and
// confirms; after every OK the points are placed anew from their variables. A degree of freedom
// or dependency the mesh cannot take is refused with a message and the old one kept.
void EditMeshPoints(MainWindowState& state, int point);
// Vertex `vertex` of layer `layer` (4334); OK brings the layers and the mesh up to date.
void EditLayerPoint(MainWindowState& state, int layer, int vertex);
// Vertex `vertex` of the water table (107); OK closes the water body again.
void EditWaterPoint(MainWindowState& state, int vertex);

// Whether the model, as it is now after a change of its mesh, would still read back as a project;
// if not, the beep and the message that the change is not taken, naming why (the object changed
// when the mesh as a whole no longer fits its counts).
bool MeshTakesChange(MainWindowState& state, MeshRefusal changed);

// After mesh points were moved: the variables packed from the coordinates and the points placed
// from them, element polygons, edge midpoints and centroids rebuilt. When packing fails: the
// error beep and message 23/24, and -1.
int PlaceMovedMeshPoints(MainWindowState& state);
// After a layer vertex moved: layer geometry, surface loads and mesh points that hang on the
// layers (RefreshMeshGeometry), then the element polygons that follow the ground surface.
void RefreshAfterLayerChange(MainWindowState& state);

}  // namespace zor::ui
