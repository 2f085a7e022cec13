// The metafile writer's bytes: the header and the record framing of whole pictures, the objects with
// their create-select-delete pattern, the raster operation, the text record and the 16/32-bit choice.
#include "graphics/emf_writer_dc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "graphics/drawing_styles.h"
#include "graphics/pixel_math.h"
#include "graphics/test_sheet.h"
#include "support/emf_records.h"
#include "support/table_rows.h"

namespace zor::gfx {
namespace {

using test::EmfBytes;
using test::EmfRecord;

// Write builds a writer with the two description strings and the reference device, runs the
// drawing on it, and parses the finished bytes.
EmfBytes Write(const std::function<void(DeviceContext&)>& draw, EmfReferenceDevice device = {}) {
  EmfWriterDc dc("RivoRivIzu", "EMF ", device);
  draw(dc);
  return EmfBytes(dc.Finish());
}

// Every file opens with the selection of the stock white brush and black pen.
constexpr std::size_t kOpeningSelects = 2;

// The records between the opening selections and the end-of-file record.
std::vector<EmfRecord> DrawingRecords(const EmfBytes& emf) {
  // Records lists the header first and the end-of-file record last.
  const std::vector<EmfRecord> all = emf.Records();
  // Fewer than four records means no drawing is present, and an empty list is returned.
  if (all.size() < 2 + kOpeningSelects) return {};
  return {all.begin() + 1 + kOpeningSelects, all.end() - 1};
}

// The points a drawing record puts on the device (ellipse and rectangle: their box corners).
std::vector<Point> DrawnPoints(const EmfBytes& emf, const EmfRecord& r) {
  // Each record starts with 8 bytes of type and size. For MoveTo/LineTo the point is at +8, and
  // for an ellipse or rectangle the box is at +8 to +20. For ExtTextOutW the reference point is at
  // +36, after the bounds, graphics mode and scales. For polylines and polygons, 16 bytes of
  // bounds at +8 are followed by the point count at +24 and the points from +28.
  const std::size_t at = r.offset;
  switch (r.type) {
    case emr::kLineTo:
      return {{emf.I32(at + 8), emf.I32(at + 12)}};
    case emr::kEllipse:
    case emr::kRectangle:
      return {{emf.I32(at + 8), emf.I32(at + 12)}, {emf.I32(at + 16), emf.I32(at + 20)}};
    case emr::kExtTextOutW:
      return {{emf.I32(at + 36), emf.I32(at + 40)}};
    case emr::kPolyline16:
    case emr::kPolygon16:
    case emr::kPolyline:
    case emr::kPolygon: {
      const bool small = r.type == emr::kPolyline16 || r.type == emr::kPolygon16;
      std::vector<Point> points;
      const std::uint32_t n = emf.U32(at + 24);
      for (std::uint32_t i = 0; i < n; ++i) {
        if (small) {
          // A 16-bit point takes 4 bytes and a 32-bit point 8, hence the strides 4·i and 8·i.
          points.push_back({emf.I16(at + 28 + 4 * i), emf.I16(at + 30 + 4 * i)});
        } else {
          points.push_back({emf.I32(at + 28 + 8 * i), emf.I32(at + 32 + 8 * i)});
        }
      }
      return points;
    }
    default:
      return {};
  }
}

// ---- Whole pictures: the header agrees with the records ----

struct PictureRow {
  const char* name;
  std::function<void(DeviceContext&)> draw;
  // An empty picture still has a header, two opening selections and an end-of-file record, so a
  // minimum of 2 is a lower bound and not an exact count.
  int minimumRecords;  // header and end-of-file included
};
ZOR_PRINT_ROW_NAME(PictureRow)

class EmfPicture : public ::testing::TestWithParam<PictureRow> {};

TEST_P(EmfPicture, HeaderAndRecordsDescribeTheSameFile) {
  // 1600 pixels over 400 millimetres is 4 pixels per millimetre, and 1200 over 300 is 4 as well.
  const EmfReferenceDevice device{1600, 1200, 400, 300};  // 4 pixels per millimetre
  const EmfBytes emf = Write(GetParam().draw, device);
  const std::vector<EmfRecord> records = emf.Records();
  ASSERT_GE(static_cast<int>(records.size()), GetParam().minimumRecords);

  EXPECT_EQ(records.front().type, emr::kHeader);
  EXPECT_EQ(emf.Signature(), kEmfSignature);
  EXPECT_EQ(emf.Version(), kEmfVersion);
  EXPECT_EQ(emf.TotalBytes(), emf.Bytes().size());
  EXPECT_EQ(emf.RecordCount(), records.size());
  // The description is two NUL-terminated strings and a closing NUL: 10 + 1 + 4 + 1 + 1 = 17
  // UTF-16 units.
  EXPECT_EQ(emf.Description(), std::u16string(u"RivoRivIzu\0EMF \0\0", 17));
  EXPECT_EQ(emf.DevicePixelsX(), 1600);
  EXPECT_EQ(emf.DeviceMillimetresY(), 300);

  std::size_t sum = 0;
  std::uint32_t highestHandle = 0;
  for (const EmfRecord& r : records) {
    // Records must be 4-byte aligned, and their sizes must add up to the header's total byte
    // count.
    EXPECT_EQ(r.size % 4, 0u) << "record type " << r.type;
    sum += r.size;
    // These four record types carry their new handle at +8. The header's handle count must be one
    // more than the highest of them, since handle 0 is never given out.
    if (r.type == emr::kCreatePen || r.type == emr::kExtCreatePen || r.type == emr::kCreateBrushIndirect ||
        r.type == emr::kExtCreateFontIndirectW) {
      highestHandle = std::max(highestHandle, emf.U32(r.offset + 8));
    }
  }
  EXPECT_EQ(sum, emf.Bytes().size());
  EXPECT_EQ(emf.HandleCount(), highestHandle + 1);
  const EmfRecord& last = records.back();
  EXPECT_EQ(last.type, emr::kEof);
  // The end-of-file record is 20 bytes, and it repeats its own size in its last field at +16.
  EXPECT_EQ(last.size, 20u);
  EXPECT_EQ(emf.U32(last.offset + 16), 20u);
  EXPECT_EQ(emf.OfType(emr::kEof).size(), 1u);

  for (const EmfRecord& r : records) {
    // Every point a record puts down must lie inside the header's bounds rectangle.
    for (Point p : DrawnPoints(emf, r)) {
      EXPECT_TRUE(p.x >= emf.BoundsLeft() && p.x <= emf.BoundsRight() && p.y >= emf.BoundsTop() &&
                  p.y <= emf.BoundsBottom())
          << "(" << p.x << ", " << p.y << ") of record type " << r.type;
    }
  }
  // The frame is the bounds at the declared 4 pixels per millimetre (0.01 mm units), the last pixel closed.
  if (emf.BoundsRight() >= emf.BoundsLeft()) {
    EXPECT_EQ(emf.FrameLeft(), emf.BoundsLeft() * 25);
    EXPECT_EQ(emf.FrameTop(), emf.BoundsTop() * 25);
    EXPECT_EQ(emf.FrameRight(), (emf.BoundsRight() + 1) * 25);
    EXPECT_EQ(emf.FrameBottom(), (emf.BoundsBottom() + 1) * 25);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, EmfPicture,
    ::testing::Values(
        PictureRow{"NothingDrawn", [](DeviceContext&) {}, 2},
        PictureRow{"TestSheet", [](DeviceContext& dc) { DrawTestSheet(dc); }, 500},
        PictureRow{"FarCoordinates",
                   [](DeviceContext& dc) {
                     SelectPen(dc, 's', 3, kBlack);
                     // The corners at ±kPixelLimit and the line to ±40000 lie outside the 16-bit
                     // range, so the writer must switch to 32-bit records and widen the bounds
                     // accordingly.
                     const Point far[] = {{-kPixelLimit, 5}, {kPixelLimit, -kPixelLimit}, {7, kPixelLimit}};
                     dc.Polygon(far, 3);
                     dc.MoveTo({-40000, 0});
                     dc.LineTo({40000, 1});
                   },
                   6},
        PictureRow{"RotatedCentredText",
                   [](DeviceContext& dc) {
                     // Centred, vertical text checks that the bounds estimate of a rotated text
                     // box still contains the reference point.
                     dc.SetTextAlign(TextAlign::kCentreTop);
                     SelectFont(dc, 'n', 20, 'v', kBlack);
                     dc.TextOut({100, 100}, "Tiefe [m]");
                   },
                   5}),
    test::RowName());

TEST(EmfWriterDc, TheDefaultReferenceIsA96DpiScreenAlikeOnBothAxes) {
  const EmfReferenceDevice device;
  // 96 pixels per inch is 96 per 25.4 mm, which gives pixels · 254 = millimetres · 96 · 10. Both
  // axes must satisfy it.
  EXPECT_EQ(device.widthPixels * 254, device.widthMillimetres * 96 * 10);
  EXPECT_EQ(device.heightPixels * 254, device.heightMillimetres * 96 * 10);
}

// Readers that start with a black brush would fill every shape drawn before the first brush
// selection black: each file selects the platform's defaults itself.
TEST(EmfWriterDc, EveryFileStartsBySelectingTheWhiteBrushAndTheBlackPen) {
  const EmfBytes emf = Write([](DeviceContext& dc) {
    dc.Ellipse(10, 10, 50, 50);  // with the context's brush, never selected
  });
  const std::vector<EmfRecord> r = emf.Records();
  // The five records are the header, the two opening selections, the ellipse and the end-of-file
  // record. No brush record is created because the drawing selects none.
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[1].type, emr::kSelectObject);
  EXPECT_EQ(emf.U32(r[1].offset + 8), kEmfStockObject | 0);  // white brush
  EXPECT_EQ(r[2].type, emr::kSelectObject);
  EXPECT_EQ(emf.U32(r[2].offset + 8), kEmfStockObject | 7);  // black pen
  EXPECT_EQ(r[3].type, emr::kEllipse);
  EXPECT_EQ(emf.RecordCount(), 5u);
}

TEST(EmfWriterDc, EmptyPictureHasEmptyBoundsAndFrame) {
  const EmfBytes emf = Write([](DeviceContext&) {});
  // Right and bottom of −1, with left and top at 0, mark bounds that contain nothing.
  EXPECT_EQ(emf.BoundsRight(), -1);
  EXPECT_EQ(emf.BoundsBottom(), -1);
  EXPECT_EQ(emf.FrameRight(), -1);
  // No object is created, so the handle count is only the reserved handle 0.
  EXPECT_EQ(emf.HandleCount(), 1);
}

TEST(EmfWriterDc, BoundsWidenByHalfThePenAndCoverTheTextBox) {
  EmfWriterDc dc("a", "b");
  SelectPen(dc, 's', 6, kBlack);
  dc.MoveTo({100, 50});
  dc.LineTo({200, 50});
  // A width-6 pen adds half its width, 3, on every side. The line from (100,50) to (200,50)
  // therefore gives 97..203 by 47..53.
  EXPECT_EQ(dc.Bounds(), (EmfRect{97, 47, 203, 53}));
  SelectFont(dc, 'n', 20, 'v', kBlack);
  dc.TextOut({300, 400}, "abcde");  // runs upwards: 20 wide, about 60 high above the anchor
  // Escapement 900 turns the text upwards from the anchor. Its box then extends right by the font
  // height, 20, and up from the anchor at y = 400.
  EXPECT_EQ(dc.Bounds().right, 320);
  EXPECT_LE(dc.Bounds().top, 400 - 50);
  EXPECT_EQ(dc.Bounds().bottom, 400);
}

// ---- Objects ----

TEST(EmfWriterDc, ObjectsAreCreatedSelectedAndTheReplacedOneDeleted) {
  // A new object is created and selected before the one it replaces is deleted, so the context
  // never holds a deleted handle. The next creation takes the lowest free handle: after 1, 2 and 3
  // are all freed, the dash-dot pen gets 1 again.
  const EmfBytes emf = Write([](DeviceContext& dc) {
    SelectPen(dc, 'd', 3, Rgb(1, 2, 3));   // creates 1
    SelectBrush(dc, 'b', Rgb(0, 0, 200));  // creates 2
    SelectPen(dc, 's', 1, kBlack);         // creates 3, deletes 1
    SelectBlackPen(dc);                    // stock, deletes 3
    SelectHollowBrush(dc);                 // stock, deletes 2
    SelectPen(dc, 'o', 2, kWhite);         // reuses 1
  });
  std::vector<std::pair<std::uint32_t, std::uint32_t>> calls;  // (type, handle) of object records
  for (const EmfRecord& r : emf.Records()) {
    if (r.type == emr::kCreatePen || r.type == emr::kExtCreatePen || r.type == emr::kCreateBrushIndirect ||
        r.type == emr::kSelectObject || r.type == emr::kDeleteObject) {
      calls.emplace_back(r.type, emf.U32(r.offset + 8));
    }
  }
  using P = std::pair<std::uint32_t, std::uint32_t>;
  const std::uint32_t stock = kEmfStockObject;
  EXPECT_EQ(calls, (std::vector<P>{{emr::kSelectObject, stock | 0},  // white brush, as every file starts
                                   {emr::kSelectObject, stock | 7},  // black pen
                                   {emr::kExtCreatePen, 1},
                                   {emr::kSelectObject, 1},
                                   {emr::kCreateBrushIndirect, 2},
                                   {emr::kSelectObject, 2},
                                   {emr::kCreatePen, 3},
                                   {emr::kSelectObject, 3},
                                   {emr::kDeleteObject, 1},
                                   {emr::kSelectObject, stock | 7},  // black pen
                                   {emr::kDeleteObject, 3},
                                   {emr::kSelectObject, stock | 5},  // null brush
                                   {emr::kDeleteObject, 2},
                                   {emr::kExtCreatePen, 1},
                                   {emr::kSelectObject, 1}}));
  // Handles 1 to 3 were in use at once, so the count is 3 + 1.
  EXPECT_EQ(emf.HandleCount(), 4);

  // Pens wider than a pixel are geometric, as the platform makes them, so that importers draw
  // them at their width; a thin pen is the plain pen record.
  const EmfRecord wide = emf.OfType(emr::kExtCreatePen)[0];
  // The 52-byte ExtCreatePen record holds bitmap offsets at +12, the style at +28, the width at
  // +32, the brush style at +36 and the colour at +40.
  EXPECT_EQ(wide.size, 52u);
  EXPECT_EQ(emf.U32(wide.offset + 12), 0u);                     // no pattern bitmap
  EXPECT_EQ(emf.U32(wide.offset + 28), kEmfGeometricPen | 1u);  // dash
  EXPECT_EQ(emf.I32(wide.offset + 32), 3);
  EXPECT_EQ(emf.U32(wide.offset + 36), 0u);  // solid
  EXPECT_EQ(emf.U32(wide.offset + 40), Rgb(1, 2, 3));
  EXPECT_EQ(emf.U32(emf.OfType(emr::kExtCreatePen)[1].offset + 28), kEmfGeometricPen | 3u);  // dash-dot
  const EmfRecord thin = emf.OfType(emr::kCreatePen)[0];
  // The 28-byte CreatePen record holds the style at +12, the width at +16 and the colour at +24.
  EXPECT_EQ(thin.size, 28u);
  EXPECT_EQ(emf.U32(thin.offset + 12), 0u);  // solid
  EXPECT_EQ(emf.I32(thin.offset + 16), 1);
  EXPECT_EQ(emf.U32(thin.offset + 24), kBlack);

  const EmfRecord brush = emf.OfType(emr::kCreateBrushIndirect)[0];
  // The 24-byte brush record holds the style at +12, the colour at +16 and the hatch at +20.
  EXPECT_EQ(brush.size, 24u);
  EXPECT_EQ(emf.U32(brush.offset + 12), 2u);  // hatched
  EXPECT_EQ(emf.U32(brush.offset + 16), Rgb(0, 0, 200));
  EXPECT_EQ(emf.U32(brush.offset + 20), 3u);  // backward diagonal
}

TEST(EmfWriterDc, HatchesAndSolidBrushesByTheirCodes) {
  const char letters[] = {'h', 'v', 'f', 'b', 'c', 'd', 'n'};
  const EmfBytes emf = Write([&](DeviceContext& dc) {
    // Every selection creates its own brush, even with the same colour each time, so seven letters
    // give seven records.
    for (char c : letters) SelectBrush(dc, c, Rgb(9, 9, 9));
  });
  const std::vector<EmfRecord> brushes = emf.OfType(emr::kCreateBrushIndirect);
  ASSERT_EQ(brushes.size(), 7u);
  // The letters h, v, f, b, c and d map, in that order, to hatch codes 0 to 5 with brush style 2.
  // 'n' gives style 0.
  for (std::uint32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(emf.U32(brushes[i].offset + 12), 2u) << letters[i];
    EXPECT_EQ(emf.U32(brushes[i].offset + 20), i) << letters[i];
  }
  EXPECT_EQ(emf.U32(brushes[6].offset + 12), 0u);  // solid
}

TEST(EmfWriterDc, FontRecordCarriesHeightEscapementWeightItalicAndFace) {
  const EmfBytes emf = Write([](DeviceContext& dc) {
    dc.SetFont(Font{22, 600, true, 900, "Verdano", false});
    // Selecting the stock system font writes a select of stock object 13 and no creation record.
    // Only the first font yields an ExtCreateFontIndirectW.
    dc.SetFont(kStockSystemFont);
  });
  const std::vector<EmfRecord> fonts = emf.OfType(emr::kExtCreateFontIndirectW);
  ASSERT_EQ(fonts.size(), 1u);
  const std::size_t at = fonts[0].offset;
  // The 332-byte font record holds the height at +12, escapement at +20, orientation at +24,
  // weight at +28, the italic byte at +32 and the UTF-16 face name from +40.
  EXPECT_EQ(fonts[0].size, 332u);
  EXPECT_EQ(emf.I32(at + 12), 22);
  EXPECT_EQ(emf.I32(at + 20), 900);  // escapement
  EXPECT_EQ(emf.I32(at + 24), 900);  // orientation
  EXPECT_EQ(emf.I32(at + 28), 600);
  EXPECT_EQ(emf.Bytes()[at + 32], 1);  // italic
  EXPECT_EQ(emf.Utf16(at + 40, 8), std::u16string(u"Verdano\0", 8));
  const std::vector<EmfRecord> selects = emf.OfType(emr::kSelectObject);
  // Besides the two opening selections, there is one select for the created font and one for the
  // stock font.
  ASSERT_EQ(selects.size(), 2u + kOpeningSelects);
  EXPECT_EQ(emf.U32(selects.back().offset + 8), kEmfStockObject | 13);  // the system font
}

// ---- State and drawing ----

TEST(EmfWriterDc, StateCallsBecomeTheirRecords) {
  // Each state call becomes one 12-byte record with its value at +8. The values are 9, 13 and 6
  // for mask-pen, copy-pen and not; 1 and 2 for transparent and opaque; and 6 and 0 for centre-top
  // and left-top alignment.
  const EmfBytes emf = Write([](DeviceContext& dc) {
    dc.SetRasterOp(RasterOp::kMaskPen);
    dc.SetRasterOp(RasterOp::kCopyPen);
    dc.SetRasterOp(RasterOp::kNot);
    dc.SetBackgroundMode(BackgroundMode::kTransparent);
    dc.SetBackgroundMode(BackgroundMode::kOpaque);
    dc.SetBackgroundColour(Rgb(0, 255, 255));
    dc.SetTextColour(Rgb(255, 0, 255));
    dc.SetTextAlign(TextAlign::kCentreTop);
    dc.SetTextAlign(TextAlign::kLeftTop);
  });
  std::vector<std::pair<std::uint32_t, std::uint32_t>> calls;
  for (const EmfRecord& r : emf.Records()) {
    if (r.type != emr::kHeader && r.type != emr::kEof) {
      EXPECT_EQ(r.size, 12u);
      calls.emplace_back(r.type, emf.U32(r.offset + 8));
    }
  }
  using P = std::pair<std::uint32_t, std::uint32_t>;
  EXPECT_EQ(calls, (std::vector<P>{{emr::kSelectObject, kEmfStockObject | 0},
                                   {emr::kSelectObject, kEmfStockObject | 7},
                                   {emr::kSetRop2, 9},
                                   {emr::kSetRop2, 13},
                                   {emr::kSetRop2, 6},
                                   {emr::kSetBkMode, 1},
                                   {emr::kSetBkMode, 2},
                                   {emr::kSetBkColor, Rgb(0, 255, 255)},
                                   {emr::kSetTextColor, Rgb(255, 0, 255)},
                                   {emr::kSetTextAlign, 6},
                                   {emr::kSetTextAlign, 0}}));
}

TEST(EmfWriterDc, ShapesLinesAndText) {
  const EmfBytes emf = Write([](DeviceContext& dc) {
    dc.MoveTo({1, 2});
    dc.LineTo({3, -4});
    dc.Ellipse(10, 20, 30, 40);
    dc.Rectangle(-5, -6, 7, 8);
    dc.TextOut({50, 60}, "Größe");
    dc.TextOut({50, 60}, "");  // nothing to write
    const Point one[] = {{1, 1}};
    dc.Polyline(one, 1);  // too short to draw
  });
  // An empty text and a one-point polyline write nothing. The seven calls therefore leave five
  // drawing records: move, line, ellipse, rectangle and text.
  const std::vector<EmfRecord> r = DrawingRecords(emf);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].type, emr::kMoveToEx);
  EXPECT_EQ(r[0].size, 16u);
  EXPECT_EQ(emf.I32(r[1].offset + 12), -4);
  EXPECT_EQ(r[2].type, emr::kEllipse);
  EXPECT_EQ(r[2].size, 24u);
  EXPECT_EQ(emf.I32(r[2].offset + 20), 40);
  EXPECT_EQ(r[3].type, emr::kRectangle);
  EXPECT_EQ(emf.I32(r[3].offset + 8), -5);

