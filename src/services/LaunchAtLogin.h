// LaunchAtLogin: whether the game starts by itself when the player logs in.
//
// The registration is the desktop's, never the game's: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/tarnwick.desktop, which the session starts at
// login. `LaunchAtLogin` shows its status, switches it on and off, and keeps
// the last failure's text for the settings panel. The game stores nothing of
// its own for it.
//
//   LaunchAtLogin& login = LaunchAtLogin::shared();
//   login.setEnabled(true);
//   if (login.errorMessage.peek()) show(*login.errorMessage.peek());
//
// Main thread only, like the settings panel that drives it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "support/Observable.h"
#include "support/Result.h"

namespace tarnwick {

// The login item's status, in the order the settings panel knows them.
// `requiresApproval` never occurs with an autostart entry; it stays so that
// the panel's note has a state to follow.
enum class LoginItemStatus { notRegistered, enabled, requiresApproval, notFound };

// A failed register or unregister, in words for the player.
struct LoginItemError {
  std::string description;
};

// The desktop's login items for this application.
class LoginItemService {
 public:
  virtual ~LoginItemService() = default;
  virtual LoginItemStatus status() const = 0;
  virtual Status<LoginItemError> registerItem() = 0;
  virtual Status<LoginItemError> unregisterItem() = 0;
};

// The autostart entry in the XDG autostart format. `executable` is the
// absolute path of the running program; none when it could not be resolved,
// which makes the status "not found".
class XdgAutostartLoginItem final : public LoginItemService {
 public:
  XdgAutostartLoginItem(std::filesystem::path configHome, std::optional<std::filesystem::path> executable);

  // The entry for this process: $XDG_CONFIG_HOME (an absolute path), else
  // $HOME/.config, and the program behind /proc/self/exe.
  static std::unique_ptr<XdgAutostartLoginItem> forThisProcess();

  LoginItemStatus status() const override;
  Status<LoginItemError> registerItem() override;
  Status<LoginItemError> unregisterItem() override;

  const std::filesystem::path& entryPath() const { return entry_; }

 private:
  std::filesystem::path entry_;
  std::optional<std::filesystem::path> executable_;
};

// The text of the autostart entry that starts `executable`, or none when the
// path cannot be written into an entry (not valid UTF-8, or holding a
// control character).
std::optional<std::string> autostartEntryText(const std::string& executable);

// The path as one argument of a desktop entry's Exec key, already escaped as
// that key's string value: quoted when it holds a reserved character, with
// '%' doubled.
std::string execArgument(const std::string& path);

class LaunchAtLogin {
 public:
  explicit LaunchAtLogin(std::unique_ptr<LoginItemService> service);

  // The one instance of the game, over this process's autostart entry.
  static LaunchAtLogin& shared();

  // Last status read from the desktop; the panel re-reads it with `refresh`.
  Observable<LoginItemStatus> status;
  // The description of the last failed change; none after a change that
  // succeeded or was not needed.
  Observable<std::optional<std::string>> errorMessage;

  // True when enabled or waiting for approval: what the switch shows.
  bool isEnabled() const;
  // The switch's setter: registers or unregisters only when the status read
  // now differs from the one wanted, then reads the status again.
  void setEnabled(bool enabled);
  // Reads the status from the desktop into `status`.
  void refresh();

 private:
  std::unique_ptr<LoginItemService> service_;
};

}  // namespace tarnwick
