// Template 127 "Schichten": how many layers to draw, with the hints on drawing them.
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_count_dialog.h"

namespace zor::ui {
namespace {

// Group box ids: kCount holds the count field, kHint the drawing hints.
enum Box { kCount = 1, kHint };

// The edit id comes from kLayerCountDialog, so this template and the count procedure agree on it.
// There is only an OK button, no Cancel.
constexpr ControlTemplate kControls[] = {
    GroupBox(kCount, "Anzahl der Schichten", {kDialogBox, 0, 0}),
    Label("Schichtzahl >=1", {kCount, 0, 0}),
    EditField(kLayerCountDialog.editId, {kCount, 0, 1}),
    GroupBox(kHint, "Hinweis zur Erstellung der Schichten", {kDialogBox, 1, 0}),
    Label("Die Schichten werden von oben nach unten erstellt. Die GOK ist die erste = oberste "
          "Schichtbegrenzung. ",
          {kHint, 0, 0}),
    Label("Jeder Polygonzug wird durch Punkte von links nach rechts über Mausklicks erzeugt", {kHint, 1, 0}),
    Label("Die 'normalen' Punkte werden mit der linken Maustaste gesetzt, nur der letzte Punkt ist mit der "
          "rechten Maustaste zu setzen.",
          {kHint, 2, 0}),
    Label("Eine horizontale Linie wird durch einen einzigen Mausklick mit der rechten Maustaste erzeugt.",
          {kHint, 3, 0}),
    Label("Die Polygonzüge dürfen sich nicht schneiden. Identische Punkte sind zulässig.", {kHint, 4, 0}),
    Label("Der Fang- Modus ist zu beachten.", {kHint, 5, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

// The template id is taken from kLayerCountDialog as well, keeping the template and its
// description in one place.
constexpr DialogTemplate kTemplate{kLayerCountDialog.templateId, "Schichten", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace
}  // namespace zor::ui
