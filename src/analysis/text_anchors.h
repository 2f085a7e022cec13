// The picture's three text blocks as far as the model places them: the extents of the scheme box
// and of the layer legend, and their default anchors, which keep the blocks inside the drawing
// area and the legend apart from the scheme box. The first load, the plot window and the layer
// values place the anchors through here; the user may drag each block anywhere afterwards.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/model_arrays.h"
#include "util/pixel_layout.h"

namespace zor {

inline constexpr int kTextLegendTitle = 5901;    // "SCHICHTPARAMETER"
inline constexpr int kTextLegendColumns = 5902;  // "Nr gamma_f gamma_r phi c cgrad"
inline constexpr int kTextSchemeCaption = 5903;  // "Schema"

inline constexpr int kLegendFontHeight = 15;
inline constexpr int kLegendLineSpacing = 25;

// ---- Layer legend ----

// The legend line of layer k: number, gamma_f, gamma_r, phi (F6.2), c, cgrad (F8.2), each with one
// blank after it.
std::string LayerLegendLine(int k, const LayerRecord& layer);

// The legend's lines from the top: "SCHICHTPARAMETER", the column heads, one line per layer.
std::vector<std::string> LayerLegendLines(int layerCount, const Arr1<LayerRecord, kMaxObjects>& layers);

// The pixels the legend's lines and their halo take from their anchor at their full size, with
// the nominal width of their characters.
PixelRect NominalLegendExtent(int x, int y, const std::vector<std::string>& lines);

// ---- Scheme box ----

// The caption "Schema" stands this far above the scheme's grid, clear of the top row's numbers,
// in the nominal width of its characters at most (drawn smaller where its glyphs are wider).
inline constexpr int kSchemeCaptionRise = 52;
// The frame keeps this many pixels between its line and the caption.
inline constexpr int kSchemeFrameMargin = 3;
// The auxiliary points' labels stand this far beside their nodes, clear of the nodes' numbers.
inline constexpr int kSchemeAuxLabelOffset = 20;

// Whether the mesh is the regular mesh of its rows and columns (the copies the topology keeps):
// rows x columns elements, (rows + 1)(columns + 1) points and points + elements - 1 edges, all
// within their arrays. Only such a mesh has a scheme box.
bool IsRegularSchemeMesh(const MeshSizes& sizes);

// The cells of the scheme box in pixels, in a drawing area whose right edge lies at areaRight.
int SchemeCellSizeFor(int areaRight);

// Where the scheme box is drawn: its top-left grid node and its cells in pixels (0: not drawn).
struct SchemePlacement {
  int x = 0;
  int y = 0;
  int cellSize = 0;
  friend bool operator==(const SchemePlacement&, const SchemePlacement&) = default;
};

// The pixels the scheme box takes with its top-left grid node at (x, y): its frame, which holds
// the grid with a cell around it, the caption above the grid, and the walls and auxiliary-point
// labels beside the outer nodes.
PixelRect SchemeBoxExtent(int x, int y, int cellSize, int rows, int columns);

// Pixels kept between two of the picture's blocks.
inline constexpr int kTextBlockGap = 10;

// The box at its anchor with its cells where it lies wholly inside the area and apart from the
// taken blocks; else moved the least into the area and away from them, its cells made smaller
// first where the box is larger than the area or finds no room. A mesh of many columns (or rows
// after splits) would otherwise run off the drawing area. cellSize 0 where not even cells of one
// pixel find room.
SchemePlacement PlaceSchemeBox(const PixelRect& area, int x, int y, int cellSize, int rows, int columns,
                               std::span<const PixelRect> taken = {});

// ---- Default anchors ----

// Anchors 1 the result text, 2 the layer legend, 3 the scheme box.
struct TextAnchors {
  Arr1<int, kTextAnchors> x{};
  Arr1<int, kTextAnchors> y{};
};

// The anchors of the model's blocks in the drawing area: the result text at the top left; the
// scheme box of a regular mesh at the bottom right, inside the area; the legend at the middle of
// the bottom, moved beside, above or below the scheme box where it would touch it, and inside the
// area where it fits.
TextAnchors DefaultTextAnchors(const ModelArrays& model, const PixelRect& area);

}  // namespace zor
