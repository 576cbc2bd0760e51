#include "support/Random.h"

#include <cctype>
#include <cstdio>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace tarnwick {

namespace {

// Fills the buffer from the kernel's random source. getrandom blocks only
// until the pool is first seeded at boot; it is retried on interruption and
// on short reads. Should the call be missing (very old kernels), /dev/urandom
// serves instead.
bool fillFromKernel(unsigned char* buffer, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t got = getrandom(buffer + filled, size - filled, 0);
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    break;
  }
  if (filled == size) return true;

  const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  while (filled < size) {
    const ssize_t got = ::read(fd, buffer + filled, size - filled);
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    break;
  }
  ::close(fd);
  return filled == size;
}

// Both forms of uniformDouble share this loop; only the word source differs.
template <class NextWord>
double uniformDoubleFrom(double lower, double upper, NextWord&& nextWord) {
  const double width = upper - lower;
  if (!(lower < upper) || !std::isfinite(width)) return lower;
  for (;;) {
    const double u = unitFromWord(nextWord());
    // Written as two steps on purpose: the product is rounded before the sum.
    const double scaled = width * u;
    const double x = scaled + lower;
    if (x != upper) return x;
  }
}

}  // namespace

std::uint64_t systemRandom64() {
  unsigned char bytes[sizeof(std::uint64_t)];
  if (!fillFromKernel(bytes, sizeof bytes)) {
    // No kernel source at all: the process still needs a value, so derive
    // one from what differs between calls. Not secure, never expected.
    static SplitMix64 fallback{static_cast<std::uint64_t>(::getpid()) ^
                               reinterpret_cast<std::uintptr_t>(&fallback)};
    return fallback.next();
  }
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

double uniformDouble(double lower, double upper) {
  return uniformDoubleFrom(lower, upper, [] { return systemRandom64(); });
}

double uniformDouble(double lower, double upper, SplitMix64& generator) {
  return uniformDoubleFrom(lower, upper, [&generator] { return generator.next(); });
}

std::size_t systemRandomIndex(std::size_t count) {
  if (count <= 1) return 0;
  const auto n = static_cast<std::uint64_t>(count);
  // Reject the lowest (2^64 mod n) words so that the rest split evenly.
  const std::uint64_t threshold = (0 - n) % n;
  for (;;) {
    const std::uint64_t word = systemRandom64();
    if (word >= threshold) return static_cast<std::size_t>(word % n);
  }
}

std::string randomUUID() {
  std::uint64_t high = systemRandom64();
  std::uint64_t low = systemRandom64();
  high = (high & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;  // version 4
  low = (low & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;    // RFC 4122 variant
  char text[37];
  std::snprintf(text, sizeof text, "%08X-%04X-%04X-%04X-%012llX", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
  return text;
}

std::string randomLowercaseUUID() {
  std::string id = randomUUID();
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

}  // namespace tarnwick
