// The steps of entering soil layers besides their dialogs: accepting a clicked layer polyline,
// clearing layer records, and moving the points other layers share with a dragged layer point.
#pragma once

#include "model/records.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// Message and question of the acceptance (text id, caption id).
inline constexpr int kTextLayerCrossing = 108;     // "Die aktuelle Schicht schneidet ..."
inline constexpr int kCaptionLayerCrossing = 107;  // "Schichtüberschneidung"
inline constexpr int kTextAcceptPolyline = 12;     // "Polygonzug akzeptieren ?\rNein = wiederholen"
inline constexpr int kCaptionPolyline = 13;        // "Polygonzug"

using LayerArray = Arr1<LayerRecord, kMaxObjects>;

// Called when the last point of layer `layer` was clicked. A polyline that rises above or crosses
// the layer above is rejected with message 108; otherwise the user is asked (question 12) and
// anything but Yes rejects it. Rejection empties the layer's polyline (pointCount 0), lowers
// `layer` by one, so that the next polyline entered is this layer again, and repaints the window,
// which takes the drawn polyline off it. True when the polyline was accepted. A layer number
// outside 1..24 changes nothing and gives false.
bool AcceptLayerPolygon(MainWindowState& state, int& layer);

// Empties the polyline of a layer: point counts, points, segment tables, closed polygon and the
// label position become 0. AktivFlag, YREFCONST, the y range and the soil values stay.
void ClearLayerRecord(LayerRecord& layer);
// ClearLayerRecord for layers 1..count.
void ClearAllLayers(int count, LayerArray& layers);

// After point i of layer `moved` was dragged from (xOld, yOld) to (xNew, yNew): every point of
// the other layers 1..layerCount that lies exactly at (xOld, yOld) moves along. Points that only
// lie close stay.
void MoveSharedLayerPoints(int layerCount, LayerArray& layers, int moved, double xOld, double yOld,
                           double xNew, double yNew);

}  // namespace zor::ui
