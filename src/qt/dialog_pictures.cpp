// Registration of the dialog pictures' resources.
#include "qt/dialog_pictures.h"

#include <QtGlobal>

// At global scope: the macro declares the generated registration function where it is used.
static void InitDialogPictureResources() {
  Q_INIT_RESOURCE(dialog_pictures);
}

namespace zor::qt {

void LoadDialogPictures() {
  static const bool loaded = (InitDialogPictureResources(), true);
  (void)loaded;
}

}  // namespace zor::qt
