// Centring a dialog over its owner.
#include "ui/dialog_placement.h"

namespace zor::ui {
namespace {

int CentredOnAxis(int size, int ownerStart, int ownerSize, int screenSize) {
  // Example: a 200-wide dialog over an owner at 100, 400 wide, starts at (400 - 200) / 2 + 100 =
  // 200; integer division drops any half pixel.
  int position = (ownerSize - size) / 2 + ownerStart;
  // Only one correction runs: a position clamped to 0 is never also checked against the far edge.
  if (position < 0) {
    position = 0;
  } else if (position + size > screenSize) {
    position = screenSize - size;
  }
  return position;
}

}  // namespace

WindowPosition CenterWindowOverOwner(int width, int height, const WindowRect& owner, int screenWidth,
                                     int screenHeight) {
  return {CentredOnAxis(width, owner.left, owner.width, screenWidth),
          CentredOnAxis(height, owner.top, owner.height, screenHeight)};
}

}  // namespace zor::ui
