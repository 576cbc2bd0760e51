// The store under faults a player's disk can have: a damaged or overwritten
// file, a folder the game may not write, a disk that is full or fills during
// play, and a kill in the middle of a batch. Each keeps what can be kept and
// says what happened, once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/FailingStore.h"
#include "common/TempDir.h"
#include "support/PreferencesStore.h"
#include "support/SqlitePreferencesStore.h"
#include "support/StorageNotice.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using Data = PrefValue::Data;

using testing::TempDir;

std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A database of many pages, as a game played for a while leaves it.
void fillDatabase(const fs::path& file) {
  auto store = SqlitePreferencesStore::open(file);
  ASSERT_TRUE(store.ok());
  for (int i = 0; i < 200; ++i) (*store)->setData("Mirefold.key." + std::to_string(i), Data(600, std::uint8_t(i)));
}

class StandardOpeningTest : public ::testing::Test {
 protected:
  void TearDown() override {
    PreferencesStore::setStandardDirectoryForTesting(std::nullopt);
    PreferencesStore::setStandard(nullptr);
  }
  fs::path file() const { return dir_.path() / "preferences.sqlite3"; }

  TempDir dir_;
};

// What the standard store did when it opened, as one line for a check.
std::string outcomeName(StoreOpening::Outcome outcome) {
  switch (outcome) {
    case StoreOpening::Outcome::opened: return "opened";
    case StoreOpening::Outcome::setAside: return "setAside";
    case StoreOpening::Outcome::readOnly: return "readOnly";
    case StoreOpening::Outcome::unopenable: return "unopenable";
  }
  return "?";
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(StandardOpeningTest, AFileThatIsNotADatabaseIsSetAsideAndTheNewGameIsKept) {
  fillDatabase(file());
  const std::string whole = fileBytes(file());
  std::mt19937 random(21);
  auto noise = [&](std::size_t size) {
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
  };
  struct Damage {
    const char* what;
    std::string bytes;
    bool staleJournal = false;  // a write-ahead log of the old file lies beside it
  };
  const std::vector<Damage> damages = {
      {"cut inside the header", whole.substr(0, 99)},
      {"only the header", whole.substr(0, 100)},
      {"cut inside the first page", whole.substr(0, 512)},
      {"only the first page", whole.substr(0, 4096)},
      {"cut inside the second page", whole.substr(0, 5000)},
      {"half of it", whole.substr(0, whole.size() / 2), true},
      {"a few random bytes", noise(100)},
      {"a page of random bytes", noise(4096)},
      {"much random data", noise(200000), true},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    TempDir dir;
    const fs::path file = dir.path() / "preferences.sqlite3";
    writeBytes(file, damage.bytes);
    if (damage.staleJournal) writeBytes(file.string() + "-wal", "old journal");

    ::testing::internal::CaptureStderr();
    PreferencesStore::setStandardDirectoryForTesting(dir.path());
    PreferencesStore& store = PreferencesStore::standard();
    const std::string said = ::testing::internal::GetCapturedStderr();

    const StoreOpening opening = PreferencesStore::standardOpening();
    ASSERT_EQ(outcomeName(opening.outcome), "setAside") << opening.cause;
    ASSERT_TRUE(PreferencesStore::standardIsPersistent());
    // Kept beside the old place, whole, under a name that says what it is.
    EXPECT_EQ(opening.asideFile.parent_path(), dir.path());
    EXPECT_NE(opening.asideFile.filename().string().find("preferences.sqlite3.corrupt-20"), std::string::npos)
        << opening.asideFile;
    EXPECT_TRUE(fileBytes(opening.asideFile) == damage.bytes);
    if (damage.staleJournal) {
      EXPECT_EQ(fileBytes(opening.asideFile.string() + "-wal"), "old journal");
    }
    EXPECT_EQ(occurrences(said, "\n"), 1u) << said;
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    EXPECT_NE(said.find(opening.asideFile.string()), std::string::npos) << said;

    // Play from here on is kept.
    store.setInt("Mirefold.gold", 250);
    PreferencesStore::setStandardDirectoryForTesting(dir.path());
    EXPECT_EQ(PreferencesStore::standard().intValue("Mirefold.gold"), 250);
    EXPECT_EQ(outcomeName(PreferencesStore::standardOpening().outcome), "opened");
    EXPECT_TRUE(fileBytes(opening.asideFile) == damage.bytes);
  }
}

TEST_F(StandardOpeningTest, ASecondUnreadableFileNeverReplacesTheFirst) {
  const Date now = Date::fromUnix(1797670000);
  writeBytes(file(), "first damaged copy, not a database at all........................................");
  auto first = SqlitePreferencesStore::setAside(file(), now);
  ASSERT_TRUE(first.ok());
  writeBytes(file(), "second damaged copy, not a database either.......................................");
  auto second = SqlitePreferencesStore::setAside(file(), now);
  ASSERT_TRUE(second.ok());
  EXPECT_NE(*first, *second);
  EXPECT_NE(fileBytes(*first).find("first"), std::string::npos);
  EXPECT_NE(fileBytes(*second).find("second"), std::string::npos);
  EXPECT_FALSE(fs::exists(file()));
}

// Runs `scenario` in a child process as an ordinary user (root is not held
// back by a folder's mode) and hands back what it wrote to `report`.
std::string runAsPlayer(const fs::path& owned, const std::function<std::string()>& scenario) {
  if (::geteuid() == 0) {
    for (const auto& entry : fs::recursive_directory_iterator(owned)) {
      EXPECT_EQ(::chown(entry.path().c_str(), 65534, 65534), 0);
    }
    EXPECT_EQ(::chown(owned.c_str(), 65534, 65534), 0);
  }
  int out[2];
  EXPECT_EQ(::pipe(out), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(2);
    const std::string report = scenario();
    if (::write(out[1], report.data(), report.size()) < 0) ::_exit(3);
    ::_exit(0);
  }
  ::close(out[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  return report;
}

// A file the game may not write, because of its folder or of its own mode:
// the game plays on what it holds, the file stays as it was while writes
// fail, and the first write once it may be written saves everything since.
TEST_F(StandardOpeningTest, AFileTheGameMayNotWriteIsPlayedFromAndSavedOnceItCanBe) {
  struct Case {
    const char* name;
    bool lockFolder;  // else the file itself is read-only
  };
  for (const Case& c : {Case{"a folder the game may not write", true}, Case{"a read-only file", false}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path folder = dir.path() / "Tarnwick";
    const fs::path file = folder / "preferences.sqlite3";
    fs::create_directory(folder);
    fillDatabase(file);
    {
      auto store = SqlitePreferencesStore::open(file);
      ASSERT_TRUE(store.ok());
      (*store)->setInt("Mirefold.gold", 4321);
    }
    const std::string before = fileBytes(file);
    const fs::path locked = c.lockFolder ? folder : file;
    fs::permissions(locked, c.lockFolder ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_read);

    const std::string report = runAsPlayer(dir.path(), [&] {
      ::testing::internal::CaptureStderr();
      PreferencesStore::setStandardDirectoryForTesting(folder);
      PreferencesStore& store = PreferencesStore::standard();
      const std::string said = ::testing::internal::GetCapturedStderr();
      const StoreOpening& opening = PreferencesStore::standardOpening();
      StorageNotice notice(store, opening);
      std::string out = outcomeName(opening.outcome) + "|" + std::to_string(store.intOr("Mirefold.gold", 0)) + "|" +
                        notice.text().peek().value_or("no notice") + "|said " +
                        std::to_string(occurrences(said, "\n")) + "|";
      // Play goes on; nothing reaches the file, which stays as it was.
      store.setInt("Mirefold.gold", 5000);
      const bool batch = store.tryApply({{"Mirefold.level", PrefValue(7)}}).ok();
      out += std::string(batch ? "batch stored" : "batch refused") + "|" +
             std::to_string(store.intOr("Mirefold.gold", 0)) + "|" +
             (fileBytes(file) == before ? "file as it was" : "file changed") + "|" +
             notice.text().peek().value_or("no notice") + "|";
      // Once it may be written, the next write takes the earlier one along.
      fs::permissions(locked, fs::perms::owner_all);
      store.setInt("Mirefold.kills", 3);
      out += notice.text().peek().value_or("no notice") + "|";
      PreferencesStore::setStandardDirectoryForTesting(folder);
      PreferencesStore& again = PreferencesStore::standard();
      out += outcomeName(PreferencesStore::standardOpening().outcome) + "|" +
             std::to_string(again.intOr("Mirefold.gold", 0)) + "|" + std::to_string(again.intOr("Mirefold.kills", 0)) +
             "|" + std::to_string(again.intOr("Mirefold.level", 0));
      PreferencesStore::setStandardDirectoryForTesting(std::nullopt);
      return out;
    });
    const std::string line = "Progress is not being saved: " + file.string() +
                             " cannot be written (Permission denied). The game goes on from it and saves as soon "
                             "as it can.";
    EXPECT_EQ(report, "readOnly|4321|" + line + "|said 1|batch refused|5000|file as it was|" + line +
                          "|no notice|opened|5000|3|0");
  }
}

TEST(StorageNoticeTest, SaysAWriteFailureOnceAndForgetsItWhenAWriteSucceeds) {
  testing::FailingStore store;
  StoreOpening opening;
  opening.file = "/home/player/.local/share/Tarnwick/preferences.sqlite3";
  StorageNotice notice(store, opening);
  int shown = 0;
  auto watching = notice.text().observe([&] { ++shown; });
  EXPECT_EQ(notice.text().peek(), std::nullopt);

  store.failing = true;
  ::testing::internal::CaptureStderr();
  store.setInt("Mirefold.gold", 1);
  store.remove("Mirefold.gold");
  EXPECT_FALSE(store.tryApply({{"Mirefold.gold", PrefValue(2)}}).ok());
  const std::string said = ::testing::internal::GetCapturedStderr();
  const std::string line =
      "Progress cannot be saved to /home/player/.local/share/Tarnwick/preferences.sqlite3 (No space left on device).";
  EXPECT_EQ(notice.text().peek(), line);
  EXPECT_EQ(said, "tarnwick: " + line + "\n");
  EXPECT_EQ(shown, 1);

  store.failing = false;
  store.setInt("Mirefold.gold", 3);
  EXPECT_EQ(notice.text().peek(), std::nullopt);
  EXPECT_EQ(shown, 2);

  // An opening's notice stays for the session; a write failure goes before it.
  opening.outcome = StoreOpening::Outcome::setAside;
  opening.asideFile = opening.file.string() + ".corrupt-2026-12-19T10-05-38";
  opening.cause = "file is not a database";
  StorageNotice afterDamage(store, opening);
  EXPECT_EQ(afterDamage.text().peek(),
            "The saved game in /home/player/.local/share/Tarnwick/preferences.sqlite3 could not be read (file is not a "
            "database). It was kept as "
            "/home/player/.local/share/Tarnwick/preferences.sqlite3.corrupt-2026-12-19T10-05-38 and a new game began.");
  store.failing = true;
  ::testing::internal::CaptureStderr();
  store.setInt("Mirefold.gold", 4);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(afterDamage.text().peek(), line);
  store.failing = false;
  store.setInt("Mirefold.gold", 5);
  EXPECT_NE(afterDamage.text().peek()->find("a new game began"), std::string::npos);
}

// A small file system of the test's own, which a filler file makes full.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const fs::path& at) : at_(at) {
    fs::create_directory(at_);
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=512k") == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  // Writes to a filler file until the disk refuses more.
  void fill() {
    std::FILE* filler = std::fopen((at_ / "filler").c_str(), "ab");
    ASSERT_NE(filler, nullptr);
    const std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
  }
  void makeRoom() { fs::remove(at_ / "filler"); }

 private:
  fs::path at_;
  bool mounted_ = false;
};

TEST_F(StandardOpeningTest, ADiskThatFillsDuringPlayIsToldOnceAndForgottenWhenSavingWorksAgain) {
  SmallFileSystem disk(dir_.path() / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "this machine does not let the test mount a small file system";
  const fs::path folder = dir_.path() / "disk" / "Tarnwick";
  PreferencesStore::setStandardDirectoryForTesting(folder);
  PreferencesStore& store = PreferencesStore::standard();
  ASSERT_TRUE(store.isPersistent());
  StorageNotice notice(store, PreferencesStore::standardOpening());
  EXPECT_EQ(notice.text().peek(), std::nullopt);
  store.setInt("Mirefold.gold", 100);

  disk.fill();
  ::testing::internal::CaptureStderr();
  const Data saved(60000, 7);
  EXPECT_FALSE(store.trySet("Mirefold.savedGame.v1", PrefValue(saved)).ok());
  EXPECT_FALSE(store.tryApply({{"Mirefold.gold", PrefValue(200)}, {"Mirefold.savedGame.v1", PrefValue(saved)}}).ok());
  const std::string said = ::testing::internal::GetCapturedStderr();
  const std::string line =
      "Progress cannot be saved to " + (folder / "preferences.sqlite3").string() + " (No space left on device).";
  EXPECT_EQ(notice.text().peek(), line);
  EXPECT_EQ(said, "tarnwick: " + line + "\n");

  disk.makeRoom();
  EXPECT_TRUE(store.tryApply({{"Mirefold.gold", PrefValue(200)}, {"Mirefold.savedGame.v1", PrefValue(saved)}}).ok());
  EXPECT_EQ(notice.text().peek(), std::nullopt);
  PreferencesStore::setStandardDirectoryForTesting(folder);
  EXPECT_EQ(PreferencesStore::standard().intValue("Mirefold.gold"), 200);
  EXPECT_EQ(PreferencesStore::standard().dataValue("Mirefold.savedGame.v1"), saved);
}

TEST_F(StandardOpeningTest, AFullDiskAtStartIsPlayedFromAndSavedOnceThereIsRoom) {
  SmallFileSystem disk(dir_.path() / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "this machine does not let the test mount a small file system";
  const fs::path folder = dir_.path() / "disk" / "Tarnwick";
  fs::create_directory(folder);
  {
    auto store = SqlitePreferencesStore::open(folder / "preferences.sqlite3");
    ASSERT_TRUE(store.ok());
    (*store)->setInt("Mirefold.gold", 4321);
  }
  const std::string before = fileBytes(folder / "preferences.sqlite3");
  disk.fill();

  ::testing::internal::CaptureStderr();
  PreferencesStore::setStandardDirectoryForTesting(folder);
  PreferencesStore& store = PreferencesStore::standard();
  const std::string said = ::testing::internal::GetCapturedStderr();
  const StoreOpening opening = PreferencesStore::standardOpening();
  EXPECT_EQ(outcomeName(opening.outcome), "readOnly");
  EXPECT_EQ(opening.cause, "No space left on device");
  EXPECT_TRUE(store.isPersistent());
  EXPECT_EQ(store.intValue("Mirefold.gold"), 4321);
  EXPECT_EQ(said, "tarnwick: " + *StorageNotice::openingText(opening) + "\n");
  EXPECT_NE(said.find((folder / "preferences.sqlite3").string()), std::string::npos) << said;
  StorageNotice notice(store, opening);
  EXPECT_EQ(notice.text().peek(), StorageNotice::openingText(opening));

  // Play goes on while the disk is full, and the file stays as it was.
  store.setInt("Mirefold.gold", 5000);
  EXPECT_FALSE(store.tryApply({{"Mirefold.kills", PrefValue(2)}}).ok());
  EXPECT_TRUE(fileBytes(folder / "preferences.sqlite3") == before);
  EXPECT_EQ(notice.text().peek(), StorageNotice::openingText(opening));

  disk.makeRoom();
  EXPECT_TRUE(store.tryApply({{"Mirefold.kills", PrefValue(3)}}).ok());
  EXPECT_EQ(notice.text().peek(), std::nullopt);
  PreferencesStore::setStandardDirectoryForTesting(folder);
  EXPECT_EQ(PreferencesStore::standard().intValue("Mirefold.gold"), 5000);
  EXPECT_EQ(PreferencesStore::standard().intValue("Mirefold.kills"), 3);
}

}  // namespace
}  // namespace tarnwick
