// The drawing records of a metafile in the order a reader meets them, each with the brush, pen, font
// and text colour selected when it comes, read from the bytes by the public record layout; and the
// check that a text stands on its halo there: written once, just after one filled polygon round it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/emf_fill_reader.h"
#include "util/pixel_layout.h"

namespace zor::test {

enum class EmfDrawnKind { kShape, kLine, kText };

struct EmfDrawn {
  EmfDrawnKind kind = EmfDrawnKind::kShape;
  std::uint32_t type = 0;
  // A polygon's or polyline's vertices; a rectangle's or ellipse's box corners; a line's end (its
  // start is the current position); a text's anchor.
  std::vector<RasterPoint> points;
  std::optional<RasterColour> brush;  // none: the hollow brush
  bool outlined = true;               // false: the null pen
  std::u16string text;
  RasterColour textColour = 0;
  int fontHeight = 0;     // the cell height of the selected font; 0 for the stock font
  std::size_t index = 0;  // of the record in the file
};

// The shapes, lines and texts of the metafile in drawing order. Before the first selection of a
// brush the brush is `firstBrush`: the platform's white, or black as some importers take it.
std::vector<EmfDrawn> ReadEmfDrawing(const std::vector<std::uint8_t>& emf,
                                     std::optional<RasterColour> firstBrush = 0xffffff);

// The pixels the visible characters of a text record take, by the nominal width of its characters
// (the writer leaves their spacing to the reader).
PixelRect NominalTextBox(const EmfDrawn& text);

// The text is written `times` times at the anchor (at least once), each time directly after its
// halo: one polygon without an outline, filled in `ground`, that holds the text's box. Failures
// are reported to the running test, naming `what`.
void ExpectTextOnItsHalo(const std::vector<EmfDrawn>& drawing, const std::u16string& text, RasterPoint anchor,
                         int times, RasterColour ground, const std::string& what);

// No text is written as a stack of copies: no two text records with the same text and font lie
// within the reach of a halo of each other, apart and not at the same anchor.
void ExpectNoStackedTexts(const std::vector<EmfDrawn>& drawing, const std::string& what);

}  // namespace zor::test
