// The metafile's drawing records with the objects selected for them, and the checks of its texts.
#include "support/emf_drawing_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "support/emf_records.h"
#include "util/pixel_layout.h"

namespace zor::test {
namespace {

// The record types read, by the public format's numbers (deliberately not the writer's names).
enum RecordType : std::uint32_t {
  // Only the records in this list are read; every other type falls to the `default` of
  // ReadEmfDrawing and is skipped.
  kPolygon = 3,
  kPolyline = 4,
  kSetTextColor = 24,
  kSelectObject = 37,
  kCreatePen = 38,
  kCreateBrushIndirect = 39,
  kDeleteObject = 40,
  kEllipse = 42,
  kRectangle = 43,
  kLineTo = 54,
  kExtCreateFontIndirectW = 82,
  kExtTextOutW = 84,
  kPolygon16 = 86,
  kPolyline16 = 87,
  kExtCreatePen = 95,
};
// A selected handle with this bit set names a stock object by the remaining bits, and is never
// looked up in the table of created objects.
constexpr std::uint32_t kStock = 0x80000000;  // the handle bit of a stock object
// The pen style is compared on its low four bits only, so flags in the upper bits of the style
// word do not hide a null pen.
constexpr std::uint32_t kNullPenStyle = 5;

// What a created object is, as far as the drawing records depend on it.
struct EmfObject {
  // The state a create record leaves for a later selection of its handle: a null pen clears the
  // outline, a brush sets the fill colour or none, a font sets the height.
  enum class Kind { kPen, kBrush, kFont } kind = Kind::kPen;
  bool nullPen = false;
  std::optional<RasterColour> brush;
  int fontHeight = 0;
};

// The point count sits 24 bytes into the record, after its 8-byte head and 16-byte bounds, and the
// points follow at 28. A 16-bit point takes 4 bytes and a 32-bit one 8, so with i = 2 the x lies
// at 36 or at 44.
std::vector<RasterPoint> Vertices(const EmfBytes& emf, const EmfRecord& r) {
  std::vector<RasterPoint> points;
  const bool small = r.type == kPolygon16 || r.type == kPolyline16;
  const std::uint32_t n = emf.U32(r.offset + 24);
  for (std::uint32_t i = 0; i < n; ++i) {
    if (small) {
      points.push_back({emf.I16(r.offset + 28 + 4 * i), emf.I16(r.offset + 30 + 4 * i)});
    } else {
      points.push_back({emf.I32(r.offset + 28 + 8 * i), emf.I32(r.offset + 32 + 8 * i)});
    }
  }
  return points;
}

// The characters of the text as blanks and others, all the nominal width tells apart.
std::string Shape(std::u16string_view text) {
  std::string shape;
  for (const char16_t c : text) {
    if (c >= 0xDC00 && c <= 0xDFFF) continue;  // the second half of a surrogate pair
    shape += c == u' ' ? ' ' : 'x';
  }
  return shape;
}

// Whether the point lies inside the polygon (even-odd rule).
bool Inside(const std::vector<RasterPoint>& polygon, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const RasterPoint& a = polygon[i];
    const RasterPoint& b = polygon[j];
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y)) {
      inside = !inside;
    }
  }
  return inside;
}

