// The property the data-file fuzzer checks, shared with the test that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "datafile/data_file_reader.h"
#include "datafile/data_file_writer.h"
#include "util/picking.h"

namespace zor::fuzz {

// One of three models kept for all inputs, cleared: far cheaper than a new model per input.
inline ModelArrays& ClearedModel(int slot) {
  static std::unique_ptr<ModelArrays> models[3] = {MakeModel(), MakeModel(), MakeModel()};
  ClearModelArrays(*models[slot]);
  return *models[slot];
}

// Reads the bytes as a data file, which must never crash or overflow. When they read, the
// model must write; once a written file reads, writing and reading it again must give the same
// bytes. Returns false when the write or that fixed point fails.
inline bool CheckDataFileInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ModelArrays& model = ClearedModel(0);
  LineReader input(bytes);
  int status = 0;
  ReadDataFile(input, model, status);
  if (status != 0) return true;
  StringTextOutput first;
  if (WriteDataFileTo(first, kInputFileExtension, model) != 0) return false;

  ModelArrays& second = ClearedModel(1);
  LineReader firstInput(first.text);
  ReadDataFile(firstInput, second, status);
  if (status != 0) return true;  // e.g. a file without a mesh
  StringTextOutput secondText;
  if (WriteDataFileTo(secondText, kInputFileExtension, second) != 0) return false;

  ModelArrays& third = ClearedModel(2);
  LineReader secondInput(secondText.text);
  ReadDataFile(secondInput, third, status);
  if (status != 0) return false;
  StringTextOutput thirdText;
  if (WriteDataFileTo(thirdText, kInputFileExtension, third) != 0) return false;
  return thirdText.text == secondText.text;
}

}  // namespace zor::fuzz
