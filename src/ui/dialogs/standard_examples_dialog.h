// The key to the names of the standard example projects (template 154).
#pragma once

#include "ui/dialogs/information_dialog.h"

namespace zor::ui {

inline constexpr int kTemplateStandardExamples = 154;

class DlgProcStandardExamples : public InformationDialog {};

}  // namespace zor::ui
