// The program information (template 4332): maker, name, version, copyright and comments.
#pragma once

#include <string>

#include "ui/dialogs/information_dialog.h"

namespace zor::ui {

inline constexpr int kTemplateAbout = 4332;

// One text of the program's version block by its key name ("CompanyName", "FileDescription",
// "ProductVersion", "LegalCopyright", "Comments"); empty for any other key.
std::string VersionValue(const std::string& key);

// The statics that name a key show its value.
class DlgProcAbout : public InformationDialog {
 public:
  std::optional<int> Init(DialogControls& controls) override;
};

}  // namespace zor::ui
