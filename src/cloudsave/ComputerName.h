// This computer's name as the player knows it, for the cloud copy's device
// list and conflicts: the pretty host name ("Rowan's Laptop") that the
// desktop's settings store in /etc/machine-info (hostnamed's PrettyHostname
// is read from there), else the host name; none when neither is set.
//
//   std::optional<std::string> name = computerName();
//
// Threads: any; it reads a small file and asks the kernel.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

std::optional<std::string> computerName(const std::filesystem::path& machineInfo = "/etc/machine-info");

// PRETTY_HOSTNAME of a machine-info text (environment-style assignments,
// the value plain or in single or double quotes); none when absent or empty.
std::optional<std::string> prettyHostName(std::string_view machineInfo);

}  // namespace tarnwick