// Each UTF-16 unit is encoded on its own in one, two or three bytes; for example 0xE9 becomes 0xC3
// 0xA9. The result is only used in failure messages.
std::string Utf8(const std::u16string& text) {
  std::string out;
  for (const char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

// The table maps each handle to what its create record made. Create, delete, colour and selection
// records only change that table or the current state and `continue`, so they never appear in the
// result. Drawing records `break` out of the switch, take a copy of the pen, brush, font height
// and text colour current at that moment, and are appended with their index among all records.
std::vector<EmfDrawn> ReadEmfDrawing(const std::vector<std::uint8_t>& bytes,
                                     std::optional<RasterColour> firstBrush) {
  const EmfBytes emf(bytes);
  std::map<std::uint32_t, EmfObject> objects;
  // What a fresh device has selected: the black pen, the brush, the stock font.
  bool outlined = true;
  // The brush before any selection, which callers choose, since importers differ about it.
  std::optional<RasterColour> brush = firstBrush;
  int fontHeight = 0;
  RasterColour textColour = 0;
  std::vector<EmfDrawn> drawing;
  const std::vector<EmfRecord> records = emf.Records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const EmfRecord& r = records[i];
    const std::size_t at = r.offset;
    EmfDrawn drawn;
    drawn.type = r.type;
    drawn.index = i;
    switch (r.type) {
      case kCreatePen:
        // A handle created again overwrites its entry. The pen style is 4 bytes after the handle
        // here, but 20 bytes after it in the extended pen record below.
        objects[emf.U32(at + 8)] = {EmfObject::Kind::kPen, (emf.U32(at + 12) & 0xF) == kNullPenStyle, {}, 0};
        continue;
      case kExtCreatePen:
        objects[emf.U32(at + 8)] = {EmfObject::Kind::kPen, (emf.U32(at + 28) & 0xF) == kNullPenStyle, {}, 0};
        continue;
      case kCreateBrushIndirect: {
        const bool hollow = emf.U32(at + 12) == 1;  // 0 solid, 1 hollow, 2 hatched: filled solid
        objects[emf.U32(at + 8)] = {EmfObject::Kind::kBrush, false,
                                    hollow ? std::optional<RasterColour>{} : emf.U32(at + 16), 0};
        continue;
      }
      case kExtCreateFontIndirectW:
        // The sign of the height is dropped, so a negative height counts by its magnitude.
        objects[emf.U32(at + 8)] = {EmfObject::Kind::kFont, false, {}, std::abs(emf.I32(at + 12))};
        continue;
      case kDeleteObject:
        // Deleting an object does not change the current state even if it is selected; only a
        // later selection of the same handle would miss it.
        objects.erase(emf.U32(at + 8));
        continue;
      case kSetTextColor:
        textColour = emf.U32(at + 8);
        continue;
      case kSelectObject: {
        const std::uint32_t handle = emf.U32(at + 8);
        if ((handle & kStock) != 0) {
          const std::uint32_t number = handle & ~kStock;
          // Stock numbers 0 to 4 pick the listed colours from white to black, 5 the hollow brush,
          // 6 to 8 the pens of which only 8 draws no outline, and 10 to 17 fonts counted at height
          // 0; any other number changes nothing.
          if (number <= 4)
            brush = std::vector<RasterColour>{0xffffff, 0xc0c0c0, 0x808080, 0x404040, 0}[number];
          if (number == 5) brush.reset();
          if (number >= 6 && number <= 8) outlined = number != 8;
          if (number >= 10 && number <= 17) fontHeight = 0;
        } else if (const auto found = objects.find(handle); found != objects.end()) {
          const EmfObject& object = found->second;
          if (object.kind == EmfObject::Kind::kPen) outlined = !object.nullPen;
          if (object.kind == EmfObject::Kind::kBrush) brush = object.brush;
          if (object.kind == EmfObject::Kind::kFont) fontHeight = object.fontHeight;
        }
        continue;
      }
      case kPolygon:
      case kPolygon16:
        drawn.kind = EmfDrawnKind::kShape;
        drawn.points = Vertices(emf, r);
        break;
      case kPolyline:
      case kPolyline16:
        drawn.kind = EmfDrawnKind::kLine;
        drawn.points = Vertices(emf, r);
        break;
      case kRectangle:
      case kEllipse:
        drawn.kind = EmfDrawnKind::kShape;
        // The two box corners as stored, left-top then right-bottom, without reordering.
        drawn.points = {{emf.I32(at + 8), emf.I32(at + 12)}, {emf.I32(at + 16), emf.I32(at + 20)}};
        break;
      case kLineTo:
        drawn.kind = EmfDrawnKind::kLine;
        drawn.points = {{emf.I32(at + 8), emf.I32(at + 12)}};
        break;
      case kExtTextOutW:
        drawn.kind = EmfDrawnKind::kText;
        drawn.points = {{emf.I32(at + 36), emf.I32(at + 40)}};
        // The character count lies at 44 and the string's offset at 48; that offset counts from
        // the start of the record, not of the file.
        drawn.text = emf.Utf16(at + emf.U32(at + 48), emf.U32(at + 44));
        break;
      default:
        continue;
    }
    drawn.brush = brush;
    drawn.outlined = outlined;
    drawn.textColour = textColour;
    drawn.fontHeight = fontHeight;
    drawing.push_back(std::move(drawn));
  }
  return drawing;
}

// The box runs from the nominal width of the blanks before the first visible character to the
// width of everything up to the last one. For " ab " the left is the width of " " and the right
// that of " xx". An all-blank text gives an empty box at the anchor, and the height is at least 1
// even for the stock font.
PixelRect NominalTextBox(const EmfDrawn& text) {
  const std::string shape = Shape(text.text);
  const RasterPoint anchor = text.points.at(0);
  const std::size_t first = shape.find_first_not_of(' ');
  if (first == std::string::npos) return {anchor.x, anchor.y, anchor.x, anchor.y};
  const std::size_t last = shape.find_last_not_of(' ');
  return {anchor.x + NominalTextWidth(text.fontHeight, shape.substr(0, first)), anchor.y,
          anchor.x + NominalTextWidth(text.fontHeight, shape.substr(0, last + 1)),
          anchor.y + std::max(1, text.fontHeight)};
}

// The halo must be the previous drawing record; create and select records between them do not
// count, since ReadEmfDrawing drops them. A zero or negative `times` still expects one copy.
void ExpectTextOnItsHalo(const std::vector<EmfDrawn>& drawing, const std::u16string& text, RasterPoint anchor,
                         int times, RasterColour ground, const std::string& what) {
  const std::string name = what + ": \"" + Utf8(text) + "\" at (" + std::to_string(anchor.x) + ", " +
                           std::to_string(anchor.y) + ")";
  int found = 0;
  for (std::size_t i = 0; i < drawing.size(); ++i) {
    const EmfDrawn& d = drawing[i];
    if (d.kind != EmfDrawnKind::kText || d.text != text || d.points[0].x != anchor.x ||
        d.points[0].y != anchor.y) {
      continue;
    }
    ++found;
    const PixelRect box = NominalTextBox(d);
    const EmfDrawn* halo = i > 0 ? &drawing[i - 1] : nullptr;
    const bool polygon = halo != nullptr && (halo->type == kPolygon || halo->type == kPolygon16);
    EXPECT_TRUE(polygon) << name << ": no polygon just before it";
    if (!polygon) continue;
    EXPECT_FALSE(halo->outlined) << name << ": its halo has an outline";
    EXPECT_EQ(halo->brush, std::optional<RasterColour>{ground})
        << name << ": its halo is not in the ground colour";
    // The pixel centres of the box's corners.
    for (const double x : {box.left + 0.5, box.right - 0.5}) {
      for (const double y : {box.top + 0.5, box.bottom - 0.5}) {
        EXPECT_TRUE(Inside(halo->points, x, y))
            << name << ": its halo leaves the pixel at (" << x << ", " << y << ") of its characters bare";
      }
    }
  }
  EXPECT_EQ(found, std::max(1, times)) << name << ": written " << found << " times";
}

// Compares every pair of texts once and reports only the first stack found, then stops. Copies at
// the same anchor are not reported, and neither are copies whose font heights differ.
void ExpectNoStackedTexts(const std::vector<EmfDrawn>& drawing, const std::string& what) {
  std::vector<const EmfDrawn*> texts;
  for (const EmfDrawn& d : drawing) {
    if (d.kind == EmfDrawnKind::kText) texts.push_back(&d);
  }
  for (std::size_t a = 0; a < texts.size(); ++a) {
    for (std::size_t b = a + 1; b < texts.size(); ++b) {
      const EmfDrawn& p = *texts[a];
      const EmfDrawn& q = *texts[b];
      if (p.text != q.text || p.fontHeight != q.fontHeight) continue;
      const int dx = std::abs(p.points[0].x - q.points[0].x);
      const int dy = std::abs(p.points[0].y - q.points[0].y);
      if ((dx != 0 || dy != 0) && dx <= TextHaloSideReach(p.fontHeight) && dy <= kTextHaloRadius) {
        ADD_FAILURE() << what << ": \"" << Utf8(p.text) << "\" written again " << dx << ", " << dy
                      << " pixels beside itself";
        return;
      }
    }
  }
}

}  // namespace zor::test
