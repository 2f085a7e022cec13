// The picture commands of the "Datei" menu: save as metafile (4004), copy to the clipboard (4103)
// and print (4005). The dispatcher hands them over here.
#pragma once

#include "ui/main_window_state.h"

namespace zor::ui {

inline constexpr int kCommandSavePicture = 4004;
inline constexpr int kCommandCopyPicture = 4103;
inline constexpr int kCommandPrintPicture = 4005;

// Runs one of the three picture commands.
void RunPictureCommand(MainWindowState& state, int commandId);

}  // namespace zor::ui
