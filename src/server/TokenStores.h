// Where the install token lives: the bearer credential of the game server,
// shown to the player as the recovery code.
//
// The token is opaque text, stored as its UTF-8 bytes, never logged. The
// game keeps it twice: in the desktop keyring and in a private file, so that
// either copy alone lets it carry on (FallbackTokenStore; the keyring copy
// wins when they differ).
//
//   FallbackTokenStore store(std::make_shared<KeychainTokenStore>(service, "install-token"),
//                            std::make_shared<FileTokenStore>(FileTokenStore::defaultURL(suffix)));
//
// Threads: the keyring and file stores block on I/O, so LeaderboardService
// reaches them from its worker thread only. InMemoryTokenStore is safe from
// any thread. The keyring store waits for each keyring call at most
// kKeyringDeadline on a thread of the call's own: a keyring that never
// answers (a password prompt nobody sees) fails that call, never the game.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

class LeaderboardTokenStore {
 public:
  virtual ~LeaderboardTokenStore() = default;
  // The stored token, or none.
  virtual std::optional<std::string> load() = 0;
  // Replaces any earlier token; true when it was stored.
  virtual bool save(const std::string& token) = 0;
  // Removes the token; failures are not reported.
  virtual void remove() = 0;
  // Ends every wait for a slow copy at once, as a failed load or save; the
  // service calls it as it goes, so its teardown never waits on a keyring.
  virtual void stopWaiting() {}
};

// How long a keyring call may take before it counts as failed.
inline constexpr double kKeyringDeadline = 3.0;

class InMemoryTokenStore final : public LeaderboardTokenStore {
 public:
  std::optional<std::string> load() override;
  bool save(const std::string& token) override;
  void remove() override;

 private:
  std::mutex lock_;
  std::optional<std::string> token_;
};

// The desktop keyring as the token stores see it: one secret per service and
// account. The platform layer provides the real one (the Secret Service);
// every call blocks and none may be made on the main thread.
class SecretKeyring {
 public:
  virtual ~SecretKeyring() = default;
  // The secret's bytes, or none when there is no item or no answer.
  virtual std::optional<std::string> find(const std::string& service, const std::string& account) = 0;
  // Replaces the item's secret, or adds the item when there is none.
  virtual bool store(const std::string& service, const std::string& account, const std::string& secret) = 0;
  virtual void erase(const std::string& service, const std::string& account) = 0;
};

// One keyring item, named by service and account.
//
// Each keyring call runs on a thread of its own and is waited for at most
// `deadline` seconds; one that does not answer by then reads as no token or
// a failed save, and from then on this store asks the keyring nothing more
// (each call would put up the unanswered prompt again): the file copy
// serves without delay until the game starts again.
class KeychainTokenStore final : public LeaderboardTokenStore {
 public:
  KeychainTokenStore(std::string service, std::string account);
  // Uses `keyring` in place of the process's one (tests).
  KeychainTokenStore(std::string service, std::string account, std::shared_ptr<SecretKeyring> keyring,
                     double deadline = kKeyringDeadline);

  // The process's keyring, installed once at start by the application. With
  // none installed, loads find nothing and saves fail, so the file copy
  // carries on alone.
  static void installKeyring(std::shared_ptr<SecretKeyring> keyring);

  const std::string& service() const { return service_; }
  const std::string& account() const { return account_; }

  std::optional<std::string> load() override;  // text that is not UTF-8 reads as nothing
  bool save(const std::string& token) override;
  void remove() override;
  void stopWaiting() override;

 private:
  // What the store's calls share with the threads they run on.
  struct Calls {
    std::mutex mutex;
    std::condition_variable answered;
    bool inFlight = false;        // a call has not come back yet
    bool gaveUp = false;          // a call missed its deadline: the keyring is not asked again
    std::uint64_t released = 0;   // counts stopWaiting
  };

  std::shared_ptr<SecretKeyring> keyring() const;
  // `call`'s answer, or `unanswered` without a keyring, past the deadline,
  // when released or while an earlier call still hangs.
  template <class T>
  T ask(std::function<T(SecretKeyring&)> call, T unanswered);

  std::string service_;
  std::string account_;
  std::shared_ptr<SecretKeyring> keyring_;
  double deadline_ = kKeyringDeadline;
  std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
};

// One file holding the token's bytes. The file is created readable by its
// owner only, in a folder that is the owner's alone: a new 0600 temporary
// file, written, flushed and renamed over the old one.
class FileTokenStore final : public LeaderboardTokenStore {
 public:
  explicit FileTokenStore(std::filesystem::path url) : url_(std::move(url)) {}

  // "<data home>/Tarnwick/leaderboard-token<suffix>". The data home is
  // $XDG_DATA_HOME, else ~/.local/share; with neither, a private folder of
  // this user: $XDG_RUNTIME_DIR/tarnwick, else /tmp/tarnwick-<uid> — never
  // the shared temporary folder itself.
  static std::filesystem::path defaultURL(std::string_view storageSuffix);

  const std::filesystem::path& url() const { return url_; }

  std::optional<std::string> load() override;  // unreadable, empty or not UTF-8: nothing
  bool save(const std::string& token) override;
  void remove() override;

 private:
  std::filesystem::path url_;
};

// Reads the primary first (an empty token there still counts), writes both:
// the secondary first, so the file copy is on disk before the keyring is
// asked and never waits behind it.
//
// A keyring that missed a write (it refused, or never answered) still holds
// the token before it, which the server may no longer take (a rotation);
// `primaryBehind`, when given, is a mark kept across launches that says so:
// while it is set, the secondary copy alone is read. It is set before the
// primary is asked and cleared once the primary takes a write.
class FallbackTokenStore final : public LeaderboardTokenStore {
 public:
  FallbackTokenStore(std::shared_ptr<LeaderboardTokenStore> primary, std::shared_ptr<LeaderboardTokenStore> secondary,
                     std::shared_ptr<LeaderboardTokenStore> primaryBehind = nullptr)
      : primary_(std::move(primary)), secondary_(std::move(secondary)), primaryBehind_(std::move(primaryBehind)) {}

  // The default store for a server: the keyring item "quelmarsden.Mirefold.
  // leaderboard" + suffix / "install-token", then the file of defaultURL,
  // with the mark of a keyring behind the file beside that file.
  static std::shared_ptr<FallbackTokenStore> makeDefault(std::string_view storageSuffix);

  const std::shared_ptr<LeaderboardTokenStore>& primary() const { return primary_; }
  const std::shared_ptr<LeaderboardTokenStore>& secondary() const { return secondary_; }

  std::optional<std::string> load() override;
  bool save(const std::string& token) override;  // true when either copy was stored
  void remove() override;
  void stopWaiting() override;

 private:
  bool primaryIsBehind();

  std::shared_ptr<LeaderboardTokenStore> primary_;
  std::shared_ptr<LeaderboardTokenStore> secondary_;
  std::shared_ptr<LeaderboardTokenStore> primaryBehind_;
};

inline constexpr std::string_view kTokenKeyringService = "quelmarsden.Mirefold.leaderboard";
inline constexpr std::string_view kTokenKeyringAccount = "install-token";

}  // namespace tarnwick
