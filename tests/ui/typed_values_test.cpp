// What a German engineer types into each kind of dialog field, and what the dialog does with it:
// the value stored (decimal comma or point, the clamps the fields keep), or one message naming
// the field and what it accepts, with nothing of the dialog stored. A field whose value the data
// file holds takes only what the file's field can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/optimisation.h"
#include "model/records.h"
#include "model/settings.h"
#include "platform/services.h"
#include "refusal_check.h"
#include "support/table_rows.h"
#include "ui/dialogs/area_load_dialog.h"
#include "ui/dialogs/calculation_settings_dialog.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/layer_values_dialog.h"
#include "ui/dialogs/object_count_dialog.h"
#include "ui/dialogs/pso_parameters_dialog.h"
#include "ui/scripted_window_system.h"

namespace zor::ui {
namespace {

// One kind of field in a real dialog: the value it holds when the dialog opens, and the value
// after the dialog ran with the text typed into the field and OK pressed.
struct FieldKind {
  int templateId;
  int editId;
  double opened;
  std::function<double(WindowSystem&)> run;
};

FieldKind AnyReal() {  // area load, horizontal stress at the start: every number
  return {kTemplateAreaLoad, 1066, -7.0, [](WindowSystem& ws) {
            AreaLoadRecord load{};
            load.Fx_Anf = -7.0;
            DialogTransferBlock block;
            DlgProcAreaLoad dialog(load, block);
            ws.RunDialog(kTemplateAreaLoad, dialog);
            return load.Fx_Anf;
          }};
}

LayerRecord OpenedLayer() {
  LayerRecord layer{};
  layer.gamma_f = 19.0;
  layer.phi = 30.0;
  layer.tanPhi = std::tan(30.0 * std::acos(-1.0) / 180.0);
  return layer;
}

FieldKind NotNegativeReal() {  // layer values, moist unit weight: >= 0
  return {kTemplateLayerValues, 1031, 19.0, [](WindowSystem& ws) {
            LayerRecord layer = OpenedLayer();
            DialogTransferBlock block;
            DlgProcLayerValues dialog(layer, block);
            ws.RunDialog(kTemplateLayerValues, dialog);
            return layer.gamma_f;
          }};
}

FieldKind FrictionAngle() {  // layer values, phi: >= 0, limited to 85
  return {kTemplateLayerValues, 1033, 30.0, [](WindowSystem& ws) {
            LayerRecord layer = OpenedLayer();
            DialogTransferBlock block;
            DlgProcLayerValues dialog(layer, block);
            ws.RunDialog(kTemplateLayerValues, dialog);
            EXPECT_DOUBLE_EQ(layer.tanPhi, std::tan(layer.phi * std::acos(-1.0) / 180.0))
                << "tan(phi) follows";
            return layer.phi;
          }};
}

FieldKind ClampedReal() {  // calculation settings, fpsi: any number, limited to -1..1
  return {kTemplateCalculationSettings, 1323, 0.25, [](WindowSystem& ws) {
            DialogTransferBlock block;
            block.value4 = 0.25;
            DlgProcCalculationSettings dialog(block);
            ws.RunDialog(kTemplateCalculationSettings, dialog);
            return block.value4;
          }};
}

FieldKind ClampedCount() {  // number of layers: any integer, limited to 1..24
  return {127, 1040, 3.0, [](WindowSystem& ws) {
            ObjectCounts counts{};
            counts.layerCount = 3;
            DlgProcLayerCount dialog(counts);
            ws.RunDialog(127, dialog);
            return static_cast<double>(counts.layerCount);
          }};
}

OptimisationRecord OpenedOptimisation() {
  OptimisationRecord o{};
  auto settings = std::make_unique<ProjectSettingsRecord>();
  SetNewProjectRecordDefaults(*settings, o);
  SetFirstLoadRecordDefaults(*settings, o, 20.0);
  return o;
}

FieldKind Particles() {  // PSO parameters, particle count: 1 up to the swarm's bound
  return {kTemplatePsoParameters, 1348, 50.0, [](WindowSystem& ws) {
            OptimisationRecord o = OpenedOptimisation();
            DlgProcPsoParameters dialog(o);
            ws.RunDialog(kTemplatePsoParameters, dialog);
            return static_cast<double>(o.particleCount);
          }};
}

struct TypedRow {
  const char* name;
  FieldKind (*kind)();
  std::string typed;
  double stored;     // the field's value afterwards (when refused: the value it opened with)
  const char* said;  // a piece of the refusal; nullptr: taken without a message
};
ZOR_PRINT_ROW_NAME(TypedRow)

class TypedValue : public testing::TestWithParam<TypedRow> {};

TEST_P(TypedValue, IsStoredOrRefusedAloud) {
  const TypedRow& row = GetParam();
  const FieldKind kind = row.kind();
  ScriptedWindowSystem ws;
  HeadlessPlatform platform;
  ScopedPlatform installed(platform);
  ws.dialogAnswers.push_back(
      {kind.templateId, [&](FakeDialogControls& c) { c.texts[kind.editId] = row.typed; }, {kIdOk}});
  const double value = kind.run(ws);
  if (row.said) {
    EXPECT_EQ(value, kind.opened) << "nothing is stored";
    EXPECT_EQ(ws.dialogs.at(0).result, kDialogFalse);
    ExpectRefusal(platform, ws.dialogs.at(0).ended, kind.editId);
    ASSERT_EQ(platform.messageTexts.size(), 1u);
    EXPECT_NE(platform.messageTexts[0].find(row.said), std::string::npos) << platform.messageTexts[0];
  } else {
    EXPECT_DOUBLE_EQ(value, row.stored);
    EXPECT_EQ(ws.dialogs.at(0).result, kDialogTrue);
    ExpectRefusal(platform, ws.dialogs.at(0).ended, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedValue,
    testing::Values(
        // Real fields read a decimal comma as well as a point.
        TypedRow{"RealDecimalComma", AnyReal, "27,5", 27.5, nullptr},
        TypedRow{"RealDecimalPoint", AnyReal, "27.5", 27.5, nullptr},
        TypedRow{"RealNegativeWithComma", AnyReal, "-0,75", -0.75, nullptr},
        TypedRow{"RealCommaAndExponent", AnyReal, "1,5e3", 1500.0, nullptr},
        TypedRow{"RealTrailingComma", AnyReal, "3,", 3.0, nullptr},
        TypedRow{"RealLetters", AnyReal, "abc", -7.0,
                 "Zulässig ist eine Zahl von -9,99999E+98 bis 9,99999E+98."},
        TypedRow{"RealEmpty", AnyReal, "", -7.0, "„linker Punkt: "},
        TypedRow{"RealBeyondDoubleRange", AnyReal, "1e400", -7.0, "eine Zahl"},
        TypedRow{"RealTwoCommas", AnyReal, "1,2,3", -7.0, "eine Zahl"},
        // A lower bound is said with the field's name.
        TypedRow{"NotNegativeZero", NotNegativeReal, "0", 0.0, nullptr},
        TypedRow{"NotNegativeComma", NotNegativeReal, "18,5", 18.5, nullptr},
        TypedRow{"NotNegativeBelow", NotNegativeReal, "-1", 19.0, "eine Zahl von 0 bis 9,99999E+98"},
        // The data file writes an exponent of two digits: what needs three
        // is refused when it is typed, with what the field can hold.
        TypedRow{"RealLargestTheFileHolds", AnyReal, "-9,99999e98", -9.99999e98, nullptr},
        TypedRow{"RealAboveWhatTheFileHolds", AnyReal, "1e99", -7.0,
                 "Zulässig ist eine Zahl von -9,99999E+98 bis 9,99999E+98."},
        TypedRow{"RealRoundedAboveWhatTheFileHolds", AnyReal, "9,9999996e98", -7.0, "bis 9,99999E+98."},
        TypedRow{"RealThreeDigitExponent", AnyReal, "-1e308", -7.0, "von -9,99999E+98"},
        TypedRow{"RealSmallestTheFileHolds", AnyReal, "1e-100", 1e-100, nullptr},
        TypedRow{"RealBelowWhatTheFileHolds", AnyReal, "-1e-150", -7.0,
                 "Zulässig ist eine Zahl von -9,99999E+98 bis 9,99999E+98, außer "
                 "Beträgen zwischen 0 und 1E-100."},
        TypedRow{"NotNegativeAboveWhatTheFileHolds", NotNegativeReal, "1e100", 19.0,
                 "eine Zahl von 0 bis 9,99999E+98."},
        TypedRow{"FrictionAngleBelowWhatTheFileHolds", FrictionAngle, "1e-120", 30.0,
                 "außer Beträgen zwischen 0 und 1E-100"},
        // A setting the file does not hold keeps its own range.
        TypedRow{"ClampedRealFarAbove", ClampedReal, "1e200", 1.0, nullptr},
        // The friction angle keeps its limit of 85 degrees.
        TypedRow{"FrictionAngleComma", FrictionAngle, "27,5", 27.5, nullptr},
        TypedRow{"FrictionAngle90Limited", FrictionAngle, "90", 85.0, nullptr},
        TypedRow{"FrictionAngleNegative", FrictionAngle, "-5", 30.0, "Reibungswinkel"},
        // fpsi keeps its clamp to -1..1.
        TypedRow{"ClampedRealComma", ClampedReal, "-0,5", -0.5, nullptr},
        TypedRow{"ClampedRealAbove", ClampedReal, "3", 1.0, nullptr},
        TypedRow{"ClampedRealLetters", ClampedReal, "x", 0.25, "eine Zahl"},
        // Integer fields: a comma still separates values, every clamp stays.
        TypedRow{"CountClampedTo24", ClampedCount, "99999", 24.0, nullptr},
        TypedRow{"CountClampedToOne", ClampedCount, "-4", 1.0, nullptr},
        TypedRow{"CountCommaEndsTheValue", ClampedCount, "2,5", 2.0, nullptr},
        TypedRow{"CountFraction", ClampedCount, "2.5", 3.0, "eine ganze Zahl"},
        TypedRow{"CountEmpty", ClampedCount, "", 3.0, "eine ganze Zahl"},
        // A count that sizes memory names its bound.
        TypedRow{"ParticlesAtTheBound", Particles, "20140", 20140.0, nullptr},
        TypedRow{"ParticlesBeyondTheBound", Particles, "2000000000", 50.0,
                 "„nach Literatur PSO: Partikel- Anzahl“"},
        TypedRow{"ParticlesZero", Particles, "0", 50.0, "eine ganze Zahl von 1 bis 20140"}),
    test::RowName());

// The ranges the PSO dialog states beside its counts are the bounds its fields keep.
TEST(TypedValueBounds, StatedBesideTheCounts) {
  const DialogTemplate* pso = FindDialogTemplate(kTemplatePsoParameters);
  ASSERT_NE(pso, nullptr);
  std::vector<std::string> labels;
  for (const ControlTemplate& c : pso->controls) {
    if (c.kind == ControlKind::kText) labels.emplace_back(c.text);
  }
  for (const std::string& stated :
       {"Partikel- Anzahl (1 bis " + std::to_string(kMaxParticleCount) + ")",
        "iter = Anzahl der Iterationen (1 bis " + std::to_string(kMaxIterations) + ")"}) {
    EXPECT_NE(std::find(labels.begin(), labels.end(), stated), labels.end()) << stated;
  }
  // The message names the field without the range, which it states as what the field accepts.
  EXPECT_EQ(FieldCaption(*pso, 1348), "nach Literatur PSO: Partikel- Anzahl");
  // Three tables of particleCount x (variableCount + 2) reals within 256 MB at the most variables.
  EXPECT_LE(static_cast<long long>(kMaxParticleCount) * (kMaxVariables + 2) * 8, 256LL * 1024 * 1024);
  EXPECT_GT(static_cast<long long>(kMaxParticleCount + 1) * (kMaxVariables + 2) * 8, 256LL * 1024 * 1024);
}

}  // namespace
}  // namespace zor::ui
