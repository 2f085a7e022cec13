// Dialog templates as declarative tables: the title, the rules for Escape and the close box, and
// every control with its id, kind, text and place. The Qt host builds its windows from them; the
// registry finds a template by its id. A dialog's file defines its table and registers it:
//
//   constexpr ControlTemplate kControls[] = {GroupBox(1, "Faktor ändern", {0, 0, 0}), ...};
//   constexpr DialogTemplate kTemplate{109, "Kinematik", kDialogPlain, kControls};
//   const DialogTemplateRegistration kRegistration(kTemplate);
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialogs/dialog.h"

namespace zor::ui {

enum class ControlKind {
  kDefaultButton,  // push button pressed by Enter
  kButton,         // push button
  kRadio,
  kCheck,
  kEdit,
  kText,      // static text
  kGroupBox,  // frame with a title; holds the controls that name its box number
  kListBox,
  kPicture,  // bitmap: the text is its resource path
  kIcon,     // icon: the text is its resource path
};

// Controls without an id: labels and group boxes.
inline constexpr int kNoControlId = -1;
// Box numbers: the dialog's own grid, and the row of push buttons along the bottom edge.
inline constexpr int kDialogBox = 0;
inline constexpr int kButtonBar = -1;

// The place of a control: a cell of its box's grid (a group box's cell is in its parent box),
// optionally spanning further columns and rows. In the button bar only the column counts,
// giving the order from the left.
struct Cell {
  int box = kDialogBox;
  int row = 0;
  int column = 0;
  int columnSpan = 1;
  int rowSpan = 1;
};

struct ControlTemplate {
  int id = kNoControlId;
  ControlKind kind = ControlKind::kText;
  std::string_view text;  // UTF-8; "&" marks a mnemonic on buttons; "\r" breaks a static text
  Cell cell;
  int ownBox = 0;      // group boxes: the number their controls give as Cell::box (from 1)
  int radioGroup = 0;  // radio buttons: the exclusive group they belong to (from 1)
};

constexpr ControlTemplate DefaultButton(int id, std::string_view text, Cell cell) {
  return {id, ControlKind::kDefaultButton, text, cell};
}
constexpr ControlTemplate PushButton(int id, std::string_view text, Cell cell) {
  return {id, ControlKind::kButton, text, cell};
}
constexpr ControlTemplate RadioButton(int id, std::string_view text, int group, Cell cell) {
  return {id, ControlKind::kRadio, text, cell, 0, group};
}
constexpr ControlTemplate CheckBox(int id, std::string_view text, Cell cell) {
  return {id, ControlKind::kCheck, text, cell};
}
constexpr ControlTemplate EditField(int id, Cell cell) {
  return {id, ControlKind::kEdit, {}, cell};
}
constexpr ControlTemplate StaticText(int id, std::string_view text, Cell cell) {
  return {id, ControlKind::kText, text, cell};
}
constexpr ControlTemplate Label(std::string_view text, Cell cell) {
  return StaticText(kNoControlId, text, cell);
}
constexpr ControlTemplate GroupBox(int box, std::string_view title, Cell cell) {
  return {kNoControlId, ControlKind::kGroupBox, title, cell, box};
}
constexpr ControlTemplate ListBox(int id, Cell cell) {
  return {id, ControlKind::kListBox, {}, cell};
}
constexpr ControlTemplate Picture(int id, std::string_view resourcePath, Cell cell) {
  return {id, ControlKind::kPicture, resourcePath, cell};
}
constexpr ControlTemplate Icon(int id, std::string_view resourcePath, Cell cell) {
  return {id, ControlKind::kIcon, resourcePath, cell};
}

// A table put together from pieces, where dialogs share a group of controls:
//   constexpr auto kControls = JoinControls(std::array{GroupBox(...), ...}, SharedBoxes(2), ...);
template <std::size_t... N>
constexpr std::array<ControlTemplate, (N + ...)> JoinControls(
    const std::array<ControlTemplate, N>&... pieces) {
  std::array<ControlTemplate, (N + ...)> all{};
  auto next = all.begin();
  ((next = std::copy(pieces.begin(), pieces.end(), next)), ...);
  return all;
}

// What the window does with Escape and its close box. Unless ignored, both reach the procedure
// as Cancel (id 2), which ends an editor with false and an information dialog with 1.
// A text view shows the lines of a text file in its list box: it opens large enough for
// kTextViewColumns x kTextViewLines of them in a fixed-pitch font (within the screen) and the list
// grows with the window.
enum DialogFlags : unsigned {
  kDialogPlain = 0,
  kEscapeIgnored = 1u << 0,
  kCloseBoxIgnored = 1u << 1,
  kTextView = 1u << 2,
};
inline constexpr int kTextViewColumns = 100;
inline constexpr int kTextViewLines = 30;

struct DialogTemplate {
  int id = 0;
  std::string_view title;
  unsigned flags = kDialogPlain;
  std::span<const ControlTemplate> controls;

  // The control with this id, or nullptr (kNoControlId finds nothing).
  const ControlTemplate* Find(int controlId) const;
  bool HasCancel() const { return Find(kIdCancel) != nullptr; }
  // The id of the default push button, or 0 when Enter presses none.
  int DefaultButtonId() const;
  bool EscapeIgnored() const { return (flags & kEscapeIgnored) != 0; }
  bool CloseBoxIgnored() const { return (flags & kCloseBoxIgnored) != 0; }
  bool TextView() const { return (flags & kTextView) != 0; }
};

// What is wrong with a table: a repeated id, a box that no group box opens, two controls in one
// cell, a radio button without a group, anything but a push button in the button bar. Empty when
// the table is sound.
std::vector<std::string> CheckDialogTemplate(const DialogTemplate& dialogTemplate);

// The registered template with this id, or nullptr.
const DialogTemplate* FindDialogTemplate(int templateId);
// All registered templates, by id.
std::vector<const DialogTemplate*> RegisteredDialogTemplates();

// Registers a template while the program starts; one static instance beside each table. Two
// templates with one id stop the program at once.
class DialogTemplateRegistration {
 public:
  explicit DialogTemplateRegistration(const DialogTemplate& dialogTemplate);
};

}  // namespace zor::ui
