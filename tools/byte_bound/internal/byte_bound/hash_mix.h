// Internal to the byte bound: not for its users.
#pragma once
// The hash both searches give their states.
#include <cstdint>

namespace e2e {
inline namespace byte_bound_internal {  // as in cost_model.h

inline std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

}  // namespace byte_bound_internal
}  // namespace e2e
