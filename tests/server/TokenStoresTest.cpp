#include "server/TokenStores.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "common/ScopedEnv.h"
#include "common/ScratchFolder.h"
#include "common/UnansweredKeyring.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

// A keyring in memory that can be told to refuse.
class FakeKeyring final : public SecretKeyring {
 public:
  std::optional<std::string> find(const std::string& service, const std::string& account) override {
    if (silent) return std::nullopt;
    auto found = items.find({service, account});
    if (found == items.end()) return std::nullopt;
    return found->second;
  }
  bool store(const std::string& service, const std::string& account, const std::string& secret) override {
    if (silent || refuses) return false;
    items[{service, account}] = secret;
    return true;
  }
  void erase(const std::string& service, const std::string& account) override { items.erase({service, account}); }

  std::map<std::pair<std::string, std::string>, std::string> items;
  bool refuses = false;
  bool silent = false;
};

using testing::ScopedEnv;

using testing::UnansweredKeyring;

mode_t modeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

class TokenStoresTest : public ::testing::Test {
 protected:
  fs::path tokenFile() const { return folder.path() / "data" / "Tarnwick" / "leaderboard-token"; }

  ScratchFolder folder;
  std::shared_ptr<FakeKeyring> keyring = std::make_shared<FakeKeyring>();
  std::shared_ptr<KeychainTokenStore> keychain =
      std::make_shared<KeychainTokenStore>("quelmarsden.Mirefold.leaderboard", "install-token", keyring);
  std::shared_ptr<FileTokenStore> file = std::make_shared<FileTokenStore>(tokenFile());
  std::shared_ptr<FileTokenStore> behind =
      std::make_shared<FileTokenStore>(folder.path() / "data" / "Tarnwick" / "leaderboard-token-keyring-behind");
  FallbackTokenStore store{keychain, file, behind};
};

