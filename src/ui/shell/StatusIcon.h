// The status item's picture: a small campfire, drawn in code so that it is
// sharp at every tray size. The desktop entry's icon (resources/desktop/) is
// the same drawing.
#pragma once

#include <QIcon>

namespace tarnwick::shell {

QIcon campfireIcon();

}  // namespace tarnwick::shell
