// The enhanced-metafile writer: records in little-endian byte order, each a multiple of four bytes,
// the header completed when the file is closed.
#include "graphics/emf_writer_dc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>

#include "util/text_encoding.h"

namespace zor::gfx {
namespace {

// Sizes of the fixed parts of the records.
constexpr std::uint32_t kHeaderSize = 108;      // with both header extensions (pixel format, micrometres)
constexpr std::uint32_t kFontRecordSize = 332;  // the font record with the full panose description
constexpr std::uint32_t kTextRecordFixed = 76;  // text-out record up to its string

// Stock objects by the platform's numbers.
constexpr std::uint32_t kWhiteBrush = 0;
constexpr std::uint32_t kBlackBrush = 4;
constexpr std::uint32_t kNullBrush = 5;
constexpr std::uint32_t kWhitePen = 6;
constexpr std::uint32_t kBlackPen = 7;
constexpr std::uint32_t kNullPen = 8;
constexpr std::uint32_t kSystemFont = 13;

std::uint32_t PenStyleCode(PenStyle style) {
  switch (style) {
    case PenStyle::kSolid:
      return 0;
    case PenStyle::kDash:
      return 1;
    case PenStyle::kDot:
      return 2;
    case PenStyle::kDashDot:
      return 3;
    case PenStyle::kNull:
      return 5;
  }
  return 0;
}

std::uint32_t HatchCode(HatchStyle hatch) {
  switch (hatch) {
    case HatchStyle::kHorizontal:
      return 0;
    case HatchStyle::kVertical:
      return 1;
    case HatchStyle::kForwardDiagonal:
      return 2;
    case HatchStyle::kBackwardDiagonal:
      return 3;
    case HatchStyle::kCross:
      return 4;
    case HatchStyle::kDiagonalCross:
      return 5;
  }
  return 0;
}

std::optional<std::uint32_t> StockPen(const Pen& pen) {
  if (!pen.stock) return std::nullopt;
  if (pen.style == PenStyle::kNull) return kNullPen;
  if (pen.style != PenStyle::kSolid || pen.width > 1) return std::nullopt;
  if (pen.colour == kBlack) return kBlackPen;
  if (pen.colour == kWhite) return kWhitePen;
  return std::nullopt;
}

std::optional<std::uint32_t> StockBrush(const Brush& brush) {
  if (!brush.stock) return std::nullopt;
  if (brush.kind == BrushKind::kNull) return kNullBrush;
  if (brush.kind != BrushKind::kSolid) return std::nullopt;
  if (brush.colour == kWhite) return kWhiteBrush;
  if (brush.colour == kBlack) return kBlackBrush;
  return std::nullopt;
}

bool FitsInt16(Point p) {
  constexpr int lo = std::numeric_limits<std::int16_t>::min();
  constexpr int hi = std::numeric_limits<std::int16_t>::max();
  return p.x >= lo && p.x <= hi && p.y >= lo && p.y <= hi;
}

EmfRect BoxOf(const Point* points, int n) {
  EmfRect box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (int i = 1; i < n; ++i) {
    box.left = std::min(box.left, points[i].x);
    box.top = std::min(box.top, points[i].y);
    box.right = std::max(box.right, points[i].x);
    box.bottom = std::max(box.bottom, points[i].y);
  }
  return box;
}

std::uint32_t Padded(std::size_t bytes) {
  return static_cast<std::uint32_t>((bytes + 3) & ~static_cast<std::size_t>(3));
}

}  // namespace

EmfWriterDc::EmfWriterDc(std::string_view application, std::string_view picture, EmfReferenceDevice device)
    : device_(device) {
  description_ = Utf8ToUtf16(application);
  description_ += u'\0';
  description_ += Utf8ToUtf16(picture);
  description_ += u'\0';
  description_ += u'\0';
  bytes_.reserve(1 << 16);
  // A fresh metafile device has the platform's default objects selected, but readers do not all
  // start so (some fill with a black brush): the white brush and the black pen are selected first.
  selected_ = {kEmfStockObject | kBlackPen, kEmfStockObject | kWhiteBrush, kEmfStockObject | kSystemFont};
  PutSimple(emr::kSelectObject, kEmfStockObject | kWhiteBrush);
  PutSimple(emr::kSelectObject, kEmfStockObject | kBlackPen);
}

// ---- Bytes ----

void EmfWriterDc::Put32(std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void EmfWriterDc::Put16(std::uint16_t value) {
  bytes_.push_back(static_cast<std::uint8_t>(value));
  bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void EmfWriterDc::PutRect(const EmfRect& r) {
  PutInt(r.left);
  PutInt(r.top);
  PutInt(r.right);
  PutInt(r.bottom);
}

// Exactly `units` UTF-16 units: the text, cut or filled with NULs.
void EmfWriterDc::PutUtf16(std::u16string_view text, std::size_t units) {
  for (std::size_t i = 0; i < units; ++i) Put16(i < text.size() ? text[i] : 0);
}

void EmfWriterDc::BeginRecord(std::uint32_t type) {
  recordStart_ = bytes_.size();
  Put32(type);
  Put32(0);  // the size, filled in by EndRecord
}

void EmfWriterDc::EndRecord() {
  while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  const auto size = static_cast<std::uint32_t>(bytes_.size() - recordStart_);
  for (int i = 0; i < 4; ++i) bytes_[recordStart_ + 4 + i] = static_cast<std::uint8_t>(size >> (8 * i));
  ++records_;
}

void EmfWriterDc::PutSimple(std::uint32_t type, std::uint32_t value) {
  BeginRecord(type);
  Put32(value);
  EndRecord();
}

void EmfWriterDc::Include(int x, int y, int margin) {
  EmfRect box{x - margin, y - margin, x + margin, y + margin};
  if (!clip_.Empty()) {
    // What lies outside the area is clipped away; a shape running out of it reaches its edge.
    box.left = std::clamp(box.left, clip_.left, clip_.right);
    box.right = std::clamp(box.right, clip_.left, clip_.right);
    box.top = std::clamp(box.top, clip_.top, clip_.bottom);
    box.bottom = std::clamp(box.bottom, clip_.top, clip_.bottom);
  }
  if (bounds_.Empty()) {
    bounds_ = box;
    return;
  }
  bounds_.left = std::min(bounds_.left, box.left);
  bounds_.top = std::min(bounds_.top, box.top);
  bounds_.right = std::max(bounds_.right, box.right);
  bounds_.bottom = std::max(bounds_.bottom, box.bottom);
}

void EmfWriterDc::ClipTo(int left, int top, int right, int bottom) {
  if (!Open() || right <= left || bottom <= top) return;
  BeginRecord(emr::kIntersectClipRect);
  PutRect(EmfRect{left, top, right, bottom});
  EndRecord();
  clip_ = EmfRect{left, top, right - 1, bottom - 1};
}

// ---- Objects ----

std::uint32_t EmfWriterDc::NewHandle() {
  for (std::size_t i = 1; i < handleInUse_.size(); ++i) {
    if (!handleInUse_[i]) {
      handleInUse_[i] = true;
      return static_cast<std::uint32_t>(i);
    }
  }
  handleInUse_.push_back(true);
  return static_cast<std::uint32_t>(handleInUse_.size() - 1);
}

void EmfWriterDc::Select(Slot slot, std::uint32_t handle) {
  PutSimple(emr::kSelectObject, handle);
  const std::uint32_t replaced = selected_[slot];
  selected_[slot] = handle;
  if ((replaced & kEmfStockObject) == 0 && replaced != handle) {
    PutSimple(emr::kDeleteObject, replaced);
    handleInUse_[replaced] = false;
  }
}

void EmfWriterDc::SetPen(const Pen& pen) {
  DeviceContext::SetPen(pen);
  if (!Open()) return;
  if (const auto stock = StockPen(pen)) {
    Select(kPenSlot, kEmfStockObject | *stock);
    return;
  }
  const std::uint32_t handle = NewHandle();
  if (pen.width > 1) {
    // The platform makes a pen wider than a pixel geometric; written as such, since importers draw
    // the plain pen record one pixel wide whatever its width.
    BeginRecord(emr::kExtCreatePen);
    Put32(handle);
    for (int i = 0; i < 4; ++i) Put32(0);  // no pattern bitmap
    Put32(kEmfGeometricPen | PenStyleCode(pen.style));
    PutInt(pen.width);
    Put32(0);  // solid brush
    Put32(pen.colour);
    Put32(0);  // no hatch
    Put32(0);  // no style entries
  } else {
    BeginRecord(emr::kCreatePen);
    Put32(handle);
    Put32(PenStyleCode(pen.style));
    PutInt(std::max(0, pen.width));
    PutInt(0);
    Put32(pen.colour);
  }
  EndRecord();
  Select(kPenSlot, handle);
}

void EmfWriterDc::SetBrush(const Brush& brush) {
  DeviceContext::SetBrush(brush);
  if (!Open()) return;
  if (const auto stock = StockBrush(brush)) {
    Select(kBrushSlot, kEmfStockObject | *stock);
    return;
  }
  const std::uint32_t handle = NewHandle();
  BeginRecord(emr::kCreateBrushIndirect);
  Put32(handle);
  Put32(brush.kind == BrushKind::kSolid ? 0 : brush.kind == BrushKind::kNull ? 1 : 2);
  Put32(brush.colour);
  Put32(brush.kind == BrushKind::kHatch ? HatchCode(brush.hatch) : 0);
  EndRecord();
  Select(kBrushSlot, handle);
}

void EmfWriterDc::SetFont(const Font& font) {
  DeviceContext::SetFont(font);
  if (!Open()) return;
  if (font.stock) {
    Select(kFontSlot, kEmfStockObject | kSystemFont);
    return;
  }
  const std::uint32_t handle = NewHandle();
  BeginRecord(emr::kExtCreateFontIndirectW);
  Put32(handle);
  const std::size_t logFontStart = bytes_.size();
  PutInt(font.cellHeight);  // positive: the cell height
  PutInt(0);                // width: the face's own
  PutInt(font.escapement);
  PutInt(font.escapement);  // orientation follows the escapement
  PutInt(font.weight);
  bytes_.push_back(font.italic ? 1 : 0);
  bytes_.push_back(0);  // underline
  bytes_.push_back(0);  // strike-out
  bytes_.push_back(1);  // the default character set
  bytes_.push_back(0);  // output, clip precision, quality, pitch and family: defaults
  bytes_.push_back(0);
  bytes_.push_back(0);
  bytes_.push_back(0);
  PutUtf16(Utf8ToUtf16(font.face).substr(0, 31), 32);
  // Full name, style, version ... panose: left empty, as readers match the face by name.
  bytes_.resize(logFontStart + kFontRecordSize - 12, 0);
  EndRecord();
  Select(kFontSlot, handle);
}

// ---- State ----

void EmfWriterDc::SetTextColour(Colour c) {
  DeviceContext::SetTextColour(c);
  if (Open()) PutSimple(emr::kSetTextColor, c);
}

void EmfWriterDc::SetBackgroundColour(Colour c) {
  DeviceContext::SetBackgroundColour(c);
  if (Open()) PutSimple(emr::kSetBkColor, c);
}

void EmfWriterDc::SetBackgroundMode(BackgroundMode m) {
  DeviceContext::SetBackgroundMode(m);
  if (Open()) PutSimple(emr::kSetBkMode, m == BackgroundMode::kTransparent ? 1 : 2);
}

void EmfWriterDc::SetRasterOp(RasterOp op) {
  DeviceContext::SetRasterOp(op);
  if (!Open()) return;
  PutSimple(emr::kSetRop2, op == RasterOp::kMaskPen ? kEmfRopMaskPen
                           : op == RasterOp::kNot   ? kEmfRopNot
                                                    : kEmfRopCopyPen);
}

void EmfWriterDc::SetTextAlign(TextAlign a) {
  DeviceContext::SetTextAlign(a);
  if (Open()) PutSimple(emr::kSetTextAlign, a == TextAlign::kCentreTop ? 6 : 0);
}

void EmfWriterDc::MoveTo(Point p) {
  DeviceContext::MoveTo(p);
  if (!Open()) return;
  BeginRecord(emr::kMoveToEx);
  PutInt(p.x);
  PutInt(p.y);
  EndRecord();
}

// ---- Drawing ----

void EmfWriterDc::LineTo(Point p) {
  const Point from = state_.currentPosition;
  state_.currentPosition = p;
  if (!Drawing()) return;
  BeginRecord(emr::kLineTo);
  PutInt(p.x);
  PutInt(p.y);
  EndRecord();
  const int margin = state_.pen.width / 2;
  Include(from.x, from.y, margin);
  Include(p.x, p.y, margin);
}

void EmfWriterDc::WritePoly(std::uint32_t type16, std::uint32_t type32, const Point* points, int n) {
  if (!Drawing() || n < 2) return;
  const bool small = std::all_of(points, points + n, FitsInt16);
  BeginRecord(small ? type16 : type32);
  const EmfRect box = BoxOf(points, n);
  PutRect(box);
  PutInt(n);
  for (int i = 0; i < n; ++i) {
    if (small) {
      Put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(points[i].x)));
      Put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(points[i].y)));
    } else {
      PutInt(points[i].x);
      PutInt(points[i].y);
    }
  }
  EndRecord();
  const int margin = state_.pen.width / 2;
  Include(box.left, box.top, margin);
  Include(box.right, box.bottom, margin);
}