TEST_F(TokenStoresTest, EitherCopyServesAndTheKeyringWinsWhenTheyDiffer) {
  struct Case {
    const char* name;
    std::optional<std::string> inKeyring;
    std::optional<std::string> inFile;
    std::optional<std::string> loaded;
  };
  const Case cases[] = {
      {"keyring only", "key-token", std::nullopt, "key-token"},
      {"file only", std::nullopt, "file-token", "file-token"},
      {"both, different", "key-token", "file-token", "key-token"},
      {"an empty keyring token still counts", "", "file-token", ""},
      {"neither", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    keyring->items.clear();
    file->remove();
    if (c.inKeyring) keyring->items[{"quelmarsden.Mirefold.leaderboard", "install-token"}] = *c.inKeyring;
    if (c.inFile) {
      ASSERT_TRUE(file->save(*c.inFile));
    }
    EXPECT_EQ(store.load(), c.loaded) << c.name;
  }
}

TEST_F(TokenStoresTest, SavingWritesBothCopiesAndSucceedsWithEither) {
  EXPECT_TRUE(store.save("first"));
  EXPECT_EQ(keychain->load(), "first");
  EXPECT_EQ(file->load(), "first");
  EXPECT_TRUE(store.save("second"));  // replaces the keyring item
  EXPECT_EQ(keyring->items.size(), 1u);
  EXPECT_EQ(keychain->load(), "second");

  // A keyring that refuses a write keeps the token before it, which the
  // server may not take any more: the file's newer copy wins, also for the
  // next launch's store over the same copies.
  keyring->refuses = true;
  EXPECT_TRUE(store.save("third"));
  EXPECT_EQ(file->load(), "third");
  EXPECT_EQ(keychain->load(), "second");
  EXPECT_EQ(store.load(), "third");
  EXPECT_EQ(FallbackTokenStore(keychain, file, behind).load(), "third");

  // No answer from the keyring at all: the file carries on alone.
  keyring->silent = true;
  EXPECT_TRUE(store.save("fourth"));
  EXPECT_EQ(store.load(), "fourth");

  store.remove();
  store.remove();  // nothing left to remove: nothing happens
  keyring->silent = false;
  keyring->refuses = false;
  EXPECT_EQ(store.load(), std::nullopt) << "the keyring's stale copy does not come back";

  // Once the keyring takes a write again, it is trusted again.
  EXPECT_TRUE(store.save("fifth"));
  EXPECT_FALSE(behind->load());
  ASSERT_TRUE(file->save("other"));
  EXPECT_EQ(store.load(), "fifth");
}

TEST_F(TokenStoresTest, AKeyringStuckOnAWriteWhenTheGameIsKilledNeverBringsBackItsOlderToken) {
  ASSERT_TRUE(store.save("before"));
  // The write that the kill interrupted: the file took it, the keyring never
  // answered.
  auto unanswered = std::make_shared<UnansweredKeyring>();
  FallbackTokenStore hung(std::make_shared<KeychainTokenStore>("quelmarsden.Mirefold.leaderboard", "install-token",
                                                               unanswered, /*deadline=*/0.05),
                          file, behind);
  EXPECT_TRUE(hung.save("rotated"));
  unanswered->release();
  EXPECT_EQ(keychain->load(), "before");
  EXPECT_EQ(store.load(), "rotated");
}

TEST_F(TokenStoresTest, AKeyringThatNeverAnswersFailsByItsDeadlineAndTheFileCarriesOn) {
  auto unanswered = std::make_shared<UnansweredKeyring>();
  bool fileWrittenFirst = false;
  unanswered->onCall = [&] { fileWrittenFirst = file->load() == "token"; };
  FallbackTokenStore slow(std::make_shared<KeychainTokenStore>("s", "a", unanswered, /*deadline=*/0.05), file);

  EXPECT_TRUE(slow.save("token")) << "the file copy was stored";
  while (unanswered->calls() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(fileWrittenFirst) << "the file was on disk before the keyring was asked";
  // The first call still hangs: later ones fall to the file at once and
  // never queue a second call behind it.
  EXPECT_EQ(slow.load(), "token");
  EXPECT_TRUE(slow.save("rotated"));
  EXPECT_EQ(slow.load(), "rotated");
  slow.remove();
  EXPECT_EQ(file->load(), std::nullopt);

  // Answered at last, the keyring is still not asked again: each call would
  // have put its prompt up anew.
  unanswered->release();
  EXPECT_TRUE(slow.save("again"));
  EXPECT_EQ(slow.load(), "again");
  EXPECT_EQ(unanswered->calls(), 1);
}

TEST_F(TokenStoresTest, StopWaitingEndsAWaitForTheKeyringAtOnce) {
  auto unanswered = std::make_shared<UnansweredKeyring>();
  // A deadline no test outlives: only stopWaiting can end this wait.
  FallbackTokenStore slow(std::make_shared<KeychainTokenStore>("s", "a", unanswered, /*deadline=*/3600), file);
  auto saving = std::async(std::launch::async, [&] { return slow.save("token"); });
  while (unanswered->calls() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  slow.stopWaiting();
  const std::future_status ended = saving.wait_for(std::chrono::seconds(30));
  EXPECT_EQ(slow.load(), "token");
  unanswered->release();  // a failure must not hang the test as well
  ASSERT_EQ(ended, std::future_status::ready) << "the save still waited for the keyring";
  EXPECT_TRUE(saving.get());
}

TEST_F(TokenStoresTest, WithoutAKeyringTheFileCarriesOn) {
  FallbackTokenStore noKeyring(std::make_shared<KeychainTokenStore>("s", "a"), file);
  EXPECT_TRUE(noKeyring.save("token"));
  EXPECT_EQ(noKeyring.load(), "token");
}

TEST_F(TokenStoresTest, TheFileIsPrivateFromTheStartAndHoldsExactlyTheToken) {
  const std::string token = "tw_\xC3\xA9t\n";  // opaque: kept byte for byte
  // The modes come from the calls that create the folder and the file, not
  // from the process's umask, which here would let everyone read.
  const mode_t previous = ::umask(0);
  const bool saved = file->save(token);
  ::umask(previous);
  ASSERT_TRUE(saved);
  EXPECT_EQ(modeOf(tokenFile()), 0600u);
  EXPECT_EQ(modeOf(tokenFile().parent_path()), 0700u);
  EXPECT_EQ(modeOf(tokenFile().parent_path().parent_path()), 0700u);
  const auto bytes = testing::readBytes(tokenFile());
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), token);
  EXPECT_EQ(file->load(), token);
  // The write went through a temporary file that is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(tokenFile().parent_path()), fs::directory_iterator()), 1);
}

TEST_F(TokenStoresTest, AnEmptyOrUnreadableFileReadsAsNothing) {
  testing::writeBytes(tokenFile(), {});
  EXPECT_EQ(file->load(), std::nullopt);
  testing::writeBytes(tokenFile(), {0xFF, 0xFE, 'x'});
  EXPECT_EQ(file->load(), std::nullopt);
  file->remove();
  EXPECT_EQ(file->load(), std::nullopt);

  // A file where the folder should be: the save fails and says so.
  testing::writeBytes(folder.path() / "blocked", {'x'});
  FileTokenStore blocked(folder.path() / "blocked" / "leaderboard-token");
  EXPECT_FALSE(blocked.save("token"));
}

TEST_F(TokenStoresTest, TheDefaultFileLiesInTheDataHomeOrAPrivateFolder) {
  const std::string root = folder.path().string();
  {
    ScopedEnv data("XDG_DATA_HOME", root + "/data");
    EXPECT_EQ(FileTokenStore::defaultURL(""), folder.path() / "data" / "Tarnwick" / "leaderboard-token");
    EXPECT_EQ(FileTokenStore::defaultURL(".localhost:1337").filename(), "leaderboard-token.localhost:1337");
  }
  {
    ScopedEnv data("XDG_DATA_HOME", "relative/ignored");
    ScopedEnv home("HOME", root + "/home");
    EXPECT_EQ(FileTokenStore::defaultURL(""),
              folder.path() / "home" / ".local" / "share" / "Tarnwick" / "leaderboard-token");
  }
  ScopedEnv data("XDG_DATA_HOME", nullptr);
  ScopedEnv home("HOME", nullptr);
  {
    ScopedEnv runtime("XDG_RUNTIME_DIR", root + "/run");
    EXPECT_EQ(FileTokenStore::defaultURL(""), folder.path() / "run" / "tarnwick" / "leaderboard-token");
  }
  ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
  const fs::path fallback = FileTokenStore::defaultURL("");
  EXPECT_EQ(fallback.parent_path(), fs::path("/tmp") / ("tarnwick-" + std::to_string(::geteuid())));
}

TEST_F(TokenStoresTest, ABetaServerKeepsItsOwnCopiesAndLeavesProductionsAlone) {
  ScopedEnv data("XDG_DATA_HOME", (folder.path() / "data").string());
  KeychainTokenStore::installKeyring(keyring);
  auto production = FallbackTokenStore::makeDefault("");
  auto beta = FallbackTokenStore::makeDefault(".beta.example.org");
  ASSERT_TRUE(production->save("production-token"));
  ASSERT_TRUE(beta->save("beta-token"));
  beta->remove();
  KeychainTokenStore::installKeyring(nullptr);

  const auto& betaKeychain = dynamic_cast<const KeychainTokenStore&>(*beta->primary());
  EXPECT_EQ(betaKeychain.service(), "quelmarsden.Mirefold.leaderboard.beta.example.org");
  EXPECT_EQ(betaKeychain.account(), "install-token");
  EXPECT_EQ(dynamic_cast<const FileTokenStore&>(*beta->secondary()).url().filename(),
            "leaderboard-token.beta.example.org");
  EXPECT_EQ(keyring->items.size(), 1u);
  EXPECT_EQ((keyring->items[{"quelmarsden.Mirefold.leaderboard", "install-token"}]), "production-token");
  EXPECT_EQ(FileTokenStore(tokenFile()).load(), "production-token");
}

TEST_F(TokenStoresTest, TheMemoryStoreKeepsOneToken) {
  InMemoryTokenStore memory;
  EXPECT_EQ(memory.load(), std::nullopt);
  EXPECT_TRUE(memory.save("a"));
  EXPECT_TRUE(memory.save("b"));
  EXPECT_EQ(memory.load(), "b");
  memory.remove();
  EXPECT_EQ(memory.load(), std::nullopt);
}

}  // namespace
}  // namespace tarnwick
