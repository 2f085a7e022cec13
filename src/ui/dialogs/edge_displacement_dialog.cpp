// Template 132 "Randverschiebungskomponenten" and its procedure.
#include "ui/dialogs/edge_displacement_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Control ids of template 132; 1051 and 1171 are the same ids that template 162 uses for the
// tan(phi) factor and the edge number.
enum Control { kVn = 1049, kVt = 1050, kTanPhiFactor = 1051, kCFactor = 1163, kEdgeNumber = 1171 };
// Group boxes are numbered from 1 and serve as parents in the layout positions below.
enum Box { kComponents = 1, kEdge, kNotes };

// The long notes are broken into lines where the window would wrap them.
constexpr ControlTemplate kControls[] = {
    GroupBox(kComponents, "Verschiebungskante", {kDialogBox, 0, 0}),
    Label("Verschiebung normal : vn", {kComponents, 0, 0}),
    EditField(kVn, {kComponents, 0, 1}),
    Label("Verschiebung tangential : vt", {kComponents, 1, 0}),
    EditField(kVt, {kComponents, 1, 1}),
    GroupBox(kEdge, "Kanten-Nummer", {kDialogBox, 0, 1}),
    StaticText(kEdgeNumber, "Nummer", {kEdge, 0, 0}),
    GroupBox(kNotes, "Hinweise", {kDialogBox, 1, 0, 2}),
    Label("Die Verschiebungskante kann ein Fundament, eine Wand oder -bei einem Standsicherheitsproblem-\r"
          "ein 'fiktives Fundament' sein. Von den vorzugebenden Werten vn und vt sind die Vorzeichen\r"
          "maßgebend. (vgl. aktives oder passives Erddruckproblem).",
          {kNotes, 0, 0, 2}),
    Label("Multiplaktionsfaktor für tan (phi)", {kNotes, 1, 0}),
    EditField(kTanPhiFactor, {kNotes, 1, 1}),
    Label("Bei einem Grundbruchprojekt ist der obige Multiplikationsfaktor für tan (phi) i.a. zu 0 zu\r"
          "setzen. Nur bei erzwungenen symmetrischen halbseitigen Grundbruchfiguren ist ein Faktor <> 0\r"
          "sinnvoll. Für cmult sollte stets 0 gesetzt werden.",
          {kNotes, 2, 0, 2}),
    Label("Bei Erdruckproblemen ist z.B. ein Faktor von 0.333 oder 0.5 oder 0.666 sinnvoll. Dieser Wert\r"
          "ist stets ohne Vorzeichen als Zahl und nicht als Bruch einzugeben.",
          {kNotes, 3, 0, 2}),
    Label("Multiplikationsfaktor für c", {kNotes, 4, 0}),
    EditField(kCFactor, {kNotes, 4, 1}),
    Label("Die Multiplikatoren gelten nicht für direkt zugeordnete Scherfestigkeiten", {kNotes, 5, 0, 2}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

// The template takes its id, title and style from the header and lists the controls above.
constexpr DialogTemplate kTemplate{kTemplateEdgeDisplacement, "Randverschiebungskomponenten", kDialogPlain,
                                   kControls};
// The static object registers the template when the program starts, before any dialog is opened.
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

// Init fills the two multiplier edits from the block and the two components from the row; the edge
// number is only shown and is never read back.
std::optional<int> DlgProcEdgeDisplacement::Init(DialogControls& controls) {
  ShowReal(controls, kTanPhiFactor, block_.value1);
  ShowReal(controls, kCFactor, block_.value2);
  ShowReal(controls, kVn, row_.vn);
  ShowReal(controls, kVt, row_.vt);
  ShowInteger(controls, kEdgeNumber, block_.number1, 3);
  return std::nullopt;
}

std::optional<int> DlgProcEdgeDisplacement::Command(int id, DialogControls& controls) {
  // Cancel ends with false before anything is read, so the row and the block stay as they came.
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // The reads write straight into block_ and row_, which are also handed to ReadAllOrNothing; its
  // result is the dialog's result, and nullopt keeps the dialog open.
  return ReadAllOrNothing(
      controls,
      [&] {
        // Both multipliers must pass the 0-to-1 test; the notes ask for a plain number such as
        // 0.333, not a fraction.
        ReadReal(controls, kTanPhiFactor, block_.value1, Stored(kZeroToOne));
        ReadReal(controls, kCFactor, block_.value2, Stored(kZeroToOne));
        // vn and vt take any real value, because only their signs are used.
        ReadReal(controls, kVn, row_.vn, kStoredValue);
        ReadReal(controls, kVt, row_.vt, kStoredValue);
      },
      block_, row_);
}

}  // namespace zor::ui
