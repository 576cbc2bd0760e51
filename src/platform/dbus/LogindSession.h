// How the game finds its own logind session on the system bus.
//
// logind is asked, one attempt after the other, by $XDG_SESSION_ID, by our
// process id, and last for its own guess ("auto"); the first answer that
// names a session object is ours. Both the away notices and the session's
// activity follow that object.
//
//   QDBusMessage query = logindSessionQuery(attempt);   // no method call: no more attempts
#pragma once

#include <QDBusMessage>
#include <QString>

namespace tarnwick::platform {

inline const QString kLogindService = QStringLiteral("org.freedesktop.login1");
inline const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
inline const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");
inline const QString kLogindSession = QStringLiteral("org.freedesktop.login1.Session");

// The query of attempt 0, 1, 2 ...; a message that is no method call once
// the attempts are used up.
QDBusMessage logindSessionQuery(int attempt);

}  // namespace tarnwick::platform
