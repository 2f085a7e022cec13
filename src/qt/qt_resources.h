// The pictures compiled into the program (resources/*.qrc): registered before the first use, since
// a static library's resource objects are not linked in by themselves.
#pragma once

namespace zor::qt {

// Registers the colour legend's icons, the program picture and the toolbar images; once.
void InitResources();

}  // namespace zor::qt
