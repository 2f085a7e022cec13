// Pen, brush and font selection by letter and the mesh-point marker styles.
#include "graphics/drawing_styles.h"

#include <cctype>

namespace zor::gfx {
namespace {

// Casts through unsigned char first, as std::tolower is undefined for negative values other than
// EOF.
char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

bool SelectPen(DeviceContext& dc, char style, int width, Colour colour) {
  PenStyle penStyle = PenStyle::kSolid;
  // Only d, t and o change the style; s and every other letter keep the solid pen.
  switch (Lower(style)) {
    case 'd':
      penStyle = PenStyle::kDash;
      break;
    case 't':
      penStyle = PenStyle::kDot;
      break;
    case 'o':
      penStyle = PenStyle::kDashDot;
      break;
    default:
      break;
  }
  dc.SetPen(Pen{penStyle, width, colour, false});
  return true;
}

bool SelectBrush(DeviceContext& dc, char fill, Colour colour) {
  const char letter = Lower(fill);
  // The letter n alone gives a solid brush; every other letter makes a hatched one.
  if (letter == 'n') {
    dc.SetBrush(Brush{BrushKind::kSolid, HatchStyle::kHorizontal, colour, false});
    return true;
  }
  HatchStyle hatch = HatchStyle::kHorizontal;
  switch (letter) {
    case 'v':
      hatch = HatchStyle::kVertical;
      break;
    case 'f':
      hatch = HatchStyle::kForwardDiagonal;
      break;
    case 'b':
      hatch = HatchStyle::kBackwardDiagonal;
      break;
    case 'c':
      hatch = HatchStyle::kCross;
      break;
    case 'd':
      hatch = HatchStyle::kDiagonalCross;
      break;
    // The letter h and unknown letters keep the horizontal hatch.
    default:
      break;
  }
  dc.SetBrush(Brush{BrushKind::kHatch, hatch, colour, false});
  return true;
}

Font FontOfLetters(char weight, int height, char orientation) {
  const char w = Lower(weight);
  // Weight f is 600 and anything else 400, with i adding italic; v gives escapement 900 in tenths
  // of a degree, so the text runs at 90 degrees.
  return Font{height, w == 'f' ? 600 : 400, w == 'i', Lower(orientation) == 'v' ? 900 : 0, kFontFace, false};
}

bool SelectFont(DeviceContext& dc, char weight, int height, char orientation, Colour colour) {
  dc.SetTextColour(colour);
  dc.SetFont(FontOfLetters(weight, height, orientation));
  return true;
}

void SelectHollowBrush(DeviceContext& dc) {
  dc.SetBrush(kStockHollowBrush);
}

void SelectBlackPen(DeviceContext& dc) {
  dc.SetPen(kStockBlackPen);
}

void SelectStyleForObjectType(DeviceContext& dc, int pointNumber, int pointType, int meshType,
                              int& markerType, int& markerSize) {
  const Colour red = Rgb(255, 0, 0);
  const Colour blue = Rgb(0, 0, 255);
  // Taken from the caller's size before any case changes it: a size of 9 gives 6, while the halved
  // size of point 1 gives 4.
  const int twoThirds = static_cast<int>(2.0 * markerSize / 3.0);
  switch (pointType) {
    case 1:
      SelectPen(dc, 's', 1, kBlack);
      // Point 1 of a generated mesh (meshType above 0) gets a hollow marker of type 3 at half
      // size.
      if (pointNumber == 1 && meshType > 0) {
        markerType = 3;
        markerSize = markerSize / 2;
        SelectHollowBrush(dc);
      } else {
        markerType = 4;
        markerSize = twoThirds;
        SelectBrush(dc, 'n', kBlack);
      }
      break;
    case 2:
      // Types 2, 5 and 6 keep the caller's marker size unchanged.
      markerType = 2;
      SelectPen(dc, 's', 1, kBlack);
      SelectBrush(dc, 'n', red);
      break;
    case 3:
      markerType = 1;
      SelectPen(dc, 's', 2, red);
      SelectHollowBrush(dc);
      break;
    case 4:
      markerType = 4;
      markerSize = twoThirds;
      SelectPen(dc, 's', 1, kBlack);
      SelectBrush(dc, 'n', blue);
      break;
    case 5:
    case 6:
      markerType = 2;
      SelectPen(dc, 's', 1, kBlack);
      SelectBrush(dc, 'n', pointType == 5 ? blue : Rgb(255, 0, 255));
      break;
    case 7:
    case 8:
      markerType = 3;
      markerSize = twoThirds;
      // Types 7 and 8 change only the pen, so the brush selected before stays in use.
      SelectPen(dc, 's', 2, red);
      break;
    default:
      markerType = 1;
      // A size of 0 tells the caller to draw no marker for an unknown type.
      markerSize = 0;
      break;
  }
}

}  // namespace zor::gfx
