// The kinematics animation of CommandId::kKinematics, run outside painting: frame by frame into the window,
// with the scale dialog after every run.
#pragma once

#include "ui/main_window_state.h"

namespace zor::ui {

// Plays the displaced mechanism into the window from rest to the scale (1 at first), frame by frame
// (each painted, then shown for 40 ms while input is thrown away), then asks for the scale in
// dialog "Kinematik" and plays again until the scale stays. Leaves the last scale in
// kinematicsScale for the static picture the caller paints next; returns the last dialog's result.
int RunKinematicsAnimation(MainWindowState& state);

}  // namespace zor::ui
