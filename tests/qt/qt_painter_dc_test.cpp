// Pixels drawn by the Qt device context: raster operations, hatches, text placement, line ends,
// and a recorded picture replayed pixel for pixel.
#include "qt/qt_painter_dc.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "graphics/drawing_styles.h"
#include "graphics/recording_dc.h"
#include "graphics/test_sheet.h"
#include "qt/qt_plot_widget.h"
#include "support/test_environment.h"

namespace zor::qt {
namespace {

using gfx::BackgroundMode;
using gfx::DeviceContext;
using gfx::RasterOp;
using gfx::Rgb;

// White is the default because InkBox treats every white pixel as untouched.
QImage Blank(int width, int height, QColor fill = Qt::white) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// The painter and context live only for this call; the painter ends when destroyed, so the image
// is complete on return.
void Paint(QImage& image, const std::function<void(DeviceContext&)>& draw) {
  QPainter painter(&image);
  QtPainterDc dc(painter);
  draw(dc);
}

// Drops the alpha byte, which RGB32 sets to 0xff, so pixels compare with Colour's values, which
// are masked the same way.
QRgb Pixel(const QImage& image, int x, int y) {
  return image.pixel(x, y) & 0xffffff;
}
QRgb Colour(int r, int g, int b) {
  return qRgb(r, g, b) & 0xffffff;
}
bool IsBlack(const QImage& image, int x, int y) {
  return Pixel(image, x, y) == 0;
}

void NoPen(DeviceContext& dc) {
  // A null pen lets Rectangle fill without drawing an outline.
  dc.SetPen(gfx::Pen{gfx::PenStyle::kNull, 0, gfx::kBlack, false});
}

// Fills the whole image with a solid colour through the context.
void Layer(DeviceContext& dc, int size, gfx::Colour colour) {
  // With no outline, the fill alone covers 0..size, and the right and bottom edges lie outside the
  // image.
  NoPen(dc);
  gfx::SelectBrush(dc, 'n', colour);
  dc.Rectangle(0, 0, size, size);
}

// The box of every pixel that differs from white; false when there is none.
bool InkBox(const QImage& image, QRect& box) {
  // The bounds start inverted. If no pixel differs from white, right stays -1, the function
  // returns false, and box is not meaningful.
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Pixel(image, x, y) == 0xffffff) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  box = QRect(QPoint(left, top), QPoint(right, bottom));
  return right >= 0;
}

bool FullRowBlack(const QImage& image, int y) {
  for (int x = 0; x < image.width(); ++x) {
    if (!IsBlack(image, x, y)) return false;
  }
  return true;
}

bool FullColumnBlack(const QImage& image, int x) {
  for (int y = 0; y < image.height(); ++y) {
    if (!IsBlack(image, x, y)) return false;
  }
  return true;
}

// How the black pixels of a hatch continue: along rows, columns, "\" or "/".
struct HatchShape {
  bool fullRow = false, fullColumn = false, falling = false, rising = false;
};

HatchShape ShapeOf(const QImage& image) {
  HatchShape shape;
  // Set if any row is entirely black; the next line does the same for columns.
  for (int i = 0; i < image.height(); ++i) shape.fullRow = shape.fullRow || FullRowBlack(image, i);
  for (int i = 0; i < image.width(); ++i) shape.fullColumn = shape.fullColumn || FullColumnBlack(image, i);
  // A black pixel whose lower-right neighbour is black but whose right neighbour is not marks "\".
  // One with the upper-right neighbour black marks "/". The right-neighbour test keeps horizontal
  // lines out. Rows run from 1 to height-2 so y-1 and y+1 stay inside the image.
  for (int y = 1; y + 1 < image.height(); ++y) {
    for (int x = 0; x + 1 < image.width(); ++x) {
      if (!IsBlack(image, x, y)) continue;
      if (IsBlack(image, x + 1, y + 1) && !IsBlack(image, x + 1, y)) shape.falling = true;
      if (IsBlack(image, x + 1, y - 1) && !IsBlack(image, x + 1, y)) shape.rising = true;
    }
  }
  return shape;
}

// 48 is a multiple of 8: the tests below expect exactly one pixel in eight to be black, 288 of
// 2304.
void HatchSquare(DeviceContext& dc, char letter) {
  NoPen(dc);
  gfx::SelectBrush(dc, letter, gfx::kBlack);
  dc.Rectangle(0, 0, 48, 48);
}

// draw paints onto a white image of the given size; check then inspects the result.
struct PixelCase {
  std::string name;
  int width, height;
  std::function<void(DeviceContext&)> draw;
  std::function<void(const QImage&)> check;
};

const PixelCase kPixelCases[] = {
    {"mask_pen_water_gives_the_and_of_water_and_layer", 40, 40,
     [](DeviceContext& dc) {
       // Water is drawn with ANDing over a layer of (210, 230, 255).
       Layer(dc, 40, Rgb(210, 230, 255));
       gfx::SelectPen(dc, 's', 1, Rgb(0, 0, 255));
       gfx::SelectBrush(dc, 'n', Rgb(190, 255, 255));
       dc.SetRasterOp(RasterOp::kMaskPen);
       dc.Rectangle(10, 10, 30, 30);
     },
     [](const QImage& image) {
       // 190 & 210 = 146, and the other channels are unchanged by 255, so the overlap is (146,
       // 230, 255).
       EXPECT_EQ(Pixel(image, 20, 20), Colour(190 & 210, 230, 255));  // AND, not a blend
       EXPECT_EQ(Pixel(image, 5, 5), Colour(210, 230, 255));
       // Blue (0, 0, 255) ANDed with the layer stays (0, 0, 255) on the rectangle's left edge.
       EXPECT_EQ(Pixel(image, 10, 20), Colour(0, 0, 255));  // the pen ANDs as well
     }},
    {"hatched_member_under_mask_pen_keeps_the_layer_between_black_lines", 48, 48,
     [](DeviceContext& dc) {
       Layer(dc, 48, Rgb(255, 150, 50));
       dc.SetRasterOp(RasterOp::kMaskPen);
       dc.SetBackgroundMode(BackgroundMode::kOpaque);
       dc.SetBackgroundColour(Rgb(0, 255, 255));
       // Black hatch lines AND to black. The cyan gaps AND with (255, 150, 50) to (0, 150, 50), so
       // only these two colours may appear.
       HatchSquare(dc, 'b');
     },
     [](const QImage& image) {
       int black = 0, tinted = 0;
       for (int y = 0; y < 48; ++y) {
         for (int x = 0; x < 48; ++x) {
           const QRgb c = Pixel(image, x, y);
           ASSERT_TRUE(c == 0 || c == Colour(0, 150, 50)) << x << "," << y << " " << std::hex << c;
           (c == 0 ? black : tinted)++;
         }
       }
       EXPECT_EQ(black, 48 * 48 / 8);
       EXPECT_TRUE(ShapeOf(image).rising);
     }},
    {"transparent_hatch_under_mask_pen_leaves_the_gaps_alone", 48, 48,
     [](DeviceContext& dc) {
       Layer(dc, 48, Rgb(255, 150, 50));
       dc.SetRasterOp(RasterOp::kMaskPen);
       dc.SetBackgroundMode(BackgroundMode::kTransparent);
       // With a transparent background the gaps are not drawn, so they keep the layer colour even
       // under the mask pen.
       HatchSquare(dc, 'h');
     },
     [](const QImage& image) {
       int black = 0;
       for (int y = 0; y < 48; ++y) {
         for (int x = 0; x < 48; ++x) {
           const QRgb c = Pixel(image, x, y);
           ASSERT_TRUE(c == 0 || c == Colour(255, 150, 50)) << x << "," << y;
           black += c == 0;
         }
       }
       EXPECT_EQ(black, 48 * 48 / 8);
       EXPECT_TRUE(ShapeOf(image).fullRow);
     }},
    {"opaque_hatch_gaps_take_the_background_colour", 48, 48,
     [](DeviceContext& dc) {
       Layer(dc, 48, Rgb(0, 200, 0));
       dc.SetBackgroundMode(BackgroundMode::kOpaque);
       dc.SetBackgroundColour(Rgb(255, 255, 0));
       // Without the mask pen, an opaque background paints the gaps in plain yellow.
       HatchSquare(dc, 'c');
     },
     [](const QImage& image) {
       for (int y = 0; y < 48; ++y) {
         for (int x = 0; x < 48; ++x) {
           const QRgb c = Pixel(image, x, y);
           ASSERT_TRUE(c == 0 || c == Colour(255, 255, 0)) << x << "," << y;
         }
       }
     }},
    {"transparent_hatch_gaps_keep_what_was_below", 48, 48,
     [](DeviceContext& dc) {
       Layer(dc, 48, Rgb(0, 200, 0));
       dc.SetBackgroundMode(BackgroundMode::kTransparent);
       // Transparent gaps leave the green layer showing.
       HatchSquare(dc, 'v');
     },
     [](const QImage& image) {
       for (int y = 0; y < 48; ++y) {
         for (int x = 0; x < 48; ++x) {
           const QRgb c = Pixel(image, x, y);
           ASSERT_TRUE(c == 0 || c == Colour(0, 200, 0)) << x << "," << y;
         }
       }
     }},
    {"hatch_h_horizontal", 48, 48, [](DeviceContext& dc) { HatchSquare(dc, 'h'); },
     [](const QImage& image) {
       const HatchShape s = ShapeOf(image);
       // Horizontal lines fill whole rows but form neither diagonal nor full column.
       EXPECT_TRUE(s.fullRow && !s.fullColumn && !s.falling && !s.rising);
     }},
    {"hatch_v_vertical", 48, 48, [](DeviceContext& dc) { HatchSquare(dc, 'v'); },
     [](const QImage& image) {
       const HatchShape s = ShapeOf(image);
       EXPECT_TRUE(!s.fullRow && s.fullColumn && !s.falling && !s.rising);
     }},
    {"hatch_f_top_left_to_bottom_right", 48, 48, [](DeviceContext& dc) { HatchSquare(dc, 'f'); },
     [](const QImage& image) {
       const HatchShape s = ShapeOf(image);
       EXPECT_TRUE(!s.fullRow && !s.fullColumn && s.falling && !s.rising);
     }},
    {"hatch_b_bottom_left_to_top_right", 48, 48, [](DeviceContext& dc) { HatchSquare(dc, 'b'); },
     [](const QImage& image) {
       const HatchShape s = ShapeOf(image);
       EXPECT_TRUE(!s.fullRow && !s.fullColumn && !s.falling && s.rising);
     }},
    {"hatch_c_cross", 48, 48, [](DeviceContext& dc) { HatchSquare(dc, 'c'); },
     [](const QImage& image) {
       const HatchShape s = ShapeOf(image);
       // Only the full lines are checked, because crossings can satisfy the diagonal tests.
       EXPECT_TRUE(s.fullRow && s.fullColumn);
     }},
    {"hatch_d_diagonal_cross", 48, 48, [](DeviceContext& dc) { HatchSquare(dc, 'd'); },
     [](const QImage& image) {
       const HatchShape s = ShapeOf(image);
       // Diagonal crossings show both slopes but never a full row or column.
       EXPECT_TRUE(!s.fullRow && !s.fullColumn && s.falling && s.rising);
     }},
    {"invert_twice_gives_the_original", 60, 60,
     [](DeviceContext& dc) {
       Layer(dc, 60, Rgb(255, 150, 50));
       gfx::SelectBrush(dc, 'n', Rgb(0, 0, 255));
       dc.Ellipse(5, 5, 40, 40);
       // Under kNot the pen colour does not matter: every drawn pixel is inverted, so drawing the
       // same figure twice restores it.
       dc.SetRasterOp(RasterOp::kNot);
       gfx::SelectPen(dc, 's', 1, gfx::kBlack);
       const gfx::Point rubber[] = {{2, 2}, {50, 2}, {50, 50}, {2, 50}, {2, 2}};
       // Each pass draws the rubber band at width 1 and the line at width 3, then resets to width
       // 1. This keeps the two passes identical so every pixel is inverted an even number of
       // times.
       for (int pass = 0; pass < 2; ++pass) {
         dc.Polyline(rubber, 5);
         gfx::SelectPen(dc, 's', 3, gfx::kBlack);
         dc.MoveTo({0, 30});
         dc.LineTo({59, 10});
         gfx::SelectPen(dc, 's', 1, gfx::kBlack);
       }
       // Once more, for a pixel that must come out inverted.
       dc.MoveTo({55, 0});
       dc.LineTo({55, 59});
     },
     [](const QImage& image) {
       QImage original = Blank(60, 60);
       Paint(original, [](DeviceContext& dc) {
         Layer(dc, 60, Rgb(255, 150, 50));
         gfx::SelectBrush(dc, 'n', Rgb(0, 0, 255));
         dc.Ellipse(5, 5, 40, 40);
       });
       // Inverting the layer (255, 150, 50) gives (0, 105, 205) on the column drawn only once.
       EXPECT_EQ(Pixel(image, 55, 20), Colour(0, 105, 205));
       for (int y = 0; y < 60; ++y) {
         // Only columns before 55 are compared; column 55 holds the single inverting line.
         for (int x = 0; x < 55; ++x) ASSERT_EQ(Pixel(image, x, y), Pixel(original, x, y)) << x << "," << y;
       }
     }},
    {"line_leaves_out_its_end_pixel", 30, 30,
     [](DeviceContext& dc) {
       dc.MoveTo({10, 10});
       dc.LineTo({20, 10});
     },
     [](const QImage& image) {
       EXPECT_TRUE(IsBlack(image, 10, 10));
       EXPECT_TRUE(IsBlack(image, 19, 10));
       // The end point itself is left out: drawing from x 10 to 20 colours 10 to 19.
       EXPECT_FALSE(IsBlack(image, 20, 10));
     }},
    {"rectangle_leaves_out_its_right_and_bottom_edge", 30, 30,
     [](DeviceContext& dc) {
       gfx::SelectHollowBrush(dc);
       dc.Rectangle(10, 10, 20, 20);
     },
     [](const QImage& image) {
       QRect box;
       ASSERT_TRUE(InkBox(image, box));
       // The outline from 10 to 20 covers pixels 10 through 19 on both axes.
       EXPECT_EQ(box, QRect(QPoint(10, 10), QPoint(19, 19)));
     }},
    {"wide_dashed_pen_is_dashed", 100, 20,
     [](DeviceContext& dc) {
       gfx::SelectPen(dc, 'd', 3, Rgb(255, 0, 0));
       dc.MoveTo({0, 10});
       dc.LineTo({99, 10});
     },
     [](const QImage& image) {
       int red = 0, white = 0;
       // x stops at 98 because the line's end pixel at 99 is left out.
       for (int x = 0; x < 99; ++x) (Pixel(image, x, 10) == Colour(255, 0, 0) ? red : white)++;
       EXPECT_GT(red, 50);
       EXPECT_GT(white, 10);
     }},
    {"centre_top_text_is_centred_on_its_anchor_and_starts_below_it", 200, 80,
     [](DeviceContext& dc) {
       dc.SetBackgroundMode(BackgroundMode::kTransparent);
       dc.SetTextAlign(gfx::TextAlign::kCentreTop);
       gfx::SelectFont(dc, 'n', 20, 'h', gfx::kBlack);
       dc.TextOut({100, 30}, "Mitte");
     },
     [](const QImage& image) {
       QRect box;
       ASSERT_TRUE(InkBox(image, box));
       EXPECT_GE(box.top(), 30);
       EXPECT_LE(box.top(), 30 + 8);
       EXPECT_LE(box.bottom(), 30 + 20);
       // The ink may start up to 8 pixels below the anchor and must end within the 20-pixel cell.
       // Its horizontal centre must lie within 2 of x = 100.
       EXPECT_NEAR((box.left() + box.right()) / 2.0, 100.0, 2.0);
     }},
    {"left_top_text_starts_right_of_and_below_its_anchor", 200, 80,
     [](DeviceContext& dc) {
       dc.SetBackgroundMode(BackgroundMode::kTransparent);
       gfx::SelectFont(dc, 'n', 20, 'h', gfx::kBlack);
       // No alignment is set, so this checks the default: the text starts at the anchor's right
       // and below it.
       dc.TextOut({100, 30}, "Links");
     },
     [](const QImage& image) {
       QRect box;
       ASSERT_TRUE(InkBox(image, box));
       EXPECT_GE(box.left(), 100);
       EXPECT_LE(box.left(), 104);
       EXPECT_GE(box.top(), 30);
       EXPECT_LE(box.top(), 38);
     }},
    {"vertical_text_runs_upwards_from_its_anchor", 80, 200,
     [](DeviceContext& dc) {
       dc.SetBackgroundMode(BackgroundMode::kTransparent);
       gfx::SelectFont(dc, 'n', 20, 'v', gfx::kBlack);
       dc.TextOut({30, 150}, "Hoch");
     },
     [](const QImage& image) {
       QRect box;
       ASSERT_TRUE(InkBox(image, box));
       EXPECT_LE(box.bottom(), 150);
       EXPECT_GE(box.bottom(), 146);
       EXPECT_GE(box.left(), 30);
       EXPECT_LE(box.right(), 30 + 20);
       // Upward text is more than twice as tall as it is wide, and its ink ends within 4 pixels
       // above the anchor.
       EXPECT_GT(box.height(), 2 * box.width());
     }},
    {"opaque_text_fills_its_cell_with_the_background_colour", 200, 80,
     [](DeviceContext& dc) {
       dc.SetBackgroundColour(Rgb(255, 255, 0));
       gfx::SelectFont(dc, 'n', 20, 'h', gfx::kBlack);
       // No background mode is set, so the default is expected to be opaque, filling the cell from
       // the anchor exactly.
       dc.TextOut({100, 30}, "Zelle");
     },
     [](const QImage& image) {
       QRect box;
       ASSERT_TRUE(InkBox(image, box));
       EXPECT_EQ(box.top(), 30);
       EXPECT_EQ(box.left(), 100);
       EXPECT_LE(box.bottom(), 30 + 19);
       // For a 20-pixel font, the filled cell is expected to end between 17 and 19 pixels below
       // its top.
       EXPECT_GE(box.bottom(), 30 + 17);
       EXPECT_EQ(Pixel(image, 100, 30), Colour(255, 255, 0));
     }},
};

void PrintTo(const PixelCase& c, std::ostream* os) {
  *os << c.name;
}

class QtPainterDcPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(QtPainterDcPixels, Draws) {
  const PixelCase& c = GetParam();
  QImage image = Blank(c.width, c.height);
  Paint(image, c.draw);
  // Saved under the case name for inspection before any checks run.
  image.save(QString::fromStdString(test::PictureDir() + "/qt_dc_" + c.name + ".png"));
  c.check(image);
}

INSTANTIATE_TEST_SUITE_P(Table, QtPainterDcPixels, ::testing::ValuesIn(kPixelCases),
                         [](const auto& info) { return info.param.name; });

TEST(QtPainterDc, FontsAreChosenByCellHeight) {
  for (int cell : {13, 14, 15, 20, 25, 60}) {
    for (int weight : {400, 600}) {
      // For cell 13 the Qt font's line height must lie between 11 and 13. The same bounds apply at
      // both weights.
      const QFont font = QtPainterDc::QtFontFor(gfx::Font{cell, weight, false, 0, "Verdano", false});
      const int height = QFontMetrics(font).height();
      EXPECT_LE(height, cell) << cell;
      EXPECT_GE(height, cell - 2) << cell;
    }
  }
}

// Draws the sheet once directly, then records it and replays the recording. Both images must be
// identical pixel for pixel.
TEST(QtPainterDc, ReplayedRecordingGivesTheSamePixelsAsDrawingDirectly) {
  QImage direct = Blank(gfx::kTestSheetWidth, gfx::kTestSheetHeight);
  Paint(direct, [](DeviceContext& dc) { gfx::DrawTestSheet(dc); });
  // Labels near an area's edge are placed by the widths of their texts: measured as on the image.
  QImage measuring = Blank(1, 1);
  QPainter measuringPainter(&measuring);
  const QtPainterDc reference(measuringPainter);
  gfx::RecordingDc recording;
  // Set before drawing into the recording, so labels are positioned with the painter's text
  // widths.
  recording.MeasureTextWith(&reference);
  gfx::DrawTestSheet(recording);
  QImage replayed = Blank(gfx::kTestSheetWidth, gfx::kTestSheetHeight);
  Paint(replayed, [&](DeviceContext& dc) { recording.Replay(dc); });
  direct.save(QString::fromStdString(test::PictureDir() + "/test_sheet.png"));
  // QImage equality compares every pixel, so any one differing pixel fails.
  EXPECT_TRUE(direct == replayed);
}

// A text block is picked where the window's painter lays it out: the window's overlay, through
// which the pick measures, measures texts as the painter does, not by the nominal estimate.
TEST(QtPainterDc, TheWindowsOverlayMeasuresTextsAsThePainter) {
  QImage image = Blank(1, 1);
  QPainter painter(&image);
  const QtPainterDc dc(painter);
  const OverlayDc overlay;
  bool unlikeTheEstimate = false;
  for (const gfx::Font& font : {gfx::FontOfLetters('f', 40, 'h'), gfx::FontOfLetters('n', 25, 'h'),
                                gfx::FontOfLetters('n', 15, 'h')}) {
    for (const char* text : {"ZOR- Projekt: hang", "bzw. Ausnutzungsgrad =   62 %", "SCHICHTPARAMETER"}) {
      // For three fonts and three texts, the overlay's advance must equal the painter context's.
      EXPECT_EQ(overlay.TextAdvance(font, text), dc.TextAdvance(font, text)) << text;
      unlikeTheEstimate =
          unlikeTheEstimate || overlay.TextAdvance(font, text) != gfx::NominalTextAdvance(font, text);
    }
  }
  // At least one advance must differ from the nominal estimate, otherwise the equality above would
  // not show anything.
  EXPECT_TRUE(unlikeTheEstimate);
}

}  // namespace
}  // namespace zor::qt
