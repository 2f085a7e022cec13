// Template 4332 "Info über Programm und Autor" and its procedure.
#include "ui/dialogs/about_dialog.h"

#include "ui/dialogs/dialog_template.h"
#include "version.h"

namespace zor::ui {
namespace {

enum Box { kProgram = 1 };

// The statics in the order they are filled, each with the key whose value replaces its text.
struct KeyStatic {
  int id;
  std::string_view key;
};
// Init walks this table, so this is the fill order; each id matches a StaticText in kControls,
// whose order on screen is different.
constexpr KeyStatic kKeyStatics[] = {
    {200, "CompanyName"},    {201, "FileDescription"}, {202, "ProductVersion"},
    {203, "LegalCopyright"}, {204, "Comments"},
};

// Each static starts out showing its key name as its text, and that name stays when the key's
// value is empty.
constexpr ControlTemplate kControls[] = {
    Icon(4331, ":/information/zor.svg", {kDialogBox, 0, 0}),
    GroupBox(kProgram, "", {kDialogBox, 0, 1}),
    StaticText(201, "FileDescription", {kProgram, 0, 0}),
    StaticText(202, "ProductVersion", {kProgram, 1, 0}),
    StaticText(204, "Comments", {kProgram, 2, 0}),
    StaticText(200, "CompanyName", {kProgram, 3, 0}),
    StaticText(203, "LegalCopyright", {kProgram, 4, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

constexpr DialogTemplate kTemplate{kTemplateAbout, "Info über Programm und Autor", kDialogPlain, kControls};
// Built once at namespace scope from kTemplate.
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

// Exact, case-sensitive comparison against the five key names, each mapped to its version macro.
std::string VersionValue(const std::string& key) {
  if (key == "CompanyName") return ZOR_COMPANY_NAME;
  if (key == "FileDescription") return ZOR_FILE_DESCRIPTION;
  if (key == "ProductVersion") return ZOR_PRODUCT_VERSION;
  if (key == "LegalCopyright") return ZOR_LEGAL_COPYRIGHT;
  if (key == "Comments") return ZOR_COMMENTS;
  return {};
}

std::optional<int> DlgProcAbout::Init(DialogControls& controls) {
  for (const KeyStatic& entry : kKeyStatics) {
    // The key is copied into a std::string because VersionValue takes one.
    const std::string value = VersionValue(std::string(entry.key));
    // An empty value leaves the static's text unchanged rather than blanking it.
    if (!value.empty()) controls.SetText(entry.id, value);
  }
  return std::nullopt;
}

}  // namespace zor::ui
