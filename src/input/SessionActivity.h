// SessionActivity: whether this login session is the one at the seat now,
// and what a reader of the kernel's input devices does about it.
//
// The kernel's device nodes carry every stroke made at the machine, whoever
// is in front of it: after a switch to another user's session (or to the
// greeter, or a text console) the nodes still deliver that person's typing.
// The evdev reader therefore follows its session: while the session is not
// active it holds no device open and counts nothing, and when it becomes
// active again it opens the devices anew. The X11 reader needs none of this:
// an X server that is not in front gets no input.
//
// `SessionActivity` is the session's state as the desktop reports it
// (logind's `Active` property, platform::LogindSessionActivity); tests use
// a fake. `SessionGate` is the rule, kept here so that it is the same for
// every reader and tested without devices:
//
//   SessionGate gate;
//   gate.setWanted(true);                   // the reader was started
//   if (gate.setActive(false) == SessionGate::Step::close) closeDevices();
//   if (gate.setActive(true) == SessionGate::Step::open) openDevices();
//
// Main thread.
#pragma once

#include <functional>

namespace tarnwick {

class SessionActivity {
 public:
  using Handler = std::function<void(bool active)>;
  virtual ~SessionActivity() = default;

  // Whether the session is active. True while it is not known (before the
  // first answer, or without a session manager): a machine with no one to
  // switch to has no other session to hear.
  virtual bool isActive() const = 0;
  // `onChange` runs on the main thread after each change of `isActive`, for
  // as long as the listener stays set. One listener: a new one replaces the
  // old, and an empty one stops the calls.
  virtual void setListener(Handler onChange) = 0;
};

// Whether a reader holds its devices: only while it is wanted (started and
// not stopped) and its session is active.
class SessionGate {
 public:
  // What the reader has to do after a change.
  enum class Step { none, open, close };

  explicit SessionGate(bool active = true) : active_(active) {}

  Step setWanted(bool wanted) { return change(wanted, active_); }
  Step setActive(bool active) { return change(wanted_, active); }

  bool isWanted() const { return wanted_; }
  bool isActive() const { return active_; }
  // The devices are open and their strokes count.
  bool reads() const { return wanted_ && active_; }

 private:
  Step change(bool wanted, bool active) {
    const bool before = reads();
    wanted_ = wanted;
    active_ = active;
    if (reads() == before) return Step::none;
    return reads() ? Step::open : Step::close;
  }

  bool wanted_ = false;
  bool active_ = true;
};

// What the reader does after a device read failed with `error` (an errno
// value): read again at once (an interrupted read), wait for the device to
// become readable again, or close it. A device that went away (ENODEV, also
// what a revoked descriptor reports) or that this process may no longer read
// (EACCES, EPERM) is closed, and so is one failing in any way not known to
// pass: a failure that repeats would otherwise wake the main loop forever.
enum class ReadFailureStep { retry, wait, close };

ReadFailureStep readFailureStep(int error);

}  // namespace tarnwick
