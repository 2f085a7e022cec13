// The one-letter pen, brush and font selectors every picture is drawn with, the stock objects, and
// the marker style of each mesh-point type.
#pragma once

#include "graphics/device_context.h"

namespace zor::gfx {

// The face name every selected font asks for; the device substitutes what it has.
inline constexpr const char* kFontFace = "Verdano";

// Stock objects: never deleted when replaced.
inline const Pen kStockBlackPen{PenStyle::kSolid, 1, kBlack, true};
inline const Brush kStockHollowBrush{BrushKind::kNull, HatchStyle::kHorizontal, kBlack, true};
inline const Font kStockSystemFont{16, 700, false, 0, "System", true};

// Pen by letter (either case): s solid, d dash, t dot, o dash-dot, anything else solid. Always true.
bool SelectPen(DeviceContext& dc, char style, int width, Colour colour);
// Brush by letter (either case): n solid; hatches h, v, f (top-left to bottom-right), b, c (cross),
// d (diagonal cross); anything else the horizontal hatch. Always true.
bool SelectBrush(DeviceContext& dc, char fill, Colour colour);
// Text colour first, then a font of the given cell height: weight n 400, f 600, i italic 400 (else
// 400); orientation h horizontal, v running upwards (escapement 900), else horizontal. Always true.
bool SelectFont(DeviceContext& dc, char weight, int height, char orientation, Colour colour);
// The font SelectFont selects for the letters.
Font FontOfLetters(char weight, int height, char orientation);
// The stock hollow brush and the stock black pen, as the pictures select them by name.
void SelectHollowBrush(DeviceContext& dc);
void SelectBlackPen(DeviceContext& dc);

// Pen, brush, marker type and size of a mesh point by its type (OptTyp 1..8); pointNumber and
// meshType (AutoTyp) single out point 1 of a generated mesh. The size is the caller's marker size,
// changed in place; the marker is drawn only when it comes back above 0.
void SelectStyleForObjectType(DeviceContext& dc, int pointNumber, int pointType, int meshType,
                              int& markerType, int& markerSize);

}  // namespace zor::gfx
