// The pictures compiled into the program (resources/*.qrc): registered before the first use, since
// a static library's resource objects are not linked in by themselves.
#pragma once

namespace zor::qt {

// Registers the colour legend's icons and the picture of the program information; once.
void InitResources();

}  // namespace zor::qt
