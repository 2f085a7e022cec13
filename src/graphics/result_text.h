// The result text (project name, objective, utilisation or limit load, warnings) and the layer
// legend, both at fixed pixel positions of the picture.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/text_anchors.h"
#include "graphics/device_context.h"
#include "graphics/picture.h"
#include "model/records.h"
#include "model/settings.h"

namespace zor::gfx {

// String ids of the picture's texts.
inline constexpr int kTextExternalWork = 9;           // "Äußere Arbeit ="
inline constexpr int kTextSafetyFactor = 10;          // "Standsicherheit ="
inline constexpr int kTextNoAdmissibleSolution = 11;  // "keine zulässige  Lösung"
inline constexpr int kTextProjectTitle = 87;          // "ZOR- Projekt: "
inline constexpr int kTextUtilisation = 160;          // "bzw. Ausnutzungsgrad"
inline constexpr int kTextResultWrongTension = 253;   // "$ Ergebnis falsch: Zugkräfte"
inline constexpr int kTextResultUnusable = 254;  // "$ Ergebnis unbrauchbar: Zugkräfte oder sonst. Fehler"
inline constexpr int kTextLimitLoad = 5033;      // "bzw. Grenzlast"
inline constexpr int kTextDilatancyKinematics = 712;  // "Kinematik mit Dilatanz"

// The objective line: "Äußere Arbeit =" (ZielFlag 1) or "Standsicherheit =" (2) followed by the
// value in the general format of width 20 with 6 significant digits, or "keine zulässige  Lösung"
// when the value is that target's no-solution value (1e12, 1e6). Another ZielFlag keeps the text
// and no-solution value of the previous call (none before the first).
std::string FormatObjectiveText(int zielFlag, double value);
// Forgets the previous call of FormatObjectiveText, as at program start.
void ResetObjectiveTextMemory();

// A block of text lines at a pixel anchor, drawn left-aligned on a transparent background: the
// result text or the layer legend. Each line has its font (weight letter and cell height, always
// horizontal), colour and distance below the anchor; its text has no trailing blanks.
struct TextLine {
  std::string text;
  char weight = 'n';
  int height = 0;
  Colour colour = kBlack;
  int top = 0;
};
struct TextBlock {
  Point anchor;
  std::vector<TextLine> lines;
};

// From (x, y) downwards: "ZOR- Projekt: " and the name (40 px, semi-bold), the dilatancy line
// when on, the objective, then the utilisation (ZielFlag 2) or the limit load with their red
// warnings.
TextBlock ResultTextBlock(const OptimisationRecord& optimisation, std::string_view projectName, int x, int y,
                          bool dilatancyOn);

using zor::kTextLegendColumns;
using zor::kTextLegendTitle;
using zor::LayerLegendLine;

// "SCHICHTPARAMETER", the column heads and one line per layer, 25 pixels apart, from (x, y).
TextBlock LayerLegendBlock(int x, int y, int layerCount, const Arr1<LayerRecord, kMaxObjects>& layers);

// The pixels a line drawn at `at` takes with its halo: the bounding box of its TextHaloRegion
// (its visible characters, the cell left of each number, and the halo around them), whether or not
// it is drawn with one. Empty (right <= left) for a line of blanks.
PixelRect TextLineHaloBox(const DeviceContext& dc, const TextLine& line, Point at);

// The pixels the block takes on the picture: the union of its lines' TextLineHaloBox.
PixelRect TextBlockExtent(const DeviceContext& dc, const TextBlock& block);

// Lines whose font would be smaller than this are not drawn: they could not be read.
inline constexpr int kSmallestTextHeight = 6;

// The block as the picture shows it in the area: as it is where it lies wholly inside and apart
// from the taken blocks; else moved the least into the area and away from them, its fonts and
// line distances first made smaller where it is wider or higher than the area or finds no room.
// A line cut at the area's edge, or run into another block, would show another number. No lines
// where even a block of the smallest readable font finds no room.
TextBlock FitTextBlock(const DeviceContext& dc, const TextBlock& block, const PixelRect& area,
                       std::span<const PixelRect> taken = {});

// What keeps a block's lines readable on the drawing: nothing, or a halo. With a halo every line
// is first drawn in the picture's background colour at each of its HaloOffsets() around its place,
// then all lines in their own colours: no line, hatch or marker drawn before the block runs into a
// character, and the drawing stays visible around the block, above and below its lines and in the
// wider gaps between their words. Each line's copies are the context's text halo (BeginTextHalo),
// whose region is the line's TextLineHaloBox: a metafile fills it once instead.
enum class TextBackground { kTransparent, kHalo };

// The colour the window, the page and the image start with.
inline constexpr Colour kPictureBackground = kWhite;

using zor::kTextHaloRadius;
using zor::TextHaloSideReach;
// The shifts of a line's halo copies in a font of the cell height: every pixel offset up to
// kTextHaloRadius above and below and TextHaloSideReach() to either side, the four corners cut by
// a pixel, the place itself excluded.
std::vector<Point> HaloOffsets(int cellHeight);

// The numbers of a text: runs of digits with their sign, decimal point and exponent (or a field of
// asterisks) that stand alone, after a blank, an equals sign or the start and before a blank, a
// per cent sign or the end; a digit inside a word ("ea1a") is no number. [begin, end) offsets.
struct TextSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};
std::vector<TextSpan> NumberSpans(std::string_view text);

// The halo of one line drawn at `at` (its left-top anchor), in the picture's background colour,
// as DrawTextHalo draws it: the line's text at each of HaloOffsets() round every character, and a
// solid box under every number and the cell left of it, as wide as the digit "0" of the line's
// font: no line, symbol or edge drawn before the line can stand next to a digit and read as a sign.
// The solid boxes: each number's visible characters with that cell, grown by the halo's reach.
std::vector<PixelRect> NumberHaloBoxes(const DeviceContext& dc, const TextLine& line, Point at);
// The whole region the halo covers, as rectangles whose union it is: the visible characters of
// each run of the line's characters between blanks grown by the halo's reach, and the number boxes.
// The pixels of the picture the line takes; what a reader that draws no glyph copies fills as the
// line's halo.
std::vector<PixelRect> TextHaloRegion(const DeviceContext& dc, const TextLine& line, Point at);
// Draws the halo of one line: the glyph copies and the number boxes, in the background colour.
// Leaves the line's font selected, a null pen and a background-coloured solid brush.
void DrawTextHalo(DeviceContext& dc, const TextLine& line, Point at);

// Draws the block's lines; leaves an opaque background mode.
void DrawTextBlock(DeviceContext& dc, const TextBlock& block,
                   TextBackground background = TextBackground::kTransparent);

}  // namespace zor::gfx
