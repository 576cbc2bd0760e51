// What the game tells its server about the system it runs on: the
// distribution's version (from os-release), a description of the system for
// bug reports, and the locale as a BCP 47 tag.
//
//   osReleaseMajorMinor("VERSION_ID=12\n")      // "12.0"
//   systemDescription()                         // "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64"
//
// Safe on any thread; the readers read a small file or ask the kernel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// The value of `name` in os-release text (NAME=value lines, the value bare
// or in single or double quotes, backslash escapes inside double quotes).
std::optional<std::string> osReleaseField(std::string_view osRelease, std::string_view name);

// VERSION_ID as major.minor: a version without a minor part gains ".0", a
// patch number is dropped. None without a VERSION_ID.
std::optional<std::string> osReleaseMajorMinor(std::string_view osRelease);

// The running system's os-release text (/etc/os-release, else
// /usr/lib/os-release); empty when neither can be read.
std::string systemOSRelease();

// The pretty name of the distribution and the kernel's release, joined by a
// comma ("Linux 6.1.0" alone without a pretty name).
std::string systemDescription(std::string_view osRelease, std::string_view kernelRelease);
std::string systemDescription();

// ICU's default locale as a BCP 47 tag ("en-US"); none when ICU cannot say.
std::optional<std::string> currentLocaleTag();

}  // namespace tarnwick
