// The process-wide record of which game windows are visible.
//
// Each window view has one identifier and reports its visibility changes
// here; the answer tells whether any game window is on screen. Main thread only.
#pragma once

#include <string>

namespace tarnwick {

// Records `windowId` as shown or hidden (hiding an unknown id is no error) and
// answers whether any game window is visible afterwards.
bool noteWindowVisibility(const std::string& windowId, bool visible);

// Forgets every window; for tests.
void resetWindowVisibilityForTesting();

}  // namespace tarnwick
