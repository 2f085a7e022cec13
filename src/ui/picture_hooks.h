// What the view commands need from the painter: the computing passes of the two force-polygon
// pictures and the kinematics animation.
#pragma once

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

}  // namespace zor::ui
