#include "platform/dbus/LogindSession.h"

#include <unistd.h>

#include <cstdlib>

namespace tarnwick::platform {

QDBusMessage logindSessionQuery(int attempt) {
  const char* id = std::getenv("XDG_SESSION_ID");
  const bool haveId = id && *id;
  const int step = haveId ? attempt : attempt + 1;
  QDBusMessage call;
  switch (step) {
    case 0:
      call = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager, QStringLiteral("GetSession"));
      call << QString::fromLocal8Bit(id);
      return call;
    case 1:
      call = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager,
                                            QStringLiteral("GetSessionByPID"));
      call << static_cast<uint>(::getpid());
      return call;
    case 2:
      call = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager, QStringLiteral("GetSession"));
      call << QStringLiteral("auto");
      return call;
    default:
      return {};
  }
}

}  // namespace tarnwick::platform
