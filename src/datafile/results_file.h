// The results file (".out"): the report of one calculated mechanism, and the force components
// it completes in the model for the force-polygon pictures.
#pragma once

#include "datafile/text_io.h"
#include "model/model_arrays.h"

namespace zor {

// Stores the force components of every kinematic edge, the water forces of the free-surface
// edges and, with the pseudo-3-D option, the 2-D flank forces of every element.
void CompleteResultFields(ModelArrays& model);

// Completes the fields, then writes the file named by resultsFilePath, replacing it only when
// the whole file was written. Returns 0, or -1 when the file could not be written.
int WriteResultsFile(ModelArrays& model);

// Whether the report presents the result as usable: it marks it neither unusable nor wrong
// (no failed evaluation, no failure value, no tension, and a factor of safety above 0.1).
bool ResultUsable(const OptimisationRecord& optimisation);

// Writes the report of the completed fields into any output.
void WriteResultsTo(TextOutput& output, const ModelArrays& model);

}  // namespace zor
