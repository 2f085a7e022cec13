// The window-system seam of the user interface: everything the commands, the mouse handlers and the
// dialogs need from the toolkit, behind one interface. The Qt program implements it in src/qt; the
// tests use the scripted implementation. Message boxes, the beep, the status line of the optimisers
// and the ESC poll stay with the core's PlatformServices, which the program installs as well.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "graphics/device_context.h"
#include "graphics/picture.h"
#include "ui/command_ids.h"
#include "ui/dialogs/dialog.h"

namespace zor::ui {

// Status-bar parts: help and prompts, the raised "Koordinaten" part, the mouse coordinates.
inline constexpr int kStatusPartText = 0;
inline constexpr int kStatusPartCaption = 1;
inline constexpr int kStatusPartCoordinates = 2;

struct FileFilter {
  std::string description;  // "Projekt- Datei (*.zor0)"
  std::string pattern;      // "*.zor0"
};

struct FileBoxRequest {
  bool save = false;             // a save box: the file need not exist
  bool overwritePrompt = false;  // the box itself asks before an existing file is chosen
  std::string title;
  std::vector<FileFilter> filters;
  std::string initialPath;    // folder and name shown first; empty: the current folder
  std::string defaultSuffix;  // added when the typed name has none ("emf")
};

// What the print dialog ended with.
enum class PrintChoice { kCancelled, kNoPrinter, kPrinter };

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Runs a modal dialog from its template over the main window; returns the procedure's result.
  virtual int RunDialog(int templateId, DialogLogic& logic) = 0;
  // Opens a file box; true with the chosen path, false when it was cancelled.
  virtual bool ChooseFile(const FileBoxRequest& request, std::string& path) = 0;

  // Text of a status-bar part.
  virtual void SetStatusText(int part, const std::string& text) = 0;
  // The text a status-bar part shows (as it was set); empty where the window system keeps none.
  virtual std::string StatusText(int /*part*/) const { return {}; }

  // A command's menu item is greyed and its toolbar button disabled and hidden, or both enabled.
  virtual void SetCommandEnabled(CommandId commandId, bool enabled) = 0;
  // Check state of a toolbar check button.
  virtual void SetCommandChecked(CommandId commandId, bool checked) = 0;
  virtual bool IsCommandChecked(CommandId commandId) const = 0;

  // The whole picture is painted anew soon (Invalidate) or before the call returns (PaintNow);
  // either discards what was drawn into the window context since the last paint.
  virtual void Invalidate() = 0;
  virtual void PaintNow() = 0;
  // Drawing "at once into the window" (feedback markers, rubber figures with the inverting raster
  // operation): shown on top of the last painted picture until the next paint.
  virtual gfx::DeviceContext& WindowDc() = 0;

  // Mouse capture: the plot keeps receiving the mouse while a drag runs.
  virtual void SetCapture() = 0;
  virtual void ReleaseCapture() = 0;
  virtual bool HasCapture() const = 0;

  virtual void SetTitle(const std::string& title) = 0;
  // Closes the main window after the current command has returned.
  virtual void PostClose() = 0;
  // Waits, keeping the picture alive, while mouse and key input is thrown away (animation frames).
  virtual void SleepDiscardingInput(int milliseconds) = 0;
  // Between the two calls user input is swallowed and ESC is recorded for the cancel poll;
  // paint requests still go through.
  virtual void BeginLongRun() = 0;
  virtual void EndLongRun() = 0;
  // Opens a document (the user guide) with the desktop's viewer; false when that is impossible at
  // once. When the viewer starts but reports later that it could not show the document,
  // `notShown` is called then.
  virtual bool OpenDocument(const std::string& path, std::function<void()> notShown) = 0;

  // The services of the picture commands. A window system without a clipboard or printer keeps
  // these answers, which the commands report as failures.
  // Puts the picture on the clipboard as the enhanced metafile given and as an image of the
  // picture; false leaves the clipboard as it was.
  virtual bool SetClipboardPicture(const gfx::Picture& /*picture*/,
                                   const std::vector<std::uint8_t>& /*metafile*/) {
    return false;
  }
  // The print dialog, without page range and selection; the printer and its settings chosen stay
  // for the run. With kPrinter the printable area of the page in device pixels.
  virtual PrintChoice ChoosePrinter(int& /*pageWidth*/, int& /*pageHeight*/) {
    return PrintChoice::kNoPrinter;
  }
  // Prints one page of the printer chosen last: the picture fitted into the target rectangle (page
  // pixels). False when the page or the document could not be completed.
  virtual bool PrintPicture(const gfx::Picture& /*picture*/, const gfx::PixelRect& /*target*/) {
    return false;
  }
};

}  // namespace zor::ui
