// zor-render: development and batch tool that calculates a project once and paints one view of
// the plot window into a picture file, writing nothing beside the project.
//
//   zor-render [--size WIDTHxHEIGHT] PROJECT VIEW OUT.png|OUT.emf
//
// VIEW: geometry | kinematics[:SCALE] | forces | element:K
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "analysis/calculation.h"
#include "datafile/text_io.h"
#include "graphics/drawing_styles.h"
#include "graphics/force_polygons.h"
#include "graphics/picture.h"
#include "graphics/plot_painter.h"
#include "platform/services.h"
#include "qt/qt_painter_dc.h"
#include "ui/commands/picture_commands.h"
#include "ui/window_start_picture.h"

namespace {

// Status 2 covers both bad arguments and a view the loaded project cannot supply.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadArguments = 2;

constexpr const char* kUsage =
    "usage: zor-render [--size WIDTHxHEIGHT] PROJECT VIEW OUT.png|OUT.emf\n"
    "\n"
    "Loads the project (.zor0 or .zor), calculates it once and paints one view of the plot\n"
    "window, as a freshly started window shows it after opening the project, into OUT. No file\n"
    "is written beside the project. The size is the plot area in pixels (default 1600x1000).\n"
    "\n"
    "VIEW:\n"
    "  geometry           the geometry picture with the results\n"
    "  kinematics[:SCALE] the displaced mechanism, displacements scaled by SCALE (default 1)\n"
    "  forces             the force polygon of the whole mechanism\n"
    "  element:K          the force polygon of element K\n"
    "\n"
    "OUT: a .png picture, or a .emf enhanced metafile as the window's export writes it.\n";

int Usage() {
  std::cerr << kUsage;
  return kExitBadArguments;
}

// Succeeds only when the whole text is consumed: "12" parses, but "12a" and "" fail.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Splits at the first 'x', so "800x600" gives 800 by 600. Each side must lie within 100 to 20000,
// so "50x600" is rejected.
bool ParseSize(std::string_view text, zor::ClientSize& size) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  return ParseNumber(text.substr(0, x), size.width) && ParseNumber(text.substr(x + 1), size.height) &&
         size.width >= 100 && size.height >= 100 && size.width <= 20000 && size.height <= 20000;
}

// What the view argument asks for, in the painter's terms.
bool ParseView(std::string_view text, zor::gfx::PlotContent& content) {
  // "geometry" and "forces" reject any colon. For "kinematics", no colon keeps the default scale.
  // "element" needs a number: "element:7" selects element 7, while a bare "element" leaves an
  // empty value that ParseNumber rejects.
  const auto colon = text.find(':');
  const std::string_view name = text.substr(0, colon);
  const std::string_view value =
      colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
  if (name == "geometry" && colon == std::string_view::npos) {
    content.viewMode = zor::gfx::kViewModeGeometry;
  } else if (name == "kinematics") {
    content.viewMode = zor::gfx::kViewModeKinematics;
    if (colon != std::string_view::npos && !ParseNumber(value, content.kinematicsScale)) return false;
  } else if (name == "forces" && colon == std::string_view::npos) {
    content.viewMode = zor::gfx::kViewModeForcePolygon;
  } else if (name == "element") {
    content.viewMode = zor::gfx::kViewModeElementForcePolygon;
    if (!ParseNumber(value, content.forcePolygonElement)) return false;
  } else {
    return false;
  }
  return true;
}

// The force pictures run their computing pass first and show its box, as their commands do.
bool PrepareForcePicture(zor::ModelArrays& model, const zor::gfx::PlotContent& content,
                         zor::gfx::ViewRecord& view) {
  const zor::gfx::ForcePicture picture = content.viewMode == zor::gfx::kViewModeForcePolygon
                                             ? zor::gfx::ForcePicture::kMechanism
                                             : zor::gfx::ForcePicture::kElement;
  // When the fit fails, the view is left to the caller's error path. The ready flag is set only
  // after a successful fit.
  if (!zor::gfx::FitViewToForcePolygon(model, picture, content.forcePolygonElement, view)) return false;
  model.projectSettings.forcePolygonReady = true;
  return true;
}

