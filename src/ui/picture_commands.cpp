// The picture commands. Export, clipboard and printing are not built yet: the commands do nothing.
#include "ui/picture_commands.h"

namespace zor::ui {

void RunPictureCommand(MainWindowState& /*state*/, int /*commandId*/) {}

}  // namespace zor::ui
