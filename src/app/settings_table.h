// The calculation settings zor-calc changes with --set NAME=VALUE, by their record field names.
#pragma once

#include <ostream>
#include <string_view>

#include "model/model_arrays.h"

namespace zor::app {

// Whether NAME is a setting.
bool IsSettingName(std::string_view name);

// Sets the named setting from its text; false when the text is no value of the field's kind
// (reals and integers in C notation, flags as 0/1, true/false or T/F).
bool ApplySetting(ModelArrays& model, std::string_view name, std::string_view value);

// One line per setting: name, accepted values, and the default of a freshly loaded project.
void PrintSettings(std::ostream& out);

}  // namespace zor::app
