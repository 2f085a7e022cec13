// What the view and picture commands need from the painter: the computing passes of the two
// force-polygon pictures, the kinematics animation and the window's picture for the exports.
#pragma once

#include "graphics/device_context.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// The computing pass of the mechanism's force polygon: leaves the rounded bounding box (xmin,
// ymin, xmax, ymax in kN) of the whole diagram in box. False when there is nothing to show.
bool ComputeMechanismForcePolygonBox(MainWindowState& state, double box[4]);

// The computing pass of one element's force polygon: its rounded bounding box.
bool ComputeElementForcePolygonBox(MainWindowState& state, int element, double box[4]);

// Plays the displaced mechanism into the window, frame by frame, with the scale dialog after
// every run, until the scale stays; the caller then paints the static picture.
void RunKinematicsAnimation(MainWindowState& state);

// Paints the window's picture of the current view into the context (the exports set
// drawingToMetafile first, so the kinematics view gives its static picture).
void PaintPictureForExport(MainWindowState& state, gfx::DeviceContext& dc);

}  // namespace zor::ui
