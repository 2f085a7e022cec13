// The device context every picture is drawn into: our stand-in for a GDI device context, with
// value-typed pens, brushes and fonts instead of handles. Back ends: the Qt painter (screen, image,
// printer), the recording display list (tests, clipboard, printing) and the metafile writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/pixel_layout.h"

namespace zor::gfx {

// A colour as the device takes it: 0x00bbggrr.
using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int RedOf(Colour c) {
  return static_cast<int>(c & 0xff);
}
constexpr int GreenOf(Colour c) {
  return static_cast<int>((c >> 8) & 0xff);
}
constexpr int BlueOf(Colour c) {
  return static_cast<int>((c >> 16) & 0xff);
}

inline constexpr Colour kBlack = Rgb(0, 0, 0);
inline constexpr Colour kWhite = Rgb(255, 255, 255);

// A device pixel; y grows downwards.
struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

enum class PenStyle { kSolid, kDash, kDot, kDashDot, kNull };

struct Pen {
  PenStyle style = PenStyle::kSolid;
  int width = 1;  // pixels; 0 draws one pixel wide
  Colour colour = kBlack;
  bool stock = false;  // a stock object: never deleted when replaced
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushKind { kNull, kSolid, kHatch };

// The six hatch patterns; "forward diagonal" runs from top left to bottom right.
enum class HatchStyle { kHorizontal, kVertical, kForwardDiagonal, kBackwardDiagonal, kCross, kDiagonalCross };

struct Brush {
  BrushKind kind = BrushKind::kSolid;
  HatchStyle hatch = HatchStyle::kHorizontal;  // for kHatch only
  Colour colour = kWhite;
  bool stock = false;
  friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
  int cellHeight = 16;  // character-cell height in pixels
  int weight = 400;     // 400 normal, 600 semi-bold, 700 bold
  bool italic = false;
  int escapement = 0;  // tenths of a degree, counter-clockwise; 900 is text running upwards
  std::string face = "System";
  bool stock = false;
  friend bool operator==(const Font&, const Font&) = default;
};

enum class BackgroundMode { kTransparent, kOpaque };

// Raster operations of the pen and the brush: copy, AND with the destination, invert the destination.
enum class RasterOp { kCopyPen, kMaskPen, kNot };

// Where the text anchor lies on the text: its top-left corner or the middle of its top edge.
enum class TextAlign { kLeftTop, kCentreTop };

// Everything a drawing call depends on besides its coordinates.
struct DcState {
  Pen pen{PenStyle::kSolid, 1, kBlack, true};
  Brush brush{BrushKind::kSolid, HatchStyle::kHorizontal, kWhite, true};
  Font font{16, 400, false, 0, "System", true};
  Colour textColour = kBlack;
  Colour backgroundColour = kWhite;
  BackgroundMode backgroundMode = BackgroundMode::kOpaque;
  RasterOp rasterOp = RasterOp::kCopyPen;
  TextAlign textAlign = TextAlign::kLeftTop;
  Point currentPosition{};
  friend bool operator==(const DcState&, const DcState&) = default;
};

// The halo of one text: the region its halo covers, a closed polygon, in the halo's colour, and the
// text it lies under, drawn at `anchor`.
struct TextHalo {
  std::vector<Point> region;
  Colour colour = kWhite;
  Point anchor;
  std::string text;
  friend bool operator==(const TextHalo&, const TextHalo&) = default;
};

// The advance of a text in a font whose glyphs the reader of the picture chooses (a metafile, a
// display list): the nominal width of its characters in the font's cell height.
inline int NominalTextAdvance(const Font& font, std::string_view text) {
  return NominalTextWidth(font.cellHeight, text);
}

// A fresh context is in the platform's default state: black 1-pixel solid pen, white solid brush,
// opaque white background, black text, left-top alignment, copy-pen, current position (0, 0).
// Setters and drawing calls are virtual; a back end overrides the drawing calls and, where it must
// react to a state change at once (the metafile writer), the setters, calling the base first.
class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  const DcState& State() const { return state_; }

  virtual void SetPen(const Pen& pen) { state_.pen = pen; }
  virtual void SetBrush(const Brush& brush) { state_.brush = brush; }
  virtual void SetFont(const Font& font) { state_.font = font; }
  virtual void SetTextColour(Colour c) { state_.textColour = c; }
  virtual void SetBackgroundColour(Colour c) { state_.backgroundColour = c; }
  virtual void SetBackgroundMode(BackgroundMode m) { state_.backgroundMode = m; }
  virtual void SetRasterOp(RasterOp op) { state_.rasterOp = op; }
  virtual void SetTextAlign(TextAlign a) { state_.textAlign = a; }

  // Moves the current position without drawing.
  virtual void MoveTo(Point p) { state_.currentPosition = p; }
  // Draws from the current position to p (p itself excluded, as the platform does) and moves there.
  virtual void LineTo(Point p) = 0;
  // Open polyline through n points; does not use or move the current position.
  virtual void Polyline(const Point* points, int n) = 0;
  // Closed polygon, filled with the brush (alternate fill) and outlined with the pen.
  virtual void Polygon(const Point* points, int n) = 0;
  // Ellipse inscribed in the box, filled and outlined.
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // Rectangle, filled and outlined.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  // Text in UTF-8 at the anchor, placed by the text alignment, rotated by the font's escapement.
  virtual void TextOut(Point anchor, std::string_view text) = 0;
  // The pixels the text advances along its writing direction in the font. A context that draws
  // with known glyphs measures them; the others estimate (NominalTextAdvance).
  virtual int TextAdvance(const Font& font, std::string_view text) const {
    return NominalTextAdvance(font, text);
  }

  // What is drawn from BeginTextHalo to EndTextHalo is the halo of one text: copies of the text in
  // the halo's colour around its place, which follow its glyphs as this context draws them. A
  // context that draws the glyphs itself (the window, an image, the printer) draws them as they
  // come. One whose reader chooses the glyphs (a metafile) cannot know where they fall: it leaves
  // the calls between out and fills the halo's region once instead, just before its text. Halos do
  // not nest.
  virtual void BeginTextHalo(const TextHalo& /*halo*/) {}
  virtual void EndTextHalo() {}

  // The drawing of the picture the calls from now on belong to ("grid", "numbering"): the display
  // list keeps it with every call, so what one drawing put near another's numbers can be told
  // apart. The contexts that draw ignore it. Names are static strings.
  std::string_view Drawing() const { return drawing_; }
  void SetDrawing(std::string_view name) { drawing_ = name; }

 protected:
  DcState state_;
  std::string_view drawing_;
};

// Names the drawing of the calls made while it lives; the name before it comes back at its end.
class DrawingScope {
 public:
  DrawingScope(DeviceContext& dc, std::string_view name) : dc_(dc), previous_(dc.Drawing()) {
    dc.SetDrawing(name);
  }
  ~DrawingScope() { dc_.SetDrawing(previous_); }
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;

 private:
  DeviceContext& dc_;
  std::string_view previous_;
};

// A context that draws nothing but keeps its state (the painter run for its side effects).
class NullDc : public DeviceContext {
 public:
  void LineTo(Point p) override { state_.currentPosition = p; }
  void Polyline(const Point*, int) override {}
  void Polygon(const Point*, int) override {}
  void Ellipse(int, int, int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void TextOut(Point, std::string_view) override {}
};

}  // namespace zor::gfx
