// Saving, copying and printing the plot window's picture.
#include "ui/commands/picture_commands.h"

#include <filesystem>

#include "datafile/text_io.h"
#include "graphics/drawing_styles.h"
#include "platform/services.h"
#include "ui/commands/project_file_dialogs.h"
#include "ui/main_window_picture.h"
#include "ui/text_limits.h"

namespace zor::ui {
namespace {

// The window title shows at most this many characters of the exported picture's name.
constexpr std::size_t kTitleNameCharacters = 40;

bool EndsWithEmf(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".emf";
}

void SavePicture(MainWindowState& state, const PicturePainter& paint) {
  std::string chosen;
  // A cancelled box says nothing: the platform's box reports no error code of its own.
  if (!ChooseEmfFile(state.windowSystem, state.emfSavePath, chosen)) return;
  const std::string path = MetafilePath(chosen);
  const std::string name = std::filesystem::path(path).stem().string();
  state.windowSystem.SetTitle(ProgramTitle() + " - " + CutToCharacters(name, kTitleNameCharacters));
  gfx::Picture picture;
  // Written beside the target and renamed at the end: a failure leaves no partial file under the name.
  if (!BuildPicture(state, paint, picture) ||
      WriteFileReplacing(path, gfx::PictureMetafile(picture, kMetafileApplication, kMetafilePictureName)) !=
          0) {
    MessageBoxFromIds(kTextCannotCreateMetafile, kCaptionMetafileError, kStyleOk);
  }
}

void CopyPicture(MainWindowState& state, const PicturePainter& paint) {
  gfx::Picture picture;
  // The clipboard is touched only with a finished picture, so a failure leaves it as it was.
  if (!BuildPicture(state, paint, picture) ||
      !state.windowSystem.SetClipboardPicture(
          picture, gfx::PictureMetafile(picture, kMetafileApplication, kMetafilePictureName))) {
    MessageBoxFromIds(kTextCannotBuildMetafile, kCaptionMetafileError, kStyleOk);
  }
}

void PrintPicture(MainWindowState& state, const PicturePainter& paint) {
  gfx::Picture picture;
  if (!BuildPicture(state, paint, picture)) {
    // Nothing to print: no print dialog and no empty page.
    MessageBoxFromIds(kTextCannotBuildMetafile, kCaptionMetafileError, kStyleOk);
    return;
  }
  int pageWidth = 0;
  int pageHeight = 0;
  switch (state.windowSystem.ChoosePrinter(pageWidth, pageHeight)) {
    case PrintChoice::kCancelled:
      return;
    case PrintChoice::kNoPrinter:
      MessageBoxFromIds(kTextCannotOpenPrinter, kCaptionPrinterError, kStyleQuestion);
      return;
    case PrintChoice::kPrinter:
      break;
  }
  // The whole picture keeps its aspect on the page: the drawing area's, not the world corners'.
  const gfx::PixelRect target =
      gfx::PrintTargetRect(pageWidth, pageHeight, picture.area, state.currentView.pixelAspect);
  if (!state.windowSystem.PrintPicture(picture, target)) {
    MessageBoxFromIds(kTextCannotPrintMetafile, kCaptionPrinterError, kStyleQuestion);
  }
}

}  // namespace

std::string MetafilePath(const std::string& chosen) {
  return EndsWithEmf(chosen) ? chosen : chosen + ".emf";
}

bool BuildPicture(MainWindowState& state, const PicturePainter& paint, gfx::Picture& picture) {
  const auto& client = state.currentView.clientRect;
  picture.area = gfx::PixelRect{client[gfx::kClientLeft], client[gfx::kClientTop], client[gfx::kClientRight],
                                client[gfx::kClientBottom]};
  picture.drawing.Clear();
  if (picture.area.Width() <= 0 || picture.area.Height() <= 0) return false;
  gfx::SelectPen(picture.drawing, 's', 2, gfx::kBlack);
  state.Model().projectSettings.drawingToMetafile = true;
  paint(state, picture.drawing);
  return true;
}

void RunPictureCommand(MainWindowState& state, CommandId commandId, const PicturePainter& paint) {
  switch (commandId) {
    case CommandId::kSavePictureAs:
      SavePicture(state, paint);
      break;
    case CommandId::kCopyPicture:
      CopyPicture(state, paint);
      break;
    case CommandId::kPrintPicture:
      PrintPicture(state, paint);
      break;
    default:
      break;
  }
}

void RunPictureCommand(MainWindowState& state, CommandId commandId) {
  RunPictureCommand(state, commandId, PaintMainWindowPicture);
}

}  // namespace zor::ui
