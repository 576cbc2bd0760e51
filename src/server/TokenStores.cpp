#include "server/TokenStores.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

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
                                       std::shared_ptr<SecretKeyring> keyring, double deadline)
    : service_(std::move(service)), account_(std::move(account)), keyring_(std::move(keyring)), deadline_(deadline) {}

void KeychainTokenStore::installKeyring(std::shared_ptr<SecretKeyring> keyring) {
  std::lock_guard hold(keyringMutex());
  processKeyring() = std::move(keyring);
}

std::shared_ptr<SecretKeyring> KeychainTokenStore::keyring() const {
  if (keyring_) return keyring_;
  std::lock_guard hold(keyringMutex());
  return processKeyring();
}

template <class T>
T KeychainTokenStore::ask(std::function<T(SecretKeyring&)> call, T unanswered) {
  std::shared_ptr<SecretKeyring> keyring = this->keyring();
  if (!keyring) return unanswered;
  const std::shared_ptr<Calls> calls = calls_;
  auto answer = std::make_shared<std::optional<T>>();
  std::unique_lock lock(calls->mutex);
  // An earlier call that never came back holds the keyring: this one would
  // only wait behind it. One that missed its deadline (a prompt nobody
  // answered) is not asked again in this process: every call would put
  // the prompt up anew and wait out the deadline again.
  if (calls->inFlight || calls->gaveUp) return unanswered;
  calls->inFlight = true;
  const std::uint64_t released = calls->released;
  // Detached: a call that never answers keeps its thread, never the caller.
  try {
    std::thread([calls, keyring = std::move(keyring), answer, call = std::move(call)] {
      T value = call(*keyring);
      {
        std::lock_guard hold(calls->mutex);
        *answer = std::move(value);
        calls->inFlight = false;
      }
      calls->answered.notify_all();
    }).detach();
  } catch (const std::system_error&) {  // no thread to be had: the keyring copy fails
    calls->inFlight = false;
    return unanswered;
  }
  const bool ended = calls->answered.wait_for(lock, std::chrono::duration<double>(deadline_),
                                              [&] { return answer->has_value() || calls->released != released; });
  if (!ended) calls->gaveUp = true;
  if (!answer->has_value()) return unanswered;
  return std::move(**answer);
}

std::optional<std::string> KeychainTokenStore::load() {
  std::optional<std::string> secret = ask<std::optional<std::string>>(
      [service = service_, account = account_](SecretKeyring& keyring) { return keyring.find(service, account); },
      std::nullopt);
  if (!secret || !isValidUtf8(*secret)) return std::nullopt;
  return secret;
}

bool KeychainTokenStore::save(const std::string& token) {
  return ask<bool>([service = service_, account = account_,
                    token](SecretKeyring& keyring) { return keyring.store(service, account, token); },
                   false);
}

void KeychainTokenStore::remove() {
  ask<bool>(
      [service = service_, account = account_](SecretKeyring& keyring) {
        keyring.erase(service, account);
        return true;
      },
      false);
}

void KeychainTokenStore::stopWaiting() {
  {
    std::lock_guard hold(calls_->mutex);
    ++calls_->released;
  }
  calls_->answered.notify_all();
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
      std::make_shared<FileTokenStore>(FileTokenStore::defaultURL(storageSuffix)),
      std::make_shared<FileTokenStore>(FileTokenStore::defaultURL(storageSuffix) += "-keyring-behind"));
}

bool FallbackTokenStore::primaryIsBehind() { return primaryBehind_ && primaryBehind_->load().has_value(); }

std::optional<std::string> FallbackTokenStore::load() {
  if (!primaryIsBehind()) {
    if (auto token = primary_->load()) return token;
  }
  return secondary_->load();
}

bool FallbackTokenStore::save(const std::string& token) {
  const bool secondary = secondary_->save(token);
  // Marked before the primary is asked: a process killed while the keyring
  // hangs must not come back to the keyring's older token.
  if (secondary && primaryBehind_) primaryBehind_->save("1");
  const bool primary = primary_->save(token);
  if (primary && primaryBehind_) primaryBehind_->remove();
  return primary || secondary;
}

void FallbackTokenStore::remove() {
  secondary_->remove();
  // A keyring removal is not reported: until the keyring takes a write
  // again, its copy is not trusted to be gone.
  if (primaryBehind_) primaryBehind_->save("1");
  primary_->remove();
}

void FallbackTokenStore::stopWaiting() {
  primary_->stopWaiting();
  secondary_->stopWaiting();
}

}  // namespace tarnwick
