// The mesh edit command up to the reload: the capacity test with its message, the confirmation
// of a picked edit, and the rebuilt mesh written as the calculation input.
#pragma once

#include "analysis/project_file_guard.h"
#include "mesh/mesh_edit.h"
#include "model/model_arrays.h"

namespace zor {

// Message ids of the edit commands.
inline constexpr int kTextTooManyElements = 51;  // "Die Netz-Verfeinerung kann\r nicht durchgeführt ..."
inline constexpr int kCaptionEditAborted = 53;   // "Netz- Verfeinerung abgebrochen"
inline constexpr int kTextAcceptEdit = 182;      // "ZORNetz Änderung akzeptieren ?"
inline constexpr int kCaptionAcceptEdit = 183;   // "ZORNetz"

// Carries out the model's edit request: rebuilds the mesh for the new counts and writes it as
// the calculation input file (".zor"). Returns 0 when it was written; then the model's variable
// list and auxiliary-point count are those of the new mesh, as the load that follows expects.
// Returns -1 when nothing was written (no regular mesh, a request that does not fit, a mesh that
// would not read back, or a file that cannot be written); the model is then unchanged, and
// `written` (when given) tells why (kWritten: no mesh was rebuilt).
int ChangeMeshRowsColumns(ModelArrays& model, DataFileWriteReport* written = nullptr);

// What applying a mesh edit came to.
enum class MeshEditOutcome {
  kNothing,      // no request, or an individual mesh
  kRefused,      // beyond the capacity: the message was shown
  kDeclined,     // the user did not confirm the picked edit
  kWriteFailed,  // the edited mesh was not rebuilt or not written: for the caller to report
  kReload,       // written; the project path names the calculation input, which is to be loaded
};

// The edit command's steps up to the load: the capacity test with its message, the confirmation
// of the picked edits (operations 3 to 6), the rebuild and write, then the request's ranges
// cleared and the path set to the calculation input. Every outcome but kReload clears the
// request and leaves the model and its files as they were; after kWriteFailed `written` (when
// given) tells why, as ChangeMeshRowsColumns does.
MeshEditOutcome ApplyMeshEdit(ModelArrays& model, DataFileWriteReport* written = nullptr);

}  // namespace zor
