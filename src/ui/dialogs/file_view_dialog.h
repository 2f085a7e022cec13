// The dialog "Datei Anzeige" (template 155): the lines of a text file in a list, with a caption.
#pragma once

#include <cstddef>

#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateFileView = 155;
inline constexpr int kIdFileLines = 1062;
inline constexpr int kIdFileCaption = 1063;
// Every line is listed with exactly this many characters: cut, or filled with blanks.
inline constexpr std::size_t kFileViewLineCharacters = 150;

// Shows the file fileViewPath under the caption fileViewCaption, in a text view. A file that
// cannot be opened or read sets flag1 and ends the dialog before it is shown; otherwise OK, Escape
// and the close box end it with true.
class DlgProcFileView : public DialogLogic {
 public:
  explicit DlgProcFileView(DialogTransferBlock& block) : block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  DialogTransferBlock& block_;
};

}  // namespace zor::ui
