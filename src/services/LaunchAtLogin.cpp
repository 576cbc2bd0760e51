#include "services/LaunchAtLogin.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#include "support/AtomicFile.h"
#include "support/Text.h"

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEntryName = "tarnwick.desktop";

// Characters that make an Exec argument need quotes.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";

std::string describe(std::string_view what, const fs::path& path, const std::error_code& error) {
  return std::string(what) + " " + path.string() + ": " + error.message();
}

// Whether the entry's own group sets Hidden=true: the desktop's way of
// saying the player turned the entry off.
bool isHidden(const fs::path& entry) {
  std::ifstream in(entry);
  std::string line;
  bool inMainGroup = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.front() == '[') {
      inMainGroup = line == "[Desktop Entry]";
      continue;
    }
    if (!inMainGroup) continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string_view key(line.data(), equals);
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    std::string_view value(line.data() + equals + 1, line.size() - equals - 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.remove_suffix(1);
    if (key == "Hidden") return value == "true";
  }
  return false;
}

// The running program, from the kernel's own link; never from argv or the
// environment, which anyone starting the game may set.
std::optional<fs::path> runningExecutable() {
  std::error_code error;
  fs::path target = fs::read_symlink("/proc/self/exe", error);
  if (error || !target.is_absolute()) return std::nullopt;
  // A program replaced or removed while running reads as "<path> (deleted)".
  if (!fs::exists(target, error) || error) return std::nullopt;
  return target;
}

}  // namespace

std::string execArgument(const std::string& path) {
  // First the Exec key's quoting: the argument in double quotes when it
  // holds a reserved character, with the double quote, backtick, dollar
  // and backslash escaped inside.
  const bool quoted = path.find_first_of(kReserved) != std::string::npos;
  std::string argument;
  if (quoted) argument += '"';
  for (char c : path) {
    if (c == '%') {
      argument += "%%";
      continue;
    }
    if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\')) argument += '\\';
    argument += c;
  }
  if (quoted) argument += '"';
  // Then the string value's own escaping, which doubles every backslash.
  std::string value;
  for (char c : argument) {
    if (c == '\\') value += '\\';
    value += c;
  }
  return value;
}

std::optional<std::string> autostartEntryText(const std::string& executable) {
  if (!isValidUtf8(executable)) return std::nullopt;
  for (unsigned char c : executable) {
    if (c < 0x20 || c == 0x7f) return std::nullopt;
  }
  std::string text;
  text += "[Desktop Entry]\n";
  text += "Type=Application\n";
  text += "Name=Tarnwick\n";
  text += "Comment=Start Tarnwick when you log in\n";
  text += "Exec=" + execArgument(executable) + "\n";
  text += "Terminal=false\n";
  text += "X-GNOME-Autostart-enabled=true\n";
  return text;
}

XdgAutostartLoginItem::XdgAutostartLoginItem(fs::path configHome, std::optional<fs::path> executable)
    : entry_(std::move(configHome) / "autostart" / kEntryName), executable_(std::move(executable)) {}

std::unique_ptr<XdgAutostartLoginItem> XdgAutostartLoginItem::forThisProcess() {
  fs::path configHome;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // The base-directory rules ignore a relative value.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) {
    configHome = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    configHome = fs::path(home) / ".config";
  }
  return std::make_unique<XdgAutostartLoginItem>(configHome, runningExecutable());
}

LoginItemStatus XdgAutostartLoginItem::status() const {
  if (!executable_ || entry_.is_relative()) return LoginItemStatus::notFound;
  std::error_code error;
  if (!fs::is_regular_file(entry_, error)) return LoginItemStatus::notRegistered;
  return isHidden(entry_) ? LoginItemStatus::notRegistered : LoginItemStatus::enabled;
}

Status<LoginItemError> XdgAutostartLoginItem::registerItem() {
  if (!executable_) return fail(LoginItemError{"The game's own program file could not be found."});
  if (entry_.is_relative()) return fail(LoginItemError{"No configuration folder is known (HOME is not set)."});
  const std::optional<std::string> text = autostartEntryText(executable_->string());
  if (!text) return fail(LoginItemError{"The game's program path cannot be written into an autostart entry."});
  std::error_code error;
  const fs::path folder = entry_.parent_path();
  fs::create_directories(folder, error);
  if (error) return fail(LoginItemError{describe("Cannot create", folder, error)});
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text->data());
  error = writeFileAtomically({bytes, text->size()}, entry_, ReplaceExisting::yes);
  if (error) return fail(LoginItemError{describe("Cannot write", entry_, error)});
  return {};
}

Status<LoginItemError> XdgAutostartLoginItem::unregisterItem() {
  if (entry_.is_relative()) return {};
  if (::unlink(entry_.c_str()) != 0 && errno != ENOENT) {
    return fail(LoginItemError{describe("Cannot remove", entry_, {errno, std::generic_category()})});
  }
  return {};
}

// ------------------------------------------------------------ the switch

LaunchAtLogin::LaunchAtLogin(std::unique_ptr<LoginItemService> service)
    : status(service->status()), service_(std::move(service)) {}

LaunchAtLogin& LaunchAtLogin::shared() {
  static LaunchAtLogin instance(XdgAutostartLoginItem::forThisProcess());
  return instance;
}

bool LaunchAtLogin::isEnabled() const {
  const LoginItemStatus value = status.get();
  return value == LoginItemStatus::enabled || value == LoginItemStatus::requiresApproval;
}

void LaunchAtLogin::setEnabled(bool enabled) {
  errorMessage.set(std::nullopt);
  const LoginItemStatus wanted = enabled ? LoginItemStatus::enabled : LoginItemStatus::notRegistered;
  if (service_->status() != wanted) {
    const Status<LoginItemError> outcome = enabled ? service_->registerItem() : service_->unregisterItem();
    if (!outcome) errorMessage.set(outcome.error().description);
  }
  refresh();
}

void LaunchAtLogin::refresh() { status.set(service_->status()); }

}  // namespace tarnwick
