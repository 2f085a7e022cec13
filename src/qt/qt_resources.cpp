// Registration of the compiled-in pictures.
#include "qt/qt_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void RegisterResourceFiles() {
  Q_INIT_RESOURCE(legend);
  Q_INIT_RESOURCE(information);
  Q_INIT_RESOURCE(icons);
  Q_INIT_RESOURCE(dialog_pictures);
}

namespace zor::qt {

void InitResources() {
  static const bool registered = (RegisterResourceFiles(), true);
  (void)registered;
}

}  // namespace zor::qt