void EmfWriterDc::Polyline(const Point* points, int n) {
  WritePoly(emr::kPolyline16, emr::kPolyline, points, n);
}

void EmfWriterDc::Polygon(const Point* points, int n) {
  WritePoly(emr::kPolygon16, emr::kPolygon, points, n);
}

void EmfWriterDc::Ellipse(int left, int top, int right, int bottom) {
  if (!Drawing()) return;
  BeginRecord(emr::kEllipse);
  PutRect(EmfRect{left, top, right, bottom});
  EndRecord();
  Include(left, top, 0);
  Include(right, bottom, 0);
}

void EmfWriterDc::Rectangle(int left, int top, int right, int bottom) {
  if (!Drawing()) return;
  BeginRecord(emr::kRectangle);
  PutRect(EmfRect{left, top, right, bottom});
  EndRecord();
  Include(left, top, 0);
  Include(right, bottom, 0);
}

void EmfWriterDc::TextOut(Point anchor, std::string_view text) {
  if (!Drawing() || text.empty()) return;
  const auto halo = std::find_if(pendingHalos_.begin(), pendingHalos_.end(),
                                 [&](const TextHalo& h) { return h.anchor == anchor && h.text == text; });
  if (halo != pendingHalos_.end()) {
    const TextHalo ground = *halo;
    pendingHalos_.erase(halo);
    FillRegion(ground.region, ground.colour);
  }
  const std::u16string units = Utf8ToUtf16(text);
  // The text's box in its own frame (x along the writing, y down the cell), turned by the escapement.
  const double height = std::max(1, state_.font.cellHeight);
  const double width = TextAdvance(state_.font, text);
  const double left = state_.textAlign == TextAlign::kCentreTop ? -width / 2 : 0.0;
  const double angle = state_.font.escapement / 10.0 * std::numbers::pi / 180.0;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  EmfRect box;
  for (double u : {left, left + width}) {
    for (double v : {0.0, height}) {
      // Counter-clockwise on screen, where y grows downwards.
      const int x = static_cast<int>(std::lround(anchor.x + u * c + v * s));
      const int y = static_cast<int>(std::lround(anchor.y - u * s + v * c));
      if (box.Empty()) box = EmfRect{x, y, x, y};
      box = EmfRect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                    std::max(box.bottom, y)};
    }
  }

  const std::uint32_t stringBytes = Padded(units.size() * 2);
  BeginRecord(emr::kExtTextOutW);
  PutRect(box);
  Put32(1);  // compatible graphics mode
  float scale[2] = {static_cast<float>(device_.widthMillimetres * 100.0 / device_.widthPixels),
                    static_cast<float>(device_.heightMillimetres * 100.0 / device_.heightPixels)};
  for (float f : scale) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    Put32(bits);
  }
  PutInt(anchor.x);
  PutInt(anchor.y);
  Put32(static_cast<std::uint32_t>(units.size()));
  Put32(kTextRecordFixed);  // the string follows the fixed part
  Put32(0);                 // options: no clipping, no opaque box (the background mode paints it)
  PutRect(EmfRect{});       // no clipping rectangle
  Put32(0);                 // no spacing array: the reader spaces the characters by its font
  PutUtf16(units, units.size());
  while (bytes_.size() - recordStart_ < kTextRecordFixed + stringBytes) bytes_.push_back(0);
  EndRecord();
  Include(box.left, box.top, 0);
  Include(box.right, box.bottom, 0);
}

