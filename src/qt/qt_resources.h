// The pictures compiled into the program (resources/*.qrc): registered before the first use, since
// a static library's resource objects are not linked in by themselves.
#pragma once

namespace zor::qt {

// Registers every compiled-in picture (legend icons, program picture, toolbar images, dialog
// pictures); once.
void InitResources();

}  // namespace zor::qt
