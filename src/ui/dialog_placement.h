// Where a dialog goes: centred over its owner window and kept on the screen.
#pragma once

namespace zor::ui {

struct WindowRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct WindowPosition {
  int x = 0;
  int y = 0;
};

// The top-left corner of a window of width x height centred over `owner` on a screen of
// screenWidth x screenHeight pixels (owner in screen coordinates). A position left of or above
// the screen becomes 0; otherwise one that runs off the right or bottom edge is moved back, so a
// window larger than the screen may end at a negative position.
WindowPosition CenterWindowOverOwner(int width, int height, const WindowRect& owner, int screenWidth,
                                     int screenHeight);

}  // namespace zor::ui
