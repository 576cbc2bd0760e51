// DbusInhibitors: the inhibitors processes hold, for the call detector.
//
// A browser in a call keeps the machine awake and says why: "WebRTC has
// active PeerConnections". Those reasons are read from logind's
// ListInhibitors (system bus, with the holder's process id) and, where the
// desktop has one, the GNOME session manager's inhibitors (session bus).
// Each becomes a PowerAssertion whose name is the reason; inhibitors use no
// sound resources.
//
// The calls block for at most the given timeout each; a bus or service that
// is missing answers at once with an error and contributes nothing.
#pragma once

#include <QDBusConnection>

#include <vector>

#include "classic/CallDetector.h"

namespace tarnwick::platform {

class DbusInhibitors {
 public:
  DbusInhibitors(QDBusConnection systemBus, QDBusConnection sessionBus, int timeoutMs = 400);

  std::vector<CallDetector::PowerAssertion> list() const;

  std::vector<CallDetector::PowerAssertion> logindInhibitors() const;
  std::vector<CallDetector::PowerAssertion> sessionManagerInhibitors() const;

 private:
  QDBusConnection system_;
  QDBusConnection session_;
  int timeoutMs_;
};

}  // namespace tarnwick::platform