std::string LowerExtension(const std::string& path) {
  // Everything from the last dot onward, lowercased: "OUT.PNG" gives ".png", and a name without a
  // dot gives an empty extension that WritePicture rejects as an unknown format.
  const auto dot = path.find_last_of('.');
  std::string extension = dot == std::string::npos ? std::string() : path.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// The one place that knows the output formats: paints into the context of the format the file's
// extension names and writes the file.
int WritePicture(const std::string& out, zor::ClientSize size,
                 const std::function<void(zor::gfx::DeviceContext&)>& paint) {
  const std::string extension = LowerExtension(out);
  if (extension == ".png") {
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      zor::qt::QtPainterDc dc(painter);
      paint(dc);
    }
    // Encoded here and written under the name's own bytes, which a QString could lose.
    QByteArray png;
    QBuffer buffer(&png);
    // Any of the three steps failing (opening the buffer, PNG encoding, or a nonzero
    // WriteFileReplacing status) ends with status 1.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") ||
        zor::WriteFileReplacing(
            out, std::string_view(png.constData(), static_cast<std::size_t>(png.size()))) != 0) {
      std::cerr << "zor-render: cannot write " << out << "\n";
      return kExitFailed;
    }
    return kExitDone;
  }
  if (extension == ".emf") {
    // As the picture command exports it: the black 2-pixel pen first, the metafile flag set.
    zor::gfx::Picture picture;
    // The picture area is the requested plot size, so the metafile has the same extent as the PNG
    // would.
    picture.area = {0, 0, size.width, size.height};
    zor::gfx::SelectPen(picture.drawing, 's', 2, zor::gfx::kBlack);
    paint(picture.drawing);
    if (zor::WriteFileReplacing(out, zor::gfx::PictureMetafile(picture, zor::ui::kMetafileApplication,
                                                               zor::ui::kMetafilePictureName)) != 0) {
      std::cerr << "zor-render: cannot write " << out << "\n";
      return kExitFailed;
    }
    return kExitDone;
  }
  std::cerr << "zor-render: unknown picture format \"" << extension << "\" (use .png or .emf)\n";
  return kExitBadArguments;
}

}  // namespace

int main(int argc, char** argv) {
  zor::ClientSize size{1600, 1000};
  int first = 1;
  // "--help" is recognised only as the first argument.
  if (argc >= 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return kExitDone;
  }
  // "--size" must come before the three positional arguments; positional parsing then starts after
  // its value.
  if (argc >= 3 && std::string_view(argv[1]) == "--size") {
    if (!ParseSize(argv[2], size)) return Usage();
    first = 3;
  }
  // Exactly PROJECT, VIEW and OUT must remain, otherwise usage is printed.
  if (argc - first != 3) return Usage();
  const std::string project = argv[first];
  zor::gfx::PlotContent content;
  if (!ParseView(argv[first + 1], content)) return Usage();
  const std::string out = argv[first + 2];

  // The last argument 0 keeps a platform the caller has already chosen. Otherwise the offscreen
  // plugin lets the tool run without a display. The application object must exist before any
  // QImage or QPainter work.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  // Messages raised while opening and calculating go to stderr through this recorder, which stays
  // installed until main returns.
  zor::HeadlessPlatform platform;
  platform.echoToStderr = true;
  zor::ScopedPlatform installed(platform);

  auto model = zor::MakeModel();
  zor::gfx::ViewRecord view;
  zor::gfx::ViewOptions options;
  zor::ReadFailure failure;
  // A nonzero result means the project could not be opened or calculated, and the failure record
  // says why.
  if (zor::ui::OpenAndCalculateAsAtWindowStart(*model, project, size, view, options, &failure) != 0) {
    std::cerr << "zor-render: " << project << ": " << zor::DescribeReadFailure(failure) << "\n";
    return kExitFailed;
  }
  const bool forces = content.viewMode == zor::gfx::kViewModeForcePolygon ||
                      content.viewMode == zor::gfx::kViewModeElementForcePolygon;
  // For the mechanism view, a failed fit is reported as a missing mesh; for an element view, as a
  // missing element.
  if (forces && !PrepareForcePicture(*model, content, view)) {
    if (content.viewMode == zor::gfx::kViewModeForcePolygon) {
      std::cerr << "zor-render: the project has no mesh\n";
    } else {
      std::cerr << "zor-render: the project has no element " << content.forcePolygonElement << "\n";
    }
    return kExitBadArguments;
  }
  return WritePicture(out, size, [&](zor::gfx::DeviceContext& dc) {
    // Set inside the paint callback, just before painting, so the painter knows whether it is
    // drawing into the metafile.
    model->projectSettings.drawingToMetafile = LowerExtension(out) == ".emf";
    zor::gfx::PaintPlotWindow(dc, view, options, content, *model);
  });
}
