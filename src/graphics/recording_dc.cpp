// The display-list device context and its replay.
#include "graphics/recording_dc.h"

#include <algorithm>

#include "graphics/pixel_math.h"

namespace zor::gfx {
namespace {

// The fallback covers a kind value that is outside the enumerators.
const char* KindName(DrawKind kind) {
  switch (kind) {
    case DrawKind::kLine:
      return "line";
    case DrawKind::kPolyline:
      return "polyline";
    case DrawKind::kPolygon:
      return "polygon";
    case DrawKind::kEllipse:
      return "ellipse";
    case DrawKind::kRectangle:
      return "rectangle";
    case DrawKind::kText:
      return "text";
  }
  return "?";
}

// Writes the low byte first, two lowercase hex digits per byte, and ignores the top byte. Example:
// 0x00123456 gives "#563412".
std::string Hex(Colour c) {
  static const char* digits = "0123456789abcdef";
  std::string text = "#";
  for (int shift : {0, 8, 16}) {
    const int v = static_cast<int>((c >> shift) & 0xff);
    text += digits[v >> 4];
    text += digits[v & 15];
  }
  return text;
}

// Brings the target into the recorded state, touching only what differs.
void ApplyState(DeviceContext& target, const DcState& state, const ReplayTransform& transform) {
  // The pen width and font cell height are scaled before the comparison, so the target is compared
  // against the scaled values and only the fields that differ are set.
  const DcState& now = target.State();
  Pen pen = state.pen;
  pen.width = transform.ApplyToLength(pen.width);
  Font font = state.font;
  font.cellHeight = transform.ApplyToLength(font.cellHeight);
  if (!(now.pen == pen)) target.SetPen(pen);
  if (!(now.brush == state.brush)) target.SetBrush(state.brush);
  if (!(now.font == font)) target.SetFont(font);
  if (now.textColour != state.textColour) target.SetTextColour(state.textColour);
  if (now.backgroundColour != state.backgroundColour) target.SetBackgroundColour(state.backgroundColour);
  if (now.backgroundMode != state.backgroundMode) target.SetBackgroundMode(state.backgroundMode);
  if (now.rasterOp != state.rasterOp) target.SetRasterOp(state.rasterOp);
  if (now.textAlign != state.textAlign) target.SetTextAlign(state.textAlign);
}

}  // namespace

Point ReplayTransform::Apply(Point p) const {
  return Point{RoundToPixel(p.x * scale + offsetX), RoundToPixel(p.y * scale + offsetY)};
}

TextHalo ReplayTransform::Apply(const TextHalo& halo) const {
  TextHalo moved = halo;
  for (Point& p : moved.region) p = Apply(p);
  moved.anchor = Apply(halo.anchor);
  return moved;
}

// Zero stays zero, and any other length comes out at least 1, so a 1-pixel pen still shows at a
// small scale.
int ReplayTransform::ApplyToLength(int length) const {
  if (length == 0) return 0;
  return std::max(1, RoundToPixel(length * scale));
}

void RecordingDc::Record(DrawKind kind, std::vector<Point> points, std::string_view text) {
  DrawRecord record;
  // The whole current state is copied into the record's DcState base, so each record carries its
  // own pen, brush, font and colours.
  static_cast<DcState&>(record) = state_;
  record.kind = kind;
  record.points = std::move(points);
  record.text = std::string(text);
  record.drawing = drawing_;
  records_.push_back(std::move(record));
}

void RecordingDc::LineTo(Point p) {
  // The line is stored from the current position, which then advances to p, matching how a line-to
  // behaves on a device.
  Record(DrawKind::kLine, {state_.currentPosition, p});
  state_.currentPosition = p;
}

void RecordingDc::Polyline(const Point* points, int n) {
  if (n < 1) return;
  Record(DrawKind::kPolyline, std::vector<Point>(points, points + n));
}

void RecordingDc::Polygon(const Point* points, int n) {
  if (n < 1) return;
  Record(DrawKind::kPolygon, std::vector<Point>(points, points + n));
}

void RecordingDc::Ellipse(int left, int top, int right, int bottom) {
  Record(DrawKind::kEllipse, {{left, top}, {right, bottom}});
}

void RecordingDc::Rectangle(int left, int top, int right, int bottom) {
  Record(DrawKind::kRectangle, {{left, top}, {right, bottom}});
}

void RecordingDc::TextOut(Point anchor, std::string_view text) {
  Record(DrawKind::kText, {anchor}, text);
}

void RecordingDc::BeginTextHalo(const TextHalo& halo) {
  // Any halo still open is closed first, so halos never nest. The new span starts at the current
  // record count and stays open until EndTextHalo.
  EndTextHalo();
  halos_.push_back({halo, records_.size(), kOpenHalo});
  haloOpen_ = true;
}

void RecordingDc::EndTextHalo() {
  if (!haloOpen_) return;
  // end is one past the last record drawn inside the halo; a halo with no records has end ==
  // first.
  halos_.back().end = records_.size();
  haloOpen_ = false;
}

int RecordingDc::TextAdvance(const Font& font, std::string_view text) const {
  // Text widths come from the reference context when one is set, so a recorded layout is measured
  // the way a real device would measure it.
  return reference_ != nullptr ? reference_->TextAdvance(font, text) : DeviceContext::TextAdvance(font, text);
}

std::vector<DrawRecord> RecordingDc::OfKind(DrawKind kind) const {
  std::vector<DrawRecord> result;
  for (const DrawRecord& r : records_) {
    if (r.kind == kind) result.push_back(r);
  }
  return result;
}

int RecordingDc::Count(DrawKind kind) const {
  return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                        [kind](const DrawRecord& r) { return r.kind == kind; }));
}

