// SecretServiceKeyring: the desktop keyring through libsecret (the Secret
// Service on the session bus: GNOME Keyring, KWallet's bridge, KeePassXC).
//
// Each item is a generic secret with the attributes "service" and
// "account", in the default collection. Storing replaces the item's secret
// when one with those attributes exists, else adds one. Any error, and a
// bus with no Secret Service on it, reads as nothing or fails the store; the
// token stores then carry on with their file copy.
//
//   KeychainTokenStore::installKeyring(std::make_shared<platform::SecretServiceKeyring>());
//
// Every call blocks on the bus: worker threads only, never the main one. A
// call that has no answer after `deadline` seconds (a keyring prompt nobody
// answers, a service that hangs) is cancelled and fails; the token stores
// hold a shorter deadline of their own, for any keyring.
#pragma once

#include <optional>
#include <string>

#include "server/TokenStores.h"

namespace tarnwick::platform {

class SecretServiceKeyring final : public SecretKeyring {
 public:
  // Past the stores' own, which give up first and ask no more; the
  // cancellation then takes the prompt down and frees the call's thread.
  explicit SecretServiceKeyring(double deadline = kKeyringDeadline + 2) : deadline_(deadline) {}

  std::optional<std::string> find(const std::string& service, const std::string& account) override;
  bool store(const std::string& service, const std::string& account, const std::string& secret) override;
  void erase(const std::string& service, const std::string& account) override;

 private:
  double deadline_;
};

}  // namespace tarnwick::platform