void EmfWriterDc::BeginTextHalo(const TextHalo& halo) {
  pendingHalos_.push_back(halo);
  inHalo_ = true;
}

void EmfWriterDc::EndTextHalo() {
  inHalo_ = false;
}

// The region in the colour, without an outline; the pen, brush and raster operation stay.
void EmfWriterDc::FillRegion(const std::vector<Point>& region, Colour colour) {
  if (region.size() < 3) return;
  const Pen pen = state_.pen;
  const Brush brush = state_.brush;
  const RasterOp op = state_.rasterOp;
  SetPen(Pen{PenStyle::kNull, 1, kBlack, true});
  SetBrush(Brush{BrushKind::kSolid, HatchStyle::kHorizontal, colour, false});
  if (op != RasterOp::kCopyPen) SetRasterOp(RasterOp::kCopyPen);
  Polygon(region.data(), static_cast<int>(region.size()));
  SetPen(pen);
  SetBrush(brush);
  if (op != RasterOp::kCopyPen) SetRasterOp(op);
}

// ---- Closing ----

EmfRect EmfWriterDc::Frame() const {
  if (bounds_.Empty()) return EmfRect{};
  const double perPixelX = device_.widthMillimetres * 100.0 / device_.widthPixels;
  const double perPixelY = device_.heightMillimetres * 100.0 / device_.heightPixels;
  return EmfRect{static_cast<int>(std::floor(bounds_.left * perPixelX)),
                 static_cast<int>(std::floor(bounds_.top * perPixelY)),
                 static_cast<int>(std::ceil((bounds_.right + 1) * perPixelX)),
                 static_cast<int>(std::ceil((bounds_.bottom + 1) * perPixelY))};
}

