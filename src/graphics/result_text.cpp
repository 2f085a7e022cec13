// Result text and layer legend.
#include "graphics/result_text.h"

#include <cmath>

#include "datafile/number_format.h"
#include "datafile/text_io.h"
#include "graphics/drawing_guards.h"
#include "graphics/drawing_styles.h"
#include "graphics/picture_text.h"
#include "platform/string_table.h"

namespace zor::gfx {
namespace {

constexpr int kLineHeight = 30;

// The objective's label and no-solution value of the last call with a known ZielFlag.
struct ObjectiveMemory {
  int textId = 0;
  double noSolutionValue = std::nan("");
};
ObjectiveMemory gObjective;

std::string General20(double value) {
  return FormatGeneral(value, 20, 6);
}

}  // namespace

std::string FormatObjectiveText(int zielFlag, double value) {
  if (zielFlag == 1) {
    gObjective = {kTextExternalWork, kFailureValueWork};
  } else if (zielFlag == 2) {
    gObjective = {kTextSafetyFactor, kFailureValueSafety};
  }
  if (value == gObjective.noSolutionValue) return LoadString(kTextNoAdmissibleSolution);
  return LoadString(gObjective.textId) + General20(value);
}

void ResetObjectiveTextMemory() {
  gObjective = {};
}

void DrawResultText(DeviceContext& dc, const OptimisationRecord& o, std::string_view projectName, int x,
                    int y, bool dilatancyOn) {
  dc.SetTextAlign(TextAlign::kLeftTop);
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  const std::string objective = FormatObjectiveText(o.ZielFlag, o.targetValue);

  SelectFont(dc, 'f', 40, 'h', kBlack);
  TextOutTrimmed(dc, {x, y}, LoadString(kTextProjectTitle) + std::string(TrimTrailingBlanks(projectName)));
  y += 50;
  if (dilatancyOn) {
    SelectFont(dc, 'n', 25, 'h', Rgb(0, 150, 0));
    TextOutTrimmed(dc, {x, y}, LoadString(kTextDilatancyKinematics));
    y += kLineHeight;
  }
  SelectFont(dc, 'n', 25, 'h', Rgb(0, 0, 255));
  TextOutTrimmed(dc, {x, y}, objective);

  auto warn = [&](int textId) {
    SelectFont(dc, 'n', 25, 'h', Rgb(255, 0, 0));
    y += kLineHeight;
    TextOutTrimmed(dc, {x, y}, LoadString(textId));
  };
  y += kLineHeight;
  if (o.ZielFlag == 2) {
    TextOutTrimmed(dc, {x, y},
                   LoadString(kTextUtilisation) + " =" + FormatInteger(o.utilisationPercent, 5) + " %");
    // The bound is the single-precision 0.1, as the factor of safety was once held.
    if (o.tensionPenalty != 0.0 || o.invalidGeometry || o.targetValue < static_cast<double>(0.1f)) {
      warn(kTextResultUnusable);
    }
  } else {
    TextOutTrimmed(dc, {x, y}, LoadString(kTextLimitLoad) + " =" + General20(o.limitLoad));
    if (o.tensionPenalty != 0.0) warn(kTextResultWrongTension);
  }
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

std::string LayerLegendLine(int k, const LayerRecord& layer) {
  std::string line = TwoDigitNumber(k) + " ";
  for (double value : {layer.gamma_f, layer.gamma_r, layer.phi}) line += FormatFixed(value, 6, 2) + " ";
  for (double value : {layer.c, layer.cgrad}) line += FormatFixed(value, 8, 2) + " ";
  return line;
}

void DrawLayerLegend(DeviceContext& dc, int x, int y, int layerCount,
                     const Arr1<LayerRecord, kMaxObjects>& layers) {
  constexpr int kSpacing = 25;
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  dc.SetTextAlign(TextAlign::kLeftTop);
  SelectFont(dc, 'n', 15, 'h', kBlack);
  TextOutTrimmed(dc, {x, y}, LoadString(kTextLegendTitle));
  TextOutTrimmed(dc, {x, y + kSpacing}, LoadString(kTextLegendColumns));
  for (int k = 1; k <= CountWithin(layerCount, kMaxObjects); ++k) {
    TextOutTrimmed(dc, {x, y + kSpacing * (k + 1)}, LayerLegendLine(k, layers[k]));
  }
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

}  // namespace zor::gfx