  const EmfRecord text = r[4];
  ASSERT_EQ(text.type, emr::kExtTextOutW);
  EXPECT_EQ(emf.U32(text.offset + 24), 1u);  // compatible graphics mode
  EXPECT_EQ(emf.I32(text.offset + 36), 50);
  EXPECT_EQ(emf.I32(text.offset + 40), 60);
  EXPECT_EQ(emf.U32(text.offset + 44), 5u);  // characters
  const std::uint32_t offString = emf.U32(text.offset + 48);
  // The string starts at 76, right after the fixed part of the text record. "Größe" is 5 UTF-16
  // units, or 10 bytes, padded to 12, so the record size is 88.
  EXPECT_EQ(offString, 76u);
  EXPECT_EQ(emf.Utf16(text.offset + offString, 5), u"Größe");
  EXPECT_EQ(text.size, 76u + 12u);  // ten bytes of text padded to twelve
}

// Painted straight into the writer, a text's halo is its region filled once, without an outline,
// just before its text; the halo's copies and a halo whose text never comes leave no record, and
// the pen, brush and raster operation selected before stay selected.
TEST(EmfWriterDc, AHaloIsItsRegionFilledJustBeforeItsText) {
  const std::vector<Point> region{{8, 8}, {60, 8}, {60, 30}, {8, 30}};
  // Everything drawn between BeginTextHalo and EndTextHalo leaves no record, including the four
  // offset copies and the rectangle. In the output, a single polygon holding the region's four
  // points comes immediately before the one text record.
  const EmfBytes emf = Write([&region](DeviceContext& dc) {
    SelectPen(dc, 's', 2, Rgb(0, 0, 255));
    SelectBrush(dc, 'n', Rgb(255, 150, 50));
    dc.SetRasterOp(RasterOp::kMaskPen);
    dc.BeginTextHalo({region, kWhite, {10, 10}, "1.5"});
    for (const int dx : {-2, -1, 1, 2}) dc.TextOut({10 + dx, 10}, "1.5");
    dc.Rectangle(0, 0, 5, 5);
    dc.EndTextHalo();
    dc.BeginTextHalo({region, kWhite, {10, 40}, "never drawn"});
    dc.EndTextHalo();
    dc.TextOut({10, 10}, "1.5");
    dc.Rectangle(0, 0, 5, 5);
  });
  std::vector<std::uint32_t> drawn;
  for (const EmfRecord& r : DrawingRecords(emf)) {
    if (r.type == emr::kPolygon16 || r.type == emr::kExtTextOutW || r.type == emr::kRectangle)
      drawn.push_back(r.type);
  }
  EXPECT_EQ(drawn, (std::vector<std::uint32_t>{emr::kPolygon16, emr::kExtTextOutW, emr::kRectangle}));
  const std::vector<EmfRecord> polygons = emf.OfType(emr::kPolygon16);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(DrawnPoints(emf, polygons[0]), region);

  // The pen, the brush's colour and the raster operation at the polygon and at the rectangle after
  // the text.
  std::uint32_t pen = 0;
  std::uint32_t brush = 0;
  std::uint32_t rop = 0;
  std::map<std::uint32_t, std::uint32_t> brushColours;
  std::map<std::uint32_t, bool> pens;
  std::vector<std::array<std::uint32_t, 3>> atShapes;
  for (const EmfRecord& r : emf.Records()) {
    if (r.type == emr::kCreateBrushIndirect) brushColours[emf.U32(r.offset + 8)] = emf.U32(r.offset + 16);
    if (r.type == emr::kExtCreatePen || r.type == emr::kCreatePen) pens[emf.U32(r.offset + 8)] = true;
    if (r.type == emr::kSetRop2) rop = emf.U32(r.offset + 8);
    if (r.type == emr::kDeleteObject) {
      brushColours.erase(emf.U32(r.offset + 8));
      pens.erase(emf.U32(r.offset + 8));
    }
    if (r.type == emr::kSelectObject) {
      const std::uint32_t handle = emf.U32(r.offset + 8);
      if (handle == (kEmfStockObject | 8) || pens.count(handle) != 0) pen = handle;
      if (brushColours.count(handle) != 0) brush = handle;
    }
    if (r.type == emr::kPolygon16 || r.type == emr::kRectangle)
      atShapes.push_back({pen, brushColours[brush], rop});
  }
  ASSERT_EQ(atShapes.size(), 2u);
  // The halo polygon is filled with the white brush under the null pen and copy-pen. The rectangle
  // afterwards is drawn with the blue pen, the orange brush and mask-pen again, so the writer
  // restores the earlier selections.
  EXPECT_EQ(atShapes[0][0], kEmfStockObject | 8);  // the null pen
  EXPECT_EQ(atShapes[0][1], kWhite);
  EXPECT_EQ(atShapes[0][2], kEmfRopCopyPen);
  EXPECT_NE(atShapes[1][0], kEmfStockObject | 8);
  EXPECT_EQ(atShapes[1][1], Rgb(255, 150, 50));
  EXPECT_EQ(atShapes[1][2], kEmfRopMaskPen);
}

