// The individual-mesh wizard answered without a window, for comparing with runs through dialogs:
// every dialog accepted as it opens, and a test that two models hold the same entered mesh.
#pragma once

#include "mesh/individual_mesh_wizard.h"
#include "model/model_arrays.h"

namespace zor::test {

// Accepts the counts, the corner-count preset and every element's numbers as shown.
class PresetMeshDialogs : public IndividualMeshDialogs {
 public:
  std::optional<CountsDialogEntry> AskCounts(const IndividualMeshCounts& shown) override;
  int AskCornerCount(int element, int elementCount, int preset) override;
  std::optional<ElementNumbersEntry> AskElementNumbers(int element, const ElementNumbers& shown) override;
  void ShowSurveyGrid() override {}
  void EndCurrentCommand() override {}
};

// The mesh the wizard enters: sizes, element corners and edges, edge types, ends and neighbours,
// point types, displacement rows.
void ExpectSameEnteredMesh(const ModelArrays& actual, const ModelArrays& expected);

}  // namespace zor::test
