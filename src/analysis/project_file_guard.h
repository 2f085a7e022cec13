// The guard before a data file is replaced: the file's text is built in memory and read back with
// the reader and the mesh check of the loader, so that the program never writes a project file
// it would refuse to open; what became of a write, and the message that says why a file was not
// written, for the caller to show.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "datafile/data_file_reader.h"
#include "datafile/data_file_writer.h"
#include "mesh/mesh_types.h"
#include "model/model_arrays.h"
#include "platform/services.h"

namespace zor {

// String ids of the guard's messages.
inline constexpr int kTextChangeRefused = 9160;    // the change is not taken, the old value stays
inline constexpr int kTextFileRefused = 9161;      // no file written, nothing calculated
inline constexpr int kTextFilesNotWritten = 9192;  // after a result shown: no file written
inline constexpr int kCaptionNotSaveable = 9162;   // "Projekt nicht speicherbar"
inline constexpr int kTextReadOnlyFile = 9171;     // the file is read-only and is not replaced
inline constexpr int kCaptionReadOnlyFile = 9172;

// Why a model would not read back.
struct ProjectFileProblem {
  enum class Kind {
    kNone,
    kEdgeTypeThree,  // an edge of type 3 ("Kluft"), which the reader refuses
    kMeshRefused,    // the mesh check refuses the edge, element or point named by `refusal`
    kNoMesh,         // no elements: no project
    kUnreadable,     // the reader refuses a value or a count (see `read`)
  };
  Kind kind = Kind::kNone;
  MeshRefusal refusal;         // for kEdgeTypeThree the edge, for kMeshRefused what the check named
  ReadFailure read;            // for kUnreadable
  UnwritableValue unwritable;  // for kUnreadable: the value the writer could not write, if any
};

// Builds the data file's text of the model and reads it back into a scratch model as the loader
// reads a file (the reader, the mesh topology, the point variables). 0 when it reads back as a
// project; otherwise -1 and `problem` (when given) says why. The model is not changed.
int CheckProjectReadsBack(const ModelArrays& model, ProjectFileProblem* problem = nullptr);

// The line of a message that names the problem ("ZOR- Rand   7: Rand-Typ 3 ...").
std::string DescribeProjectFileProblem(const ProjectFileProblem& problem);

enum class DataFileWrite {
  kWritten,
  kRefused,   // the model would not read back: nothing written
  kReadOnly,  // the file is read-only: not replaced
  kFailed,    // the file could not be written
};

// What became of a data file to be written, with what its message needs.
struct DataFileWriteReport {
  DataFileWrite result = DataFileWrite::kWritten;
  ProjectFileProblem problem;  // kRefused: why the model would not read back
  std::filesystem::path path;  // the file meant (named by the read-only message)
};

// WriteDataFile for a model already checked, with why it did not write.
DataFileWrite WriteDataFileResult(std::string_view extension, ModelArrays& model);

// WriteDataFile, but only when the file's text reads back as a project (CheckProjectReadsBack);
// the bytes written are those WriteDataFile writes. Nothing is shown: the caller reports.
DataFileWriteReport WriteCheckedDataFile(std::string_view extension, ModelArrays& model);

// The message of a write that did not happen: the refused project with the problem (`textId`
// kTextFileRefused or kTextChangeRefused), the read-only file with its path, or the file-error
// message. The window beeps before it.
MessageContent DataFileWriteMessage(const DataFileWriteReport& report, int textId = kTextFileRefused);

}  // namespace zor
