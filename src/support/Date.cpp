#include "support/Date.h"

#include <chrono>

namespace tarnwick {

Date systemNow() {
  using namespace std::chrono;
  const double unix = duration<double>(system_clock::now().time_since_epoch()).count();
  return Date::fromUnix(unix);
}

}  // namespace tarnwick
