#include "input/SessionActivity.h"

#include <cerrno>

namespace tarnwick {

ReadFailureStep readFailureStep(int error) {
  switch (error) {
    case EINTR:
      return ReadFailureStep::retry;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
      return ReadFailureStep::wait;
    default:
      // ENODEV, EACCES, EPERM and everything else.
      return ReadFailureStep::close;
  }
}

}  // namespace tarnwick
