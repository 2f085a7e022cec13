// A device context that keeps a display list: every drawing call with the state it ran under. Tests
// assert on what was drawn; the clipboard and printing replay the list into another context.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphics/device_context.h"

namespace zor::gfx {

enum class DrawKind { kLine, kPolyline, kPolygon, kEllipse, kRectangle, kText };

// One drawing call. The inherited state is the context's state when the call ran (pen, brush, font,
// colours, background mode, raster operation, alignment, current position before the call).
struct DrawRecord : DcState {
  DrawKind kind = DrawKind::kLine;
  // Line: from, to. Polyline, polygon: the vertices. Ellipse, rectangle: (left, top), (right, bottom).
  // Text: the anchor.
  std::vector<Point> points;
  std::string text;  // text calls only
  // The drawing the call belongs to (DeviceContext::Drawing); empty where none was named.
  std::string_view drawing;
  friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

// The records of one text's halo: from `first` up to `end` (excluded; kOpenHalo while the halo
// is drawn).
inline constexpr std::size_t kOpenHalo = static_cast<std::size_t>(-1);
struct HaloSpan {
  TextHalo halo;
  std::size_t first = 0;
  std::size_t end = kOpenHalo;
  friend bool operator==(const HaloSpan&, const HaloSpan&) = default;
};

// Scale about the origin, then shift: coordinates are scaled and shifted, pen widths and font
// heights scaled.
struct ReplayTransform {
  double scale = 1.0;
  double offsetX = 0.0;
  double offsetY = 0.0;

  Point Apply(Point p) const;
  TextHalo Apply(const TextHalo& halo) const;
  // A pen width or font height: 0 stays 0, anything else at least 1.
  int ApplyToLength(int length) const;
};

class RecordingDc : public DeviceContext {
 public:
  void LineTo(Point p) override;
  void Polyline(const Point* points, int n) override;
  void Polygon(const Point* points, int n) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void TextOut(Point anchor, std::string_view text) override;
  // The records drawn until EndTextHalo are the halo's (Halos()).
  void BeginTextHalo(const TextHalo& halo) override;
  void EndTextHalo() override;
  // The estimate of a context without glyphs, or the measure of the reference context when one is
  // set: a list that is to be replayed into a known context lays its labels out as that context
  // would.
  int TextAdvance(const Font& font, std::string_view text) const override;
  // The context texts are measured with from now on (nullptr: the estimate); it must outlive the
  // measuring.
  void MeasureTextWith(const DeviceContext* reference) { reference_ = reference; }

  const std::vector<DrawRecord>& Records() const { return records_; }
  // The records of one kind, in drawing order.
  std::vector<DrawRecord> OfKind(DrawKind kind) const;
  int Count(DrawKind kind) const;
  // The texts' halos in drawing order, each with the records that draw it.
  const std::vector<HaloSpan>& Halos() const { return halos_; }
  // Drops the display list and its halos; the state stays.
  void Clear() {
    records_.clear();
    halos_.clear();
    haloOpen_ = false;
  }

  // Draws the list into another context: each call under its own state, through the transform, and
  // each halo's records between its BeginTextHalo and EndTextHalo.
  void Replay(DeviceContext& target, const ReplayTransform& transform = {}) const;

  // One line per record, for test failure messages.
  std::string DescribeAll() const;

 protected:
  // For a context that edits its list (an overlay that drops figures drawn twice).
  std::vector<DrawRecord>& MutableRecords() { return records_; }

 private:
  void Record(DrawKind kind, std::vector<Point> points, std::string_view text = {});

  std::vector<DrawRecord> records_;
  std::vector<HaloSpan> halos_;
  bool haloOpen_ = false;
  const DeviceContext* reference_ = nullptr;
};

// One record in a line: kind, points, text, pen, brush, raster operation.
std::string Describe(const DrawRecord& record);

}  // namespace zor::gfx
