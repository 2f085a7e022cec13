// Menu "Hilfe": the user guide, the colour legend, the key to the example names, the program
// information.
#pragma once

#include <string>

#include "ui/command_ids.h"

namespace zor::ui {

inline constexpr int kTextUserGuideMissing = 9121;  // "Das Benutzerhandbuch kann nicht geöffnet werden:"
// "Benutzerhandbuch": the help text of the command is the caption of its message.
inline constexpr int kCaptionUserGuide = CommandHelpTextId(CommandId::kUserGuide);

// Where the user guide lies: in the folder "docs" beside the program.
std::string UserGuidePath(const std::string& programDirectory);

}  // namespace zor::ui
