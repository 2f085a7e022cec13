// Uniform random numbers in (0, 1) from the minimal standard generator (48271, 2^31 - 1).
#pragma once

#include <cstdint>

namespace zor {

class UniformRandom {
 public:
  // A request with 0 draws the next value; 1 restarts from the stored seed; any other value
  // becomes the stored seed and the state. Every request returns one draw.
  double Next(std::int32_t request = 0);

  std::int32_t State() const { return state_; }

 private:
  std::int32_t seed_ = 1;
  std::int32_t state_ = 1;
};

}  // namespace zor