// ---- 16-bit records where the coordinates fit ----

struct PolyRow {
  const char* name;
  Point extreme;
  bool small;
};
ZOR_PRINT_ROW_NAME(PolyRow)

class EmfPolyWidth : public ::testing::TestWithParam<PolyRow> {};

// A 16-bit record is used only when every coordinate lies within −32768..32767. The record size is
// 28 + 4n instead of 28 + 8n, so three points give 40 or 52 bytes.
TEST_P(EmfPolyWidth, SixteenBitRecordsOnlyWhereEveryCoordinateFits) {
  const PolyRow& row = GetParam();
  const Point points[] = {{0, 0}, row.extreme, {5, 5}};
  const EmfBytes emf = Write([&](DeviceContext& dc) {
    dc.Polyline(points, 3);
    dc.Polygon(points, 3);
  });
  const std::vector<EmfRecord> r = DrawingRecords(emf);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].type, row.small ? emr::kPolyline16 : emr::kPolyline);
  EXPECT_EQ(r[1].type, row.small ? emr::kPolygon16 : emr::kPolygon);
  EXPECT_EQ(r[0].size, row.small ? 28u + 12u : 28u + 24u);
  EXPECT_EQ(emf.U32(r[0].offset + 24), 3u);
  for (const EmfRecord& rec : {r[0], r[1]}) {
    EXPECT_EQ(DrawnPoints(emf, rec), (std::vector<Point>(points, points + 3)));
    // The record's own bounds.
    EXPECT_EQ(emf.I32(rec.offset + 8), std::min(0, row.extreme.x));
    EXPECT_EQ(emf.I32(rec.offset + 20), std::max(5, row.extreme.y));
  }
}

// The rows sit on and just beyond each end of the 16-bit range. The last row puts y at 40000.
INSTANTIATE_TEST_SUITE_P(Limits, EmfPolyWidth,
                         ::testing::Values(PolyRow{"MaximumX", {32767, 1}, true},
                                           PolyRow{"MinimumY", {1, -32768}, true},
                                           PolyRow{"BeyondMaximumX", {32768, 1}, false},
                                           PolyRow{"BelowMinimumY", {1, -32769}, false},
                                           PolyRow{"BeyondMaximumY", {0, 40000}, false}),
                         test::RowName());

TEST(EmfWriterDc, FinishIsFinal) {
  EmfWriterDc dc("a", "b");
  dc.Rectangle(0, 0, 10, 10);
  const std::vector<std::uint8_t> first = dc.Finish();
  dc.Rectangle(0, 0, 100, 100);
  SelectPen(dc, 's', 2, kBlack);
  // Once Finish has run, the returned bytes no longer change, whatever is drawn afterwards.
  EXPECT_EQ(dc.Finish(), first);
  EXPECT_EQ(dc.State().pen.width, 2);  // the state still follows the calls
}

}  // namespace
}  // namespace zor::gfx
