#include "server/TokenStores.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "server/DataFolder.h"
#include "support/Text.h"

namespace tarnwick {

namespace fs = std::filesystem;

std::optional<std::string> InMemoryTokenStore::load() {
  std::lock_guard hold(lock_);
  return token_;
}

bool InMemoryTokenStore::save(const std::string& token) {
  std::lock_guard hold(lock_);
  token_ = token;
  return true;
}

void InMemoryTokenStore::remove() {
  std::lock_guard hold(lock_);
  token_.reset();
}

namespace {

std::mutex& keyringMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<SecretKeyring>& processKeyring() {
  static std::shared_ptr<SecretKeyring> keyring;
  return keyring;
}

}  // namespace

KeychainTokenStore::KeychainTokenStore(std::string service, std::string account)
    : service_(std::move(service)), account_(std::move(account)) {}

KeychainTokenStore::KeychainTokenStore(std::string service, std::string account,
                                       std::shared_ptr<SecretKeyring> keyring)
    : service_(std::move(service)), account_(std::move(account)), keyring_(std::move(keyring)) {}

void KeychainTokenStore::installKeyring(std::shared_ptr<SecretKeyring> keyring) {
  std::lock_guard hold(keyringMutex());
  processKeyring() = std::move(keyring);
}

std::shared_ptr<SecretKeyring> KeychainTokenStore::keyring() const {
  if (keyring_) return keyring_;
  std::lock_guard hold(keyringMutex());
  return processKeyring();
}

std::optional<std::string> KeychainTokenStore::load() {
  const auto keyring = this->keyring();
  if (!keyring) return std::nullopt;
  std::optional<std::string> secret = keyring->find(service_, account_);
  if (!secret || !isValidUtf8(*secret)) return std::nullopt;
  return secret;
}

bool KeychainTokenStore::save(const std::string& token) {
  const auto keyring = this->keyring();
  return keyring && keyring->store(service_, account_, token);
}

void KeychainTokenStore::remove() {
  if (const auto keyring = this->keyring()) keyring->erase(service_, account_);
}

namespace {

bool writeAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

fs::path FileTokenStore::defaultURL(std::string_view storageSuffix) {
  return serverDataFolder() / ("leaderboard-token" + std::string(storageSuffix));
}

std::optional<std::string> FileTokenStore::load() {
  std::ifstream in(url_, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad() || bytes.empty() || !isValidUtf8(bytes)) return std::nullopt;
  return bytes;
}

bool FileTokenStore::save(const std::string& token) {
  const fs::path folder = url_.parent_path();
  if (folder.empty() || !preparePrivateFolder(folder)) return false;
  // mkstemp opens a new file that only its owner may read or write, so the
  // token is never readable by anyone else, not even for a moment.
  std::string temporary = (folder / (url_.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  bool stored = ::fchmod(fd, 0600) == 0 && writeAll(fd, token) && ::fsync(fd) == 0;
  if (::close(fd) != 0) stored = false;
  if (stored) stored = ::rename(temporary.c_str(), url_.c_str()) == 0;
  if (!stored) ::unlink(temporary.c_str());
  return stored;
}

void FileTokenStore::remove() { ::unlink(url_.c_str()); }

std::shared_ptr<FallbackTokenStore> FallbackTokenStore::makeDefault(std::string_view storageSuffix) {
  return std::make_shared<FallbackTokenStore>(
      std::make_shared<KeychainTokenStore>(std::string(kTokenKeyringService) + std::string(storageSuffix),
                                           std::string(kTokenKeyringAccount)),
      std::make_shared<FileTokenStore>(FileTokenStore::defaultURL(storageSuffix)));
}

std::optional<std::string> FallbackTokenStore::load() {
  if (auto token = primary_->load()) return token;
  return secondary_->load();
}

bool FallbackTokenStore::save(const std::string& token) {
  const bool primary = primary_->save(token);
  const bool secondary = secondary_->save(token);
  return primary || secondary;
}

void FallbackTokenStore::remove() {
  primary_->remove();
  secondary_->remove();
}

}  // namespace tarnwick
