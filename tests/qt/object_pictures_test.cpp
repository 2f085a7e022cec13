// The small slope fixture drawn before and after its calculation into images with the Qt context,
// in the order of the plot window's geometry picture, for the eye (pictures/fixture_*.png) and for
// a few pixels that must come out.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "analysis/calculation.h"
#include "fixture_picture.h"
#include "qt/qt_painter_dc.h"
#include "support/fixture_projects.h"
#include "support/test_environment.h"
#include "support/test_platform.h"

namespace zor::gfx {
namespace {

QImage Render(const ModelArrays& m, ClientSize client, const std::string& file) {
  QImage image(client.width, client.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    qt::QtPainterDc dc(painter);
    ViewRecord view = ModelView(m, client);
    PaintGeometry(dc, view, m, ViewOptions{});
  }
  image.save(QString::fromStdString(test::PictureDir() + "/" + file));
  return image;
}

bool HasColour(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) return true;
    }
  }
  return false;
}

TEST(ObjectPictures, SmallSlopeBeforeAndAfterItsCalculation) {
  // The text anchors follow the window size of the first load: a small window and a large one.
  for (const ClientSize client : {ClientSize{1000, 700}, ClientSize{1900, 1000}}) {
    const std::string size = std::to_string(client.width) + "x" + std::to_string(client.height);
    SCOPED_TRACE(size);
    test::TestPlatform platform;
    test::ScratchFolder folder("pictures");
    auto opened = test::OpenSmallSlopeProject(folder.path(), client);
    ASSERT_NE(opened, nullptr);
    const QImage before = Render(*opened, client, "fixture_small_slope_opened_" + size + ".png");
    auto calculated = test::CalculatedSmallSlopeProject(folder.path(), client);
    ASSERT_NE(calculated, nullptr);
    const QImage after = Render(*calculated, client, "fixture_small_slope_calculated_" + size + ".png");

    EXPECT_TRUE(HasColour(after, qRgb(255, 150, 50))) << "the top layer's palette colour";
    EXPECT_TRUE(HasColour(after, qRgb(0, 150, 50))) << "the member's cyan ANDed with the top layer";
    EXPECT_FALSE(HasColour(after, qRgb(140, 140, 0))) << "a slope shows no foundation block";
    EXPECT_TRUE(HasColour(after, qRgb(255, 255, 0))) << "layer discs and the scheme's arrow";
    EXPECT_NE(before, after);
  }
}

}  // namespace
}  // namespace zor::gfx
