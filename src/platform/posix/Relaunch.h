// Starting the game again: the server choice stores the new server and
// relaunches, so that the new process picks it at start.
//
// The new process is detached (a session of its own, not our child), so it
// lives on when this one quits. It does not end this process: the new one
// announces itself through the single-instance handshake, and the old one
// saves and quits when it hears it.
#pragma once

#include <string>
#include <vector>

namespace tarnwick::platform {

// Starts this executable again with the arguments it was started with.
// False when it could not be started.
bool relaunchApp();

// Starts `program` with `arguments` as a detached process.
bool startDetached(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace tarnwick::platform
