// libFuzzer target: arbitrary bytes as a data file.
#include <cstdlib>

#include "datafile_fuzz_check.h"
#include "platform/services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A fixed date keeps the written files comparable.
  static zor::HeadlessPlatform platform = [] {
    zor::HeadlessPlatform p;
    p.date = [] { return zor::DateStamp{13, 12, 2026}; };
    return p;
  }();
  static const zor::ScopedPlatform guard(platform);
  if (!zor::fuzz::CheckDataFileInput(data, size)) std::abort();
  return 0;
}
