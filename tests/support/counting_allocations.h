// Test helper: counts every heap allocation of a test program. Include it in exactly one source
// file of the program, for it replaces the global operator new and delete.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace zor::test {
inline std::atomic<long> allocationCount{0};
}  // namespace zor::test

void* operator new(std::size_t size) {
  ++zor::test::allocationCount;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
