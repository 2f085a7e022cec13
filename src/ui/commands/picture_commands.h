// The picture commands of the "Datei" menu: save as metafile (CommandId::kSavePictureAs), copy to the
// clipboard (CommandId::kCopyPicture) and print (CommandId::kPrintPicture). The dispatcher hands them over
// here.
#pragma once

#include <functional>
#include <string>

#include "graphics/picture.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// Messages of the picture commands (text id, caption id).
inline constexpr int kTextCannotCreateMetafile = 654;  // "Kann MetaFile nicht erzeugen"
inline constexpr int kCaptionMetafileError = 655;      // "Error"
inline constexpr int kTextCannotBuildMetafile = 656;   // "Kann MetaFile nicht speichern"
inline constexpr int kTextCannotOpenPrinter = 658;     // "Kann keinen Drucker öffnen"
inline constexpr int kCaptionPrinterError = 659;       // "Druckerfehler"
inline constexpr int kTextCannotPrintMetafile = 660;   // "Kann Metafile nicht drucken"

// The description every exported metafile carries: application and picture name.
inline constexpr const char* kMetafileApplication = "RivoRivIzu";
inline constexpr const char* kMetafilePictureName = "EMF ";

// Paints the window's picture into a context; the exports run it with drawingToMetafile set.
using PicturePainter = std::function<void(MainWindowState&, gfx::DeviceContext&)>;

// Runs one of the three picture commands with the plot window's painter.
void RunPictureCommand(MainWindowState& state, CommandId commandId);
// The same with another painter (tests).
void RunPictureCommand(MainWindowState& state, CommandId commandId, const PicturePainter& paint);

// The picture of the current view as every export takes it: drawn into a display list in the pixels
// of the drawing area, after a solid black pen of width 2 and with drawingToMetafile set, so the
// painter draws the static picture instead of animating. False when there is no drawing area.
bool BuildPicture(MainWindowState& state, const PicturePainter& paint, gfx::Picture& picture);

// The path a chosen picture name is written to: the full path, with ".emf" added unless it ends so.
std::string MetafilePath(const std::string& chosen);

}  // namespace zor::ui