void RecordingDc::Replay(DeviceContext& target, const ReplayTransform& transform) const {
  std::vector<Point> points;
  std::size_t nextHalo = 0;
  const HaloSpan* open = nullptr;
  // Ends the halo that ends before record i and begins those that begin there.
  auto haloesAt = [&](std::size_t i) {
    // Spans are half-open, so an open halo closes as soon as i reaches its end.
    if (open != nullptr && open->end <= i) {
      target.EndTextHalo();
      open = nullptr;
    }
    // Spans are appended in record order, so this walk finds every halo starting at i. An empty
    // one begins and ends at once, and its target still receives the pair.
    for (; nextHalo < halos_.size() && halos_[nextHalo].first == i; ++nextHalo) {
      if (open != nullptr) target.EndTextHalo();
      target.BeginTextHalo(transform.Apply(halos_[nextHalo].halo));
      open = &halos_[nextHalo];
      if (open->end <= i) {
        target.EndTextHalo();
        open = nullptr;
      }
    }
  };
  for (std::size_t i = 0; i < records_.size(); ++i) {
    haloesAt(i);
    const DrawRecord& r = records_[i];
    // The state is re-applied before each record, and ApplyState touches only the fields that
    // differ.
    ApplyState(target, r, transform);
    target.SetDrawing(r.drawing);
    points.clear();
    for (Point p : r.points) points.push_back(transform.Apply(p));
    const int n = static_cast<int>(points.size());
    switch (r.kind) {
      case DrawKind::kLine:
        // A line record holds both ends, so it is replayed as a move then a line, leaving the
        // target's position at the second point.
        target.MoveTo(points[0]);
        target.LineTo(points[1]);
        break;
      case DrawKind::kPolyline:
        target.Polyline(points.data(), n);
        break;
      case DrawKind::kPolygon:
        target.Polygon(points.data(), n);
        break;
      case DrawKind::kEllipse:
        target.Ellipse(points[0].x, points[0].y, points[1].x, points[1].y);
        break;
      case DrawKind::kRectangle:
        target.Rectangle(points[0].x, points[0].y, points[1].x, points[1].y);
        break;
      case DrawKind::kText:
        target.TextOut(points[0], r.text);
        break;
    }
  }
  // Handles halos that begin or end after the last record. A halo never ended is still kOpenHalo,
  // so it is closed explicitly.
  haloesAt(records_.size());
  if (open != nullptr) target.EndTextHalo();
}

std::string Describe(const DrawRecord& record) {
  std::string text = KindName(record.kind);
  for (Point p : record.points) text += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  if (record.kind == DrawKind::kText) {
    text += " \"" + record.text + "\" font " + std::to_string(record.font.cellHeight) + "/" +
            std::to_string(record.font.escapement) + " " + Hex(record.textColour);
  }
  text += " pen " + std::to_string(static_cast<int>(record.pen.style)) + "/" +
          std::to_string(record.pen.width) + "/" + Hex(record.pen.colour);
  text += " brush " + std::to_string(static_cast<int>(record.brush.kind)) + "/" + Hex(record.brush.colour);
  text += " rop " + std::to_string(static_cast<int>(record.rasterOp));
  // The drawing tag is appended only when the record has one.
  if (!record.drawing.empty()) text += " [" + std::string(record.drawing) + "]";
  return text;
}

std::string RecordingDc::DescribeAll() const {
  std::string text;
  for (const DrawRecord& r : records_) text += Describe(r) + "\n";
  return text;
}

}  // namespace zor::gfx
