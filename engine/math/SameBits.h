#pragma once
#include <cstring>
#include <type_traits>

namespace hm {

// Bit for bit (a NaN matches itself, 0 and -0 differ): for caches that may only hand back what
// working it out again would give exactly. For plain records without padding.
template <class T>
bool sameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace hm
