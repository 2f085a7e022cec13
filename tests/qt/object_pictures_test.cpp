// The fixture projects drawn by the plot window's painter into images with the Qt context, in
// every view, for the eye (pictures/fixture_*.png) and for a few pixels that must come out.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "analysis/calculation.h"
#include "graphics/force_polygons.h"
#include "graphics/plot_painter.h"
#include "qt/qt_painter_dc.h"
#include "support/fixture_projects.h"
#include "support/test_environment.h"
#include "support/test_platform.h"

namespace zor::gfx {
namespace {

// Only the view mode and the force-polygon element are set; every other field keeps its default.
PlotContent View(int viewMode, int element = 0) {
  PlotContent content;
  content.viewMode = viewMode;
  content.forcePolygonElement = element;
  return content;
}

// The picture of one view as the window shows it after its command: the force pictures in the
// view fitted to their box, the others in the model rectangle.
QImage Render(ModelArrays& m, ClientSize client, const PlotContent& content, const std::string& file) {
  QImage image(client.width, client.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Every view starts from the model rectangle fitted to the client size.
  ViewRecord view = ModelRectangleView(m.projectSettings, client.width, client.height);
  if (content.viewMode == kViewModeForcePolygon || content.viewMode == kViewModeElementForcePolygon) {
    const ForcePicture picture =
        content.viewMode == kViewModeForcePolygon ? ForcePicture::kMechanism : ForcePicture::kElement;
    // The force views replace that rectangle with one fitted to the chosen polygon. Setting
    // forcePolygonReady changes the model itself, so the flag stays set for later renders of the
    // same model.
    EXPECT_TRUE(FitViewToForcePolygon(m, picture, content.forcePolygonElement, view));
    m.projectSettings.forcePolygonReady = true;
  }
  {
    // The painter lives in its own scope so that it finishes painting before the image is saved
    // and returned.
    QPainter painter(&image);
    qt::QtPainterDc dc(painter);
    PaintPlotWindow(dc, view, ViewOptions{}, content, m);
  }
  // The image is written to the picture folder for the eye and also returned for the pixel checks.
  image.save(QString::fromStdString(test::PictureDir() + "/" + file));
  return image;
}

int CountColour(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Masking with 0xffffff drops the alpha byte, so only red, green and blue are compared.
      if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) ++count;
    }
  }
  return count;
}

// Every pixel is counted even after the first match, because this simply reuses CountColour.
bool HasColour(const QImage& image, QRgb colour) {
  return CountColour(image, colour) > 0;
}

TEST(ObjectPictures, SmallSlopeBeforeAndAfterItsCalculation) {
  // The text anchors follow the window size of the first load: a small window and a large one.
  for (const ClientSize client : {ClientSize{1000, 700}, ClientSize{1900, 1000}}) {
    const std::string size = std::to_string(client.width) + "x" + std::to_string(client.height);
    SCOPED_TRACE(size);
    test::TestPlatform platform;
    test::ScratchFolder folder("pictures");
    const PlotContent geometry = View(kViewModeGeometry);
    auto opened = test::OpenSmallSlopeProject(folder.path(), client);
    ASSERT_NE(opened, nullptr);
    const QImage before = Render(*opened, client, geometry, "fixture_small_slope_opened_" + size + ".png");
    auto calculated = test::CalculatedSmallSlopeProject(folder.path(), client);
    ASSERT_NE(calculated, nullptr);
    const QImage after =
        Render(*calculated, client, geometry, "fixture_small_slope_calculated_" + size + ".png");

    EXPECT_TRUE(HasColour(after, qRgb(255, 150, 50))) << "the top layer's palette colour";
    EXPECT_TRUE(HasColour(after, qRgb(0, 150, 50))) << "the member's cyan ANDed with the top layer";
    EXPECT_FALSE(HasColour(after, qRgb(140, 140, 0))) << "a slope shows no foundation block";
    EXPECT_TRUE(HasColour(after, qRgb(255, 255, 0))) << "layer discs and the scheme's arrow";
    // The calculation has to change the geometry picture.
    EXPECT_NE(before, after);
  }
}

// The fixtures calculated once, in the mechanism's and the force pictures' views.
TEST(ObjectPictures, MechanismAndForcePicturesOfTheCalculatedFixtures) {
  test::TestPlatform platform;
  test::ScratchFolder folder("pictures");
  const ClientSize client{1400, 900};
  struct Fixture {
    const char* name;
    std::unique_ptr<ModelArrays> model;
  };
  // Each fixture gets its own subfolder, so the three projects never share files.
  Fixture fixtures[] = {{"small_slope", test::OpenSmallSlopeProject(folder.path() / "1", client)},
                        {"footing", test::OpenFootingProject(folder.path() / "2", client)},
                        {"two_row_slope", test::OpenTwoRowSlopeProject(folder.path() / "4", client)}};
  for (Fixture& fixture : fixtures) {
    SCOPED_TRACE(fixture.name);
    ASSERT_NE(fixture.model, nullptr);
    ModelArrays& m = *fixture.model;
    // The fixtures are opened uncalculated and are calculated here in memory before any view is
    // drawn.
    ASSERT_TRUE(test::CalculateInMemory(m));
    const std::string prefix = std::string("fixture_") + fixture.name + "_";
    Render(m, client, View(kViewModeGeometry), prefix + "geometry.png");

    PlotContent kinematics = View(kViewModeKinematics);
    const QImage mechanism = Render(m, client, kinematics, prefix + "kinematics.png");
    EXPECT_TRUE(HasColour(mechanism, qRgb(0, 0, 0))) << "the displaced elements";
    EXPECT_TRUE(HasColour(mechanism, qRgb(0, 0, 255))) << "the elements at rest";
    // The olive fill must appear exactly when ZielFlag is not 2, and must be absent when it is 2.
    EXPECT_EQ(HasColour(mechanism, qRgb(140, 140, 0)), m.optimisation.ZielFlag != 2)
        << "the displaced foundation is filled only for the bearing load";
    // The same content is drawn halfway through the animation, where the displaced elements turn
    // dark red.
    kinematics.animationFrame = 0.5;
    const QImage frame = Render(m, client, kinematics, prefix + "kinematics_frame.png");
    EXPECT_TRUE(HasColour(frame, qRgb(150, 0, 0))) << "the displaced elements of a frame in dark red";

    const QImage forces = Render(m, client, View(kViewModeForcePolygon), prefix + "forces.png");
    EXPECT_TRUE(HasColour(forces, qRgb(180, 120, 0))) << "weights";
    // Both the first and the last element are drawn; with 8 elements that means elements 1 and 8.
    const int last = m.meshSizes.elementCount;
    for (int k : {1, last}) {
      const QImage single = Render(m, client, View(kViewModeElementForcePolygon, k),
                                   prefix + "element_" + std::to_string(k) + ".png");
      // Either colour counts as the normal force of a closing edge.
      EXPECT_TRUE(HasColour(single, qRgb(136, 0, 136)) || HasColour(single, qRgb(255, 0, 0)))
          << "the normal force of a closing edge, element " << k;
    }
  }
}

}  // namespace
}  // namespace zor::gfx
