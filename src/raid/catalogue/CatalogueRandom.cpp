#include "raid/catalogue/CatalogueRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <limits>

namespace tarnwick::catalogue_random {

namespace {

std::uint64_t systemRandom64() {
  std::uint64_t word = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&word);
  std::size_t filled = 0;
  while (filled < sizeof word) {
    const ssize_t got = getrandom(bytes + filled, sizeof word - filled, 0);
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
    } else if (got < 0 && errno != EINTR) {
      // getrandom cannot fail on a supported kernel once the pool is seeded;
      // should it, fall back to the secure device rather than a weak draw.
      std::uint64_t fallback = 0;
      if (FILE* device = std::fopen("/dev/urandom", "rb")) {
        const std::size_t read = std::fread(&fallback, 1, sizeof fallback, device);
        std::fclose(device);
        if (read == sizeof fallback) return fallback;
      }
      return word;
    }
  }
  return word;
}

}  // namespace

std::size_t systemRandomIndex(std::size_t count) {
  if (count <= 1) return 0;
  const auto n = static_cast<std::uint64_t>(count);
  // Reject the top partial block of the 64-bit range so that every index is
  // equally likely.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
  std::uint64_t word = systemRandom64();
  while (word >= limit) word = systemRandom64();
  return static_cast<std::size_t>(word % n);
}

}  // namespace tarnwick::catalogue_random
