// The pictures of the dialog templates (resources/dialogs), compiled into the program.
#pragma once

namespace zor::qt {

// Registers the compiled pictures once; the dialog host calls it before it builds a window.
// Their resource object sits in a static library that no code refers to, so without this call
// the linker would leave it out.
void LoadDialogPictures();

}  // namespace zor::qt
