// Minimal standard generator, computed without overflow by Schrage's method.
#include "util/random.h"

namespace zor {

double UniformRandom::Next(std::int32_t request) {
  constexpr std::int32_t kModulus = 2147483647;
  constexpr std::int32_t kMultiplier = 48271;
  constexpr std::int32_t kQ = 44488;  // kModulus / kMultiplier
  constexpr std::int32_t kR = 3399;   // kModulus % kMultiplier
  if (request == 1) {
    state_ = seed_;
  } else if (request != 0) {
    seed_ = request;
    state_ = request;
  }
  const std::int32_t hi = state_ / kQ;
  const std::int32_t lo = state_ % kQ;
  std::int32_t next = kMultiplier * lo - kR * hi;
  if (next <= 0) next += kModulus;
  state_ = next;
  return static_cast<double>(state_) / kModulus;
}

}  // namespace zor
