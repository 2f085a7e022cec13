// Menu "Hilfe": the user guide, the colour legend, the key to the example names, the program
// information.
#pragma once

#include <string>

namespace zor::ui {

inline constexpr int kTextUserGuideMissing = 9121;  // "Das Benutzerhandbuch kann nicht geöffnet werden:"
inline constexpr int kCaptionUserGuide = 4901;      // "Benutzerhandbuch"

// Where the user guide lies: in the folder "docs" beside the program.
std::string UserGuidePath(const std::string& programDirectory);

}  // namespace zor::ui
