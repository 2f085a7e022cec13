// What every dialog procedure works against: controls addressed by their template ids, and the
// procedure itself as plain C++ (initialise, then react to buttons until the dialog ends).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zor::ui {

// Button ids shared by all templates. Escape and the close box arrive as Cancel.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// Dialog results: OK ends with true (-1), Cancel with false (0), the information dialogs with 1.
inline constexpr int kDialogTrue = -1;
inline constexpr int kDialogFalse = 0;
inline constexpr int kDialogInfo = 1;

struct DialogTemplate;

// A typed value that could not be taken: the edit's id and what the field accepts.
struct RefusedField {
  int id = 0;
  std::string accepts;
};

// The controls of one open dialog. Texts are UTF-8. Radio buttons are checked and tested like
// check boxes; the host keeps the buttons of one radio group exclusive.
class DialogControls {
 public:
  virtual ~DialogControls() = default;
  virtual void SetText(int id, std::string_view text) = 0;
  virtual std::string Text(int id) const = 0;
  virtual void SetChecked(int id, bool checked) = 0;
  virtual bool IsChecked(int id) const = 0;
  virtual void AddListItem(int id, std::string_view text) = 0;
  // The template the controls were built from, where the host has one: it names a refused field.
  virtual const DialogTemplate* Template() const { return nullptr; }
  // Puts the focus into an edit with its whole text selected, for the value to be typed again.
  virtual void SelectField(int /*id*/) {}

  // While the fields are read on OK, the first value that could not be taken is noted here.
  void NoteRefused(int id, std::string accepts) const {
    if (!refused_) refused_ = RefusedField{id, std::move(accepts)};
  }
  const std::optional<RefusedField>& Refused() const { return refused_; }
  void ClearRefused() const { refused_.reset(); }

 private:
  mutable std::optional<RefusedField> refused_;
};

// One dialog procedure with the record it edits. Init fills the controls (and may end the dialog
// at once with a result); Command reacts to a push button, or to a click on a check box or radio
// button, and returns the result when the dialog ends. Ids it does not handle return nothing.
class DialogLogic {
 public:
  virtual ~DialogLogic() = default;
  virtual std::optional<int> Init(DialogControls& controls) = 0;
  virtual std::optional<int> Command(int id, DialogControls& controls) = 0;
};

}  // namespace zor::ui
