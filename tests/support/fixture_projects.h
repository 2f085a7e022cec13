// The fixture projects of the graphics and user-interface tests, made by the program's own mesh
// generation and data-file writer and opened as the program opens a project. Install a
// TestPlatform first: opening and calculating show their messages through it.
//
//   test::TestPlatform platform;
//   test::ScratchFolder folder("paint");
//   auto model = test::CalculatedSmallSlopeProject(folder.path());   // nullptr when anything failed
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "analysis/calculation.h"
#include "model/model_arrays.h"
#include "support/scratch_folder.h"

namespace zor::test {

// (1) A slope (ground from (-15, 0) up to the crest y = 6 at x = 10, second layer at y = -2)
// with a slope mesh of one row and three elements between P1 (-2, 0) and P2 (15, 6); a water
// table with its water body; an active capillary fringe (constant suction, hk 2 m); two surface
// loads on the crest beyond P2 that share the point (20, 6);
// one area load and one line load in the sliding body; one anchor from the slope face into the
// ground behind the failure line; one pile from the crest; one member in the slope. Written as
// "small_slope.zor0" into `folder` (created) and opened: project open, no results yet. Before the
// first calculation the layer labels and the anchor's grout start are not yet computed.
std::unique_ptr<ModelArrays> OpenSmallSlopeProject(const std::filesystem::path& folder,
                                                   ClientSize client = {});

// Fixture (1) after one calculation and its completion (CalculateOnce, FinishCalculation): results
// present, results and calculation input written into `folder`. nullptr when the calculation
// failed or gave no admissible solution.
std::unique_ptr<ModelArrays> CalculatedSmallSlopeProject(const std::filesystem::path& folder,
                                                         ClientSize client = {});

// Calculates an opened fixture once and completes its results as the finishing step does, without
// messages or files. False when the calculation failed or gave no admissible solution.
bool CalculateInMemory(ModelArrays& model);

// (2) The footing example's bearing-load mesh (six elements, one row, ZielFlag 1), written as
// "footing.zor0" into `folder` and opened, not calculated.
std::unique_ptr<ModelArrays> OpenFootingProject(const std::filesystem::path& folder, ClientSize client = {});

// (3) The slope example's two layers and water table with no mesh, in memory (the reader refuses
// a file without elements), as a new project has them after the layers were drawn: new-project
// defaults, layer polygons, water body and layer labels; no project open.
std::unique_ptr<ModelArrays> LayersOnlyModel();

// (4) The slope example (ten elements in one row) with its row split in two by the mesh edit
// (twenty elements, two rows, no auxiliary points): opened as "slope.zor0" from `folder`, edited,
// and the calculation input the edit writes opened again, as the program does. Not calculated.
std::unique_ptr<ModelArrays> OpenTwoRowSlopeProject(const std::filesystem::path& folder,
                                                    ClientSize client = {});

}  // namespace zor::test
