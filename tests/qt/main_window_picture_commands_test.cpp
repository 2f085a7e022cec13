// The picture commands in the Qt main window with the slope example open: the save box writes the
// metafile, the clipboard gets the metafile and a PNG of the drawing area, both metafiles with each
// text once on its halo, the print dialog prints a page (to a PDF file here).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "graphics/emf_writer_dc.h"
#include "qt/qt_main_window.h"
#include "scripted_hand.h"
#include "support/emf_drawing_reader.h"
#include "support/emf_records.h"
#include "support/fixture_projects.h"
#include "support/test_environment.h"
#include "support/test_platform.h"
#include "ui/commands/picture_commands.h"
#include "ui/main_window.h"
#include "ui/main_window_picture.h"
#include "util/text_encoding.h"

namespace zor::qt {
namespace {

namespace fs = std::filesystem;

class MainWindowPictureCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(1200, 800);
    window_.show();
    Settle();
    fs::copy_file(fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples" / "slope.zor0",
                  folder_.path() / "slope.zor0");
    // The calculation-settings dialog of the first calculation is confirmed as it comes up.
    {
      test::ScriptedHand hand;
      hand.ConfirmAll();
      ui::OpenProjectAtStart(window_.State(), (folder_.path() / "slope.zor0").string());
    }
    Settle();
    ASSERT_TRUE(window_.State().Model().projectSettings.resultsPresent);
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  gfx::PixelRect Area() {
    const auto& c = window_.State().currentView.clientRect;
    return {c[0], c[1], c[2], c[3]};
  }
  // Each text the window draws on a halo (the result text and the legend) is written once, just
  // after its halo, one filled polygon; no text is written as a stack of copies.
  void ExpectEachTextOnceOnItsHalo(const std::vector<std::uint8_t>& emf, const std::string& what) {
    gfx::Picture picture;
    ASSERT_TRUE(ui::BuildPicture(window_.State(), ui::PaintMainWindowPicture, picture));
    ASSERT_FALSE(picture.drawing.Halos().empty());
    const std::vector<zor::test::EmfDrawn> drawing = zor::test::ReadEmfDrawing(emf);
    for (const gfx::HaloSpan& span : picture.drawing.Halos()) {
      zor::test::ExpectTextOnItsHalo(drawing, Utf8ToUtf16(span.halo.text),
                                     {span.halo.anchor.x, span.halo.anchor.y}, 1, gfx::kWhite, what);
    }
    zor::test::ExpectNoStackedTexts(drawing, what);
  }

  zor::test::TestPlatform platform_;
  zor::test::ScratchFolder folder_{"window_pictures"};
  QtMainWindow window_;
};

TEST_F(MainWindowPictureCommands, SaveCopyAndPrint) {
  // ui::CommandId::kSavePictureAs: the box answered with a name without extension.
  QTimer::singleShot(0, [this] {
    auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->selectFile(QString::fromStdString((folder_.path() / "hang").string()));
    QMetaObject::invokeMethod(box, "accept");
  });
  ui::SendCommand(window_.State(), ui::CommandId::kSavePictureAs);
  const fs::path emfPath = folder_.path() / "hang.emf";
  ASSERT_TRUE(fs::exists(emfPath));
  EXPECT_TRUE(window_.windowTitle().endsWith(QStringLiteral(" - hang")));
  fs::copy_file(emfPath, zor::test::PictureDir() + "/main_window_slope.emf",
                fs::copy_options::overwrite_existing);
  {
    std::ifstream in(emfPath, std::ios::binary);
    ExpectEachTextOnceOnItsHalo(
        std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
        "saved");
  }

  // ui::CommandId::kCopyPicture: both formats, the PNG of the drawing area's size.
  ui::SendCommand(window_.State(), ui::CommandId::kCopyPicture);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasFormat(QStringLiteral("image/emf")));
  EXPECT_TRUE(data->hasFormat(QStringLiteral("image/x-emf")));
  const QByteArray emf = data->data(QStringLiteral("image/emf"));
  EXPECT_EQ(zor::test::EmfBytes(std::vector<std::uint8_t>(emf.begin(), emf.end())).Signature(),
            gfx::kEmfSignature);
  ExpectEachTextOnceOnItsHalo(std::vector<std::uint8_t>(emf.begin(), emf.end()), "on the clipboard");
  QImage png;
  ASSERT_TRUE(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
  EXPECT_EQ(png.width(), Area().Width());
  EXPECT_EQ(png.height(), Area().Height());
  png.save(QString::fromStdString(zor::test::PictureDir() + "/main_window_slope_clipboard.png"));

  // ui::CommandId::kPrintPicture: the dialog cancelled prints nothing; then printed to a PDF file.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  ui::SendCommand(window_.State(), ui::CommandId::kPrintPicture);
  const std::string pdf = zor::test::PictureDir() + "/main_window_slope_printed.pdf";
  fs::remove(pdf);
  QTimer::singleShot(0, [&pdf] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // Without a printer the dialog offers a PDF file; its name field is the one showing a path.
    for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
      if (field->text().startsWith(QLatin1Char('/'))) field->setText(QString::fromStdString(pdf));
    }
    dialog->accept();
  });
  ui::SendCommand(window_.State(), ui::CommandId::kPrintPicture);
  EXPECT_TRUE(platform_.messages.empty());
  ASSERT_TRUE(fs::exists(pdf));
  const std::string command = "pdftoppm -r 60 -png -singlefile '" + pdf + "' '" + zor::test::PictureDir() +
                              "/main_window_slope_printed'";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace zor::qt
