// The colour legend (template 138): the symbols and colours of points, edges, lines, loads and
// constructions in the drawing, each beside its meaning.
#pragma once

#include "ui/dialogs/information_dialog.h"

namespace zor::ui {

inline constexpr int kTemplateColourLegend = 138;

class DlgProcColourLegend : public InformationDialog {};

}  // namespace zor::ui
