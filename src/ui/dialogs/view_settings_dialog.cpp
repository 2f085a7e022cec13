// Template 171 "Einstellungen" and its procedure.
#include "ui/dialogs/view_settings_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Fixed ids. The table kBoxes links each one to its ViewOptions member.
enum Control {
  kSurveyGrid = 1221,
  kSnap = 1222,
  kNumbering = 1223,
  kLegend = 1226,
  kLayersColoured = 1320,
  kScheme = 206,
  kWaterColoured = 207,
};
enum Box { kHint = 1 };

// The seven check boxes stand directly in the dialog box, in rows 0 to 6. The hint box follows in
// row 7.
constexpr ControlTemplate kControls[] = {
    CheckBox(kSurveyGrid, "Vermessungsraster zeigen", {kDialogBox, 0, 0}),
    CheckBox(kSnap, "Fangmodus (Mausänderung fängt Rasterpunkt)", {kDialogBox, 1, 0}),
    CheckBox(kNumbering, "Nummerierung zeigen", {kDialogBox, 2, 0}),
    CheckBox(kLegend, "Schichtlegende zeigen", {kDialogBox, 3, 0}),
    CheckBox(kLayersColoured, "Schichten farbig anlegen", {kDialogBox, 4, 0}),
    CheckBox(kScheme, "Plot des Schemas zeigen", {kDialogBox, 5, 0}),
    CheckBox(kWaterColoured, "Wasserfläche farbig anlegen", {kDialogBox, 6, 0}),
    GroupBox(kHint, "Hinweis", {kDialogBox, 7, 0}),
    Label("Bevor einige der geänderten Optionen wirksam werden,\rmuss entweder neu gezeichnet oder neu "
          "gerechnet werden.",
          {kHint, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateViewSettings, "Einstellungen", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// Pairs a check box id with a pointer to a bool member of ViewOptions, so a single loop can show
// or read any switch.
struct OptionBox {
  int id;
  bool gfx::ViewOptions::*option;
};
// Seven entries, one for each check box in kControls. Init and Command both walk this one table,
// so each switch is shown and read through the same pairing. The order differs from the layout,
// which is harmless because each entry touches only its own control and member.
constexpr OptionBox kBoxes[] = {
    {kWaterColoured, &gfx::ViewOptions::waterAreaColoured},
    {kScheme, &gfx::ViewOptions::showScheme},
    {kNumbering, &gfx::ViewOptions::showNumbering},
    {kLegend, &gfx::ViewOptions::showLayerLegend},
    {kSurveyGrid, &gfx::ViewOptions::showSurveyGrid},
    {kLayersColoured, &gfx::ViewOptions::layersColoured},
    {kSnap, &gfx::ViewOptions::snapToGrid},
};

}  // namespace

std::optional<int> DlgProcViewSettings::Init(DialogControls& controls) {
  // options_.*box.option reaches the member that the entry points at.
  for (const OptionBox& box : kBoxes) ShowCheck(controls, box.id, options_.*box.option);
  return std::nullopt;
}

std::optional<int> DlgProcViewSettings::Command(int id, DialogControls& controls) {
  // Cancel returns before any read, so options_ stays as it was.
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // Check boxes need no range, so OK stores all seven and always closes with kDialogTrue.
  for (const OptionBox& box : kBoxes) ReadCheck(controls, box.id, options_.*box.option);
  return kDialogTrue;
}

}  // namespace zor::ui
