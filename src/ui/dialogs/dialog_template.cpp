// Template lookup, the registry and the consistency check of template tables.
#include "ui/dialogs/dialog_template.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

namespace zor::ui {
namespace {

// A function-local static, so it is built on its first use; registrations made by static objects
// in other files then find it ready, whatever order those files are initialised in.
std::map<int, const DialogTemplate*>& Registry() {
  static std::map<int, const DialogTemplate*> registry;
  return registry;
}

bool IsPushButton(ControlKind kind) {
  return kind == ControlKind::kButton || kind == ControlKind::kDefaultButton;
}

// Names a control in a problem message: its id, or, for a label or group box without an id, its
// text in quotes, so a label "Kombinationsnummer" appears as "Kombinationsnummer" with its quotes.
std::string Describe(const ControlTemplate& control) {
  if (control.id != kNoControlId) return std::to_string(control.id);
  std::string name(1, '"');
  name.append(control.text);
  name += '"';
  return name;
}

}  // namespace

// Labels and group boxes all carry kNoControlId, so without this early return that id would find
// the first of them. When an id repeats, the first control wins.
const ControlTemplate* DialogTemplate::Find(int controlId) const {
  if (controlId == kNoControlId) return nullptr;
  for (const ControlTemplate& control : controls) {
    if (control.id == controlId) return &control;
  }
  return nullptr;
}

// The first default button in table order; CheckDialogTemplate reports a second one.
int DialogTemplate::DefaultButtonId() const {
  for (const ControlTemplate& control : controls) {
    if (control.kind == ControlKind::kDefaultButton) return control.id;
  }
  return 0;
}

// The first pass collects every box a group box opens, so a control listed before its group box is
// not reported as homeless. It also counts the default buttons.
std::vector<std::string> CheckDialogTemplate(const DialogTemplate& t) {
  std::vector<std::string> problems;
  std::set<int> ids;
  std::set<int> boxes{kDialogBox, kButtonBar};
  int defaultButtons = 0;
  for (const ControlTemplate& control : t.controls) {
    if (control.kind == ControlKind::kGroupBox && !boxes.insert(control.ownBox).second) {
      problems.push_back("box " + std::to_string(control.ownBox) + " opened twice");
    }
    if (control.kind == ControlKind::kDefaultButton) ++defaultButtons;
  }
  if (defaultButtons > 1) problems.push_back("more than one default button");
  // Cells taken, per box and row: (box, row, column) of every column a control spans.
  std::set<std::tuple<int, int, int>> taken;
  // The second pass checks each control, with all the boxes already known.
  for (const ControlTemplate& control : t.controls) {
    const std::string name = Describe(control);
    if (control.id != kNoControlId && !ids.insert(control.id).second)
      problems.push_back("id " + name + " twice");
    if (!boxes.count(control.cell.box)) problems.push_back(name + " in a box no group box opens");
    if (control.kind == ControlKind::kGroupBox && control.cell.box == control.ownBox) {
      problems.push_back(name + " inside itself");
    }
    if (control.kind == ControlKind::kRadio && control.radioGroup < 1)
      problems.push_back(name + " without a group");
    if (control.cell.box == kButtonBar && !IsPushButton(control.kind)) {
      problems.push_back(name + " in the button bar");
    }
    // In the button bar only the column counts: every button is put on row 0 with one row, so two
    // buttons in one column clash.
    const bool inBar = control.cell.box == kButtonBar;
    const int row = inBar ? 0 : control.cell.row;
    const int rows = inBar ? 1 : std::max(1, control.cell.rowSpan);
    bool shared = false;
    // Each spanned cell is claimed in turn, and the loops stop at the first clash, so a control
    // gets at most one message. Spans below 1 count as 1. For example, row 2, column 0, columnSpan
    // 2 claims (box, 2, 0) and (box, 2, 1).
    for (int r = 0; r < rows && !shared; ++r) {
      for (int c = 0; c < std::max(1, control.cell.columnSpan) && !shared; ++c) {
        shared = !taken.insert({control.cell.box, row + r, control.cell.column + c}).second;
      }
    }
    if (shared) problems.push_back(name + " shares a cell");
  }
  return problems;
}

const DialogTemplate* FindDialogTemplate(int templateId) {
  const auto it = Registry().find(templateId);
  return it == Registry().end() ? nullptr : it->second;
}

// Ordered by id, because the std::map keeps its keys sorted.
std::vector<const DialogTemplate*> RegisteredDialogTemplates() {
  std::vector<const DialogTemplate*> all;
  for (const auto& [id, dialogTemplate] : Registry()) all.push_back(dialogTemplate);
  return all;
}

// A second template with the same id writes the id to stderr and aborts.
DialogTemplateRegistration::DialogTemplateRegistration(const DialogTemplate& dialogTemplate) {
  if (!Registry().emplace(dialogTemplate.id, &dialogTemplate).second) {
    std::fprintf(stderr, "dialog template %d registered twice\n", dialogTemplate.id);
    std::abort();
  }
}

}  // namespace zor::ui