const std::vector<std::uint8_t>& EmfWriterDc::Finish() {
  if (finished_) return bytes_;
  BeginRecord(emr::kEof);
  Put32(0);   // no palette entries
  Put32(16);  // where they would start
  Put32(20);  // the size of this record, repeated at its end
  EndRecord();
  finished_ = true;

  std::vector<std::uint8_t> body;
  body.swap(bytes_);
  const std::uint32_t descriptionBytes = Padded(description_.size() * 2);
  const std::uint32_t headerSize = kHeaderSize + descriptionBytes;
  BeginRecord(emr::kHeader);
  PutRect(bounds_);
  PutRect(Frame());
  Put32(kEmfSignature);
  Put32(kEmfVersion);
  Put32(static_cast<std::uint32_t>(headerSize + body.size()));
  Put32(records_ + 1);  // the header itself is counted by EndRecord below
  Put16(static_cast<std::uint16_t>(handleInUse_.size()));
  Put16(0);
  Put32(static_cast<std::uint32_t>(description_.size()));
  Put32(kHeaderSize);
  Put32(0);  // no palette
  PutInt(device_.widthPixels);
  PutInt(device_.heightPixels);
  PutInt(device_.widthMillimetres);
  PutInt(device_.heightMillimetres);
  Put32(0);  // no pixel format
  Put32(0);
  Put32(0);  // not OpenGL
  PutInt(device_.widthMillimetres * 1000);
  PutInt(device_.heightMillimetres * 1000);
  PutUtf16(description_, description_.size());
  EndRecord();
  bytes_.insert(bytes_.end(), body.begin(), body.end());
  return bytes_;
}

}  // namespace zor::gfx
