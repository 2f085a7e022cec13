// The kinematics animation.
#include "ui/kinematics_animation.h"

#include <cmath>

#include "graphics/mechanism_picture.h"
#include "ui/dialogs/kinematics_factor_dialog.h"

namespace zor::ui {
namespace {

// One run: the frames from rest to the scale, each painted, then shown for 40 ms.
void PlayRun(MainWindowState& state, double scale) {
  const double step = scale / gfx::kAnimationFrames;
  for (int k = 1; k <= gfx::kAnimationFrames; ++k) {
    state.animationFrame = k * step;
    state.windowSystem.PaintNow();
    state.windowSystem.SleepDiscardingInput(gfx::kAnimationFrameMilliseconds);
  }
  state.animationFrame.reset();
}

}  // namespace

int RunKinematicsAnimation(MainWindowState& state) {
  double scale = 1.0;
  int result = kDialogFalse;
  for (;;) {
    state.kinematicsScale = scale;
    PlayRun(state, scale);
    state.transfer.value1 = scale;
    DlgProcKinematicsFactor dialog(state.transfer);
    result = state.windowSystem.RunDialog(kTemplateKinematicsFactor, dialog);
    const double previous = scale;
    if (result == kDialogTrue) scale = state.transfer.value1;
    // A scale halved until nothing is left, or doubled past every number, ends the animation.
    if (scale == previous || !(scale > 0.0) || !std::isfinite(scale)) break;
  }
  return result;
}

}  // namespace zor::ui
