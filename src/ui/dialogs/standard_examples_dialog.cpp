// Template 154 "Identifikation der Standard- Beispiele": what the letters and numbers of an
// example's name stand for.
#include "ui/dialogs/standard_examples_dialog.h"

#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Four boxes: three stacked in column 0 and the attribute key beside them in column 1.
enum Box { kProjectType = 1, kNumber, kTarget, kAttributes };

// Every text is a fixed label, with no edit fields or check boxes. The procedure is
// InformationDialog with nothing added, so nothing is read back. Each label pairs a letter or
// letter pair of an example's name with its meaning: the project type first, then the example
// number, the target function and any attributes. Changing a letter here only changes the key
// shown, not the names of the examples.
constexpr ControlTemplate kControls[] = {
    GroupBox(kProjectType, "Projekttyp", {kDialogBox, 0, 0}),
    Label("fb = freie Böschung", {kProjectType, 0, 0}),
    Label("fu = Fundament", {kProjectType, 1, 0}),
    Label("wa = Wand", {kProjectType, 2, 0}),
    Label("ea = aktiver Erddruck", {kProjectType, 3, 0}),
    Label("ep= passiver Erddruck", {kProjectType, 4, 0}),
    GroupBox(kNumber, "Zahl = Beispielnummer", {kDialogBox, 1, 0, 2}),
    Label("Die erste Zahl nach dem Projekttyp ist eine Beispielnummer des vorstehenden Projekttyps",
          {kNumber, 0, 0}),
    GroupBox(kTarget, "Zielfunktion", {kDialogBox, 2, 0}),
    Label("s = Standsicherheit", {kTarget, 0, 0}),
    Label("a = Äußere Arbeit", {kTarget, 1, 0}),
    GroupBox(kAttributes, "Attribute", {kDialogBox, 0, 1}),
    Label("k = Anker", {kAttributes, 0, 0}),
    Label("b = Bauteil", {kAttributes, 1, 0}),
    Label("w = Wasserlinie", {kAttributes, 2, 0}),
    Label("o = Oberflächenlast", {kAttributes, 3, 0}),
    Label("p = Pfahl", {kAttributes, 4, 0}),
    Label("i = individuelles ZOR- Netz", {kAttributes, 5, 0}),
    Label("f = tiefll. Flächenlast", {kAttributes, 6, 0}),
    Label("l = tiefll. Linienlast", {kAttributes, 7, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

// Registered under kTemplateStandardExamples, the id shared with the header.
constexpr DialogTemplate kTemplate{kTemplateStandardExamples, "Identifikation der Standard- Beispiele",
                                   kDialogPlain, kControls};
// A namespace-scope constant, so the template is handed on during static initialisation.
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace
}  // namespace zor::ui
