#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/ScopedEnv.h"
#include "common/TempDir.h"
#include "support/PrefValue.h"
#include "support/PreferencesStore.h"
#include "support/SqlitePreferencesStore.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using Data = PrefValue::Data;
using Array = PrefValue::Array;
using Dictionary = PrefValue::Dictionary;

using testing::ScopedEnv;
using testing::TempDir;

std::shared_ptr<SqlitePreferencesStore> openStore(const fs::path& file) {
  auto store = SqlitePreferencesStore::open(file);
  EXPECT_TRUE(store.ok()) << (store.ok() ? "" : store.error().message);
  return store.ok() ? *store : nullptr;
}

std::uint64_t bits(double d) { return std::bit_cast<std::uint64_t>(d); }

// Every kind, with the values that lossy encodings get wrong.
std::vector<std::pair<std::string, PrefValue>> sampleValues() {
  const double quietNanWithPayload = std::bit_cast<double>(std::uint64_t{0x7ff8000000123456});
  const double negativeNan = std::bit_cast<double>(std::uint64_t{0xfff0000000000001});
  Data allBytes;
  for (int b = 0; b < 256; ++b) allBytes.push_back(static_cast<std::uint8_t>(b));
  Dictionary nested{
      {"list",
       Array{PrefValue(1), PrefValue(2.5), PrefValue("x"), PrefValue(Dictionary{{"deep", PrefValue(true)}})}},
      {"empty list", Array{}},
      {"empty map", Dictionary{}},
      {"bytes", Data{0, 1, 2}},
      {std::string("nul\0key", 7), PrefValue(-1)},
  };
  return {
      {"bool.true", true},
      {"bool.false", false},
      {"int.one", 1},  // distinct from bool.true and double.one
      {"int.min", std::numeric_limits<std::int64_t>::min()},
      {"int.max", std::numeric_limits<std::int64_t>::max()},
      {"int.2^53+1", std::int64_t{9007199254740993}},
      {"double.one", 1.0},
      {"double.negativeZero", -0.0},
      {"double.nan", quietNanWithPayload},
      {"double.negativeNan", negativeNan},
      {"double.inf", std::numeric_limits<double>::infinity()},
      {"double.-inf", -std::numeric_limits<double>::infinity()},
      {"double.denormal", std::numeric_limits<double>::denorm_min()},
      {"double.tenth", 0.1},
      {"string.empty", ""},
      {"string.unicode", "Grüße, 世界 🎮"},
      {"string.nul", std::string("a\0b", 3)},
      {"data.empty", Data{}},
      {"data.allBytes", allBytes},
      {"array.empty", Array{}},
      {"dictionary.nested", nested},
  };
}

TEST(PrefValueTest, EqualityIsBitExactAndKindSensitive) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(PrefValue(nan), PrefValue(nan));
  EXPECT_NE(PrefValue(nan), PrefValue(std::bit_cast<double>(bits(nan) | 1)));
  EXPECT_NE(PrefValue(0.0), PrefValue(-0.0));
  EXPECT_NE(PrefValue(1), PrefValue(1.0));
  EXPECT_NE(PrefValue(true), PrefValue(1));
  EXPECT_NE(PrefValue(Array{PrefValue(0.0)}), PrefValue(Array{PrefValue(-0.0)}));
  // A literal is a String and a small integer an Int64, never a Bool; types
  // that would convert lossily or surprisingly do not convert at all.
  EXPECT_EQ(PrefValue("yes").type(), PrefValue::Type::string);
  EXPECT_EQ(PrefValue(5).type(), PrefValue::Type::integer);
  EXPECT_EQ(PrefValue(std::uint32_t{5}).type(), PrefValue::Type::integer);
  static_assert(!std::is_constructible_v<PrefValue, std::uint64_t>);
  static_assert(!std::is_constructible_v<PrefValue, char>);
}

TEST(PrefValueCodingTest, EveryTruncationAndCorruptionFailsCleanly) {
  for (const auto& [name, value] : sampleValues()) {
    auto encoded = encodePrefValue(value);
    ASSERT_TRUE(encoded.ok()) << name;
    auto decoded = decodePrefValue(*encoded);
    ASSERT_TRUE(decoded.ok()) << name;
    EXPECT_EQ(*decoded, value) << name;
    for (std::size_t n = 0; n < encoded->size(); ++n) {
      EXPECT_FALSE(decodePrefValue(std::span(encoded->data(), n)).ok()) << name << " cut at " << n;
    }
    auto longer = *encoded;
    longer.push_back(0);
    ASSERT_FALSE(decodePrefValue(longer).ok());
    EXPECT_EQ(decodePrefValue(longer).error(), PrefDecodeError::trailingBytes);
  }

  const std::vector<std::pair<std::vector<std::uint8_t>, PrefDecodeError>> corrupt = {
      {{}, PrefDecodeError::empty},
      {{2, 'T'}, PrefDecodeError::unknownVersion},
      {{1, 'Q'}, PrefDecodeError::badTag},
      // A count claiming billions of elements must not be trusted for memory.
      {{1, 'A', 0xff, 0xff, 0xff, 0xff, 0x0f}, PrefDecodeError::truncated},
      {{1, 'X', 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01},
       PrefDecodeError::truncated},
      {{1, 'M', 2, 1, 'k', 'T', 1, 'k', 'F'}, PrefDecodeError::duplicateKey},
  };
  for (const auto& [bytes, error] : corrupt) {
    auto decoded = decodePrefValue(bytes);
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error(), error);
  }
}

TEST(PrefValueCodingTest, NestingIsLimitedBothWays) {
  auto nestedArrays = [](int depth) {
    PrefValue value(true);
    for (int i = 0; i < depth; ++i) value = PrefValue(Array{std::move(value)});
    return value;
  };
  auto deepest = encodePrefValue(nestedArrays(kMaxPrefValueDepth));
  ASSERT_TRUE(deepest.ok());
  EXPECT_TRUE(decodePrefValue(*deepest).ok());
  ASSERT_FALSE(encodePrefValue(nestedArrays(kMaxPrefValueDepth + 1)).ok());

  // A corrupt row of a million nested arrays is refused, not a stack overflow.
  std::vector<std::uint8_t> hostile{1};
  for (int i = 0; i < 1000000; ++i) {
    hostile.push_back('A');
    hostile.push_back(1);
  }
  hostile.push_back('T');
  auto decoded = decodePrefValue(hostile);
  ASSERT_FALSE(decoded.ok());
  EXPECT_EQ(decoded.error(), PrefDecodeError::tooDeep);
}

// ------------------------------------------------------------ typed reads

struct ReadCase {
  const char* label;
  std::optional<PrefValue> stored;  // nullopt: key absent
  std::optional<bool> asBool;
  std::optional<std::int64_t> asInt;
  std::optional<double> asDouble;
  std::optional<std::string> asString;
};

TEST(PreferencesStoreTest, StrictTypedReadsFollowOneRule) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
  const std::vector<ReadCase> cases = {
      {"absent", std::nullopt, {}, {}, {}, {}},
      {"bool", PrefValue(true), true, {}, {}, {}},
      {"bool false", PrefValue(false), false, {}, {}, {}},
      {"int", PrefValue(3), {}, 3, 3.0, {}},
      {"int 0 is no bool", PrefValue(0), {}, 0, 0.0, {}},
      {"int beyond 2^53 rounds as double",
       PrefValue(std::int64_t{9007199254740993}),
       {},
       9007199254740993,
       9007199254740992.0,
       {}},
      {"integral double", PrefValue(3.0), {}, 3, 3.0, {}},
      {"fractional double", PrefValue(3.5), {}, {}, 3.5, {}},
      {"negative zero", PrefValue(-0.0), {}, 0, -0.0, {}},
      {"nan", PrefValue(nan), {}, {}, nan, {}},
      {"infinity", PrefValue(inf), {}, {}, inf, {}},
      {"2^63 does not fit", PrefValue(9223372036854775808.0), {}, {}, 9223372036854775808.0, {}},
      {"-2^63 fits", PrefValue(-9223372036854775808.0), {}, int64Min, -9223372036854775808.0, {}},
      {"1e19", PrefValue(1e19), {}, {}, 1e19, {}},
      {"string true is no bool", PrefValue("true"), {}, {}, {}, "true"},
      {"string 3 is no int", PrefValue("3"), {}, {}, {}, "3"},
      {"data is no string", PrefValue(Data{'a'}), {}, {}, {}, {}},
      {"array", PrefValue(Array{PrefValue(true)}), {}, {}, {}, {}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.label);
    MemoryPreferencesStore store;
    if (c.stored) store.set("k", *c.stored);
    EXPECT_EQ(store.boolValue("k"), c.asBool);
    EXPECT_EQ(store.intValue("k"), c.asInt);
    const auto d = store.doubleValue("k");
    ASSERT_EQ(d.has_value(), c.asDouble.has_value());
    if (d) {
      EXPECT_EQ(bits(*d), bits(*c.asDouble));
    }
    EXPECT_EQ(store.stringValue("k"), c.asString);
    EXPECT_EQ(store.contains("k"), c.stored.has_value());

    // The lenient reads are the strict read or the fallback, nothing more.
    EXPECT_EQ(store.boolOr("k", true), c.asBool.value_or(true));
    EXPECT_EQ(store.boolOr("k", false), c.asBool.value_or(false));
    EXPECT_EQ(store.intOr("k", -7), c.asInt.value_or(-7));
    EXPECT_EQ(bits(store.doubleOr("k", 0.25)), bits(c.asDouble.value_or(0.25)));
    EXPECT_EQ(store.stringOr("k", "fallback"), c.asString.value_or("fallback"));
  }

  MemoryPreferencesStore store;
  store.setData("data", Data{1, 2});
  store.set("array", Array{PrefValue(1)});
  store.set("map", Dictionary{{"a", PrefValue(1)}});
  EXPECT_EQ(store.dataValue("data"), (Data{1, 2}));
  EXPECT_EQ(store.dataValue("array"), std::nullopt);
  EXPECT_EQ(store.arrayValue("array"), (Array{PrefValue(1)}));
  EXPECT_EQ(store.arrayValue("map"), std::nullopt);
  EXPECT_EQ(store.dictionaryValue("map"), (Dictionary{{"a", PrefValue(1)}}));
  EXPECT_EQ(store.dictionaryValue("data"), std::nullopt);
}

// ------------------------------------------------------------ SQLite store

// Runs SQL on the file directly, as another program (or a disk fault) might.
void rawExec(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

// The first column of the first row of a query run on the file directly.
std::string rawQuery(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::string result;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

TEST(SqlitePreferencesStoreTest, EveryKindSurvivesReopenBitExact) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  const auto samples = sampleValues();
  {
    auto store = openStore(file);
    ASSERT_TRUE(store);
    for (const auto& [key, value] : samples) ASSERT_TRUE(store->trySet(key, value).ok()) << key;
    for (const auto& [key, value] : samples) EXPECT_EQ(store->object(key), value) << key;
  }
  auto store = openStore(file);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->keys().size(), samples.size());
  EXPECT_EQ(store->skippedRowCount(), 0u);
  for (const auto& [key, value] : samples) {
    const auto read = store->object(key);
    ASSERT_TRUE(read) << key;
    EXPECT_EQ(read->type(), value.type()) << key;
    EXPECT_EQ(*read, value) << key;
  }
  EXPECT_EQ(rawQuery(file, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(bits(*store->doubleValue("double.nan")), 0x7ff8000000123456u);
  EXPECT_EQ(store->intValue("int.min"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(store->boolValue("int.one"), std::nullopt);
  EXPECT_EQ(store->intValue("bool.true"), std::nullopt);
}

TEST(SqlitePreferencesStoreTest, HostileKeysAreJustKeys) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  const std::vector<std::string> keys = {
      "Mirefold.\"quoted\"",
      "it's",
      "x'; DROP TABLE preferences; --",
      "\"); DELETE FROM preferences; --",
      "%_*",
      std::string("a\0b", 3),
      "a",  // must stay distinct from "a\0b"
      "",
      "Mirefold.ключ.🎮",
  };
  {
    auto store = openStore(file);
    ASSERT_TRUE(store);
    for (std::size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], static_cast<std::int64_t>(i));
    store->setString("nul value", std::string("x\0y", 3));
  }
  auto store = openStore(file);
  ASSERT_TRUE(store);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store->intValue(keys[i]), static_cast<std::int64_t>(i)) << i;
  }
  EXPECT_EQ(store->stringValue("nul value"), std::string("x\0y", 3));
  EXPECT_EQ(store->keys().size(), keys.size() + 1);
  EXPECT_FALSE(store->contains(std::string("a\0", 2)));

  store->remove("x'; DROP TABLE preferences; --");
  store->remove(std::string("a\0b", 3));
  store.reset();
  store = openStore(file);
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->contains(std::string("a\0b", 3)));
  EXPECT_EQ(store->intValue("a"), 6);
  EXPECT_EQ(store->keys().size(), keys.size() - 1);
}

TEST(SqlitePreferencesStoreTest, OverwriteAndRemoveAreDurable) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  {
    auto store = openStore(file);
    ASSERT_TRUE(store);
    store->setInt("changes kind", 5);
    store->setString("changes kind", "five");
    store->setBool("removed", true);
    store->remove("removed");
    store->remove("never set");
    store->setBool("removed then set", true);
    store->remove("removed then set");
    store->setDouble("removed then set", 2.5);
    EXPECT_FALSE(store->contains("removed"));
  }
  auto store = openStore(file);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->object("changes kind"), PrefValue("five"));
  EXPECT_FALSE(store->contains("removed"));
  EXPECT_EQ(store->object("removed then set"), PrefValue(2.5));
  EXPECT_EQ(store->keys(), (std::vector<std::string>{"changes kind", "removed then set"}));
}

TEST(SqlitePreferencesStoreTest, CreatesPrivateFolders) {
  TempDir dir;
  const fs::path file = dir.path() / "outer" / "Tarnwick" / "preferences.sqlite3";
  ASSERT_TRUE(openStore(file));
  for (const fs::path& folder : {dir.path() / "outer", dir.path() / "outer" / "Tarnwick"}) {
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0) << folder;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
  }
}

TEST(SqlitePreferencesStoreTest, OpenFailuresAreClearErrors) {
  TempDir dir;
  const fs::path blocker = dir.path() / "a file";
  std::ofstream(blocker) << "not a folder";
  auto underFile = SqlitePreferencesStore::open(blocker / "prefs.sqlite3");
  ASSERT_FALSE(underFile.ok());
  EXPECT_EQ(underFile.error().code, PreferencesError::Code::createDirectory);
  EXPECT_NE(underFile.error().message.find("a file"), std::string::npos) << underFile.error().message;

  const fs::path garbage = dir.path() / "garbage.sqlite3";
  std::ofstream(garbage) << std::string(4096, 'x');
  auto notDatabase = SqlitePreferencesStore::open(garbage);
  ASSERT_FALSE(notDatabase.ok());
  EXPECT_EQ(notDatabase.error().code, PreferencesError::Code::unreadable);
  EXPECT_NE(notDatabase.error().message.find("garbage.sqlite3"), std::string::npos)
      << notDatabase.error().message;
}

TEST(SqlitePreferencesStoreTest, CorruptRowsAreSkippedNotFatal) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  {
    auto store = openStore(file);
    ASSERT_TRUE(store);
    store->setInt("good", 1);
    store->setInt("bad", 2);
  }
  rawExec(file,
          "UPDATE preferences SET value = x'01510000' WHERE key = CAST('bad' AS BLOB);"
          "INSERT INTO preferences VALUES (CAST('truncated' AS BLOB), x'0149000000');"
          "INSERT INTO preferences VALUES ('text key', x'0154');"
          "INSERT INTO preferences VALUES (CAST('text value' AS BLOB), 'T');");
  auto store = openStore(file);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->skippedRowCount(), 4u);
  EXPECT_EQ(store->keys(), std::vector<std::string>{"good"});
  EXPECT_EQ(store->intValue("good"), 1);
  EXPECT_FALSE(store->contains("bad"));

  // A new value replaces the corrupt row for good.
  store->setInt("bad", 3);
  store.reset();
  store = openStore(file);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->intValue("bad"), 3);
  EXPECT_EQ(store->skippedRowCount(), 3u);
}

TEST(SqlitePreferencesStoreTest, FailedWritesAreReportedHeldAndWrittenWithTheNextWriteThatGetsThrough) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  auto store = openStore(file);
  ASSERT_TRUE(store);

  PrefValue tooDeep(1);
  for (int i = 0; i <= kMaxPrefValueDepth; ++i) tooDeep = PrefValue(Array{std::move(tooDeep)});
  auto unencodable = store->trySet("deep", tooDeep);
  ASSERT_FALSE(unencodable.ok());
  EXPECT_EQ(unencodable.error().code, PreferencesError::Code::unencodable);
  EXPECT_TRUE(store->contains("deep"));

  // Another connection holding the write lock past the busy timeout.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  auto locked = store->trySet("locked", true);
  ASSERT_FALSE(locked.ok());
  EXPECT_EQ(locked.error().code, PreferencesError::Code::write);
  EXPECT_EQ(store->boolValue("locked"), true);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // The store keeps working once the lock is gone, and the write the lock
  // refused goes with the next one; the value that cannot be stored never.
  EXPECT_TRUE(store->trySet("after", true).ok());
  EXPECT_EQ(store->unsavedCount(), 0u);
  store.reset();
  store = openStore(file);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->keys(), (std::vector<std::string>{"after", "locked"}));
}

TEST(SqlitePreferencesStoreTest, ABatchIsCommittedWholeOrNotAtAll) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  auto store = openStore(file);
  ASSERT_TRUE(store);
  store->setInt("gone", 1);
  ASSERT_TRUE(store->tryApply({{"a", PrefValue(1)}, {"b", PrefValue("two")}, {"gone", std::nullopt}}).ok());
  EXPECT_EQ(store->keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(store->writeFailure().peek(), std::nullopt);

  // Held back by another connection: nothing of the batch is read back or stored.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  auto locked = store->tryApply({{"a", PrefValue(2)}, {"b", std::nullopt}, {"c", PrefValue(3)}});
  ASSERT_FALSE(locked.ok());
  EXPECT_EQ(locked.error().code, PreferencesError::Code::write);
  ASSERT_TRUE(store->writeFailure().peek().has_value());
  EXPECT_EQ(store->writeFailure().peek()->code, PreferencesError::Code::write);
  EXPECT_EQ(store->intValue("a"), 1);
  EXPECT_EQ(store->stringValue("b"), "two");
  EXPECT_FALSE(store->contains("c"));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // One value that cannot be stored fails the others with it.
  PrefValue tooDeep(1);
  for (int i = 0; i <= kMaxPrefValueDepth; ++i) tooDeep = PrefValue(Array{std::move(tooDeep)});
  auto deep = store->tryApply({{"a", PrefValue(5)}, {"deep", tooDeep}});
  ASSERT_FALSE(deep.ok());
  EXPECT_EQ(deep.error().code, PreferencesError::Code::unencodable);
  EXPECT_EQ(store->intValue("a"), 1);
  EXPECT_FALSE(store->contains("deep"));

  // A write that reaches the disk ends the failure.
  EXPECT_TRUE(store->trySet("after", true).ok());
  EXPECT_EQ(store->writeFailure().peek(), std::nullopt);
  store.reset();
  store = openStore(file);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->keys(), (std::vector<std::string>{"a", "after", "b"}));
  EXPECT_EQ(store->intValue("a"), 1);
}

TEST(MemoryPreferencesStoreTest, ABatchAppliesInOrder) {
  MemoryPreferencesStore store;
  store.setInt("old", 1);
  ASSERT_TRUE(store.tryApply({{"old", std::nullopt}, {"new", PrefValue(2)}, {"new", PrefValue(3)}}).ok());
  EXPECT_EQ(store.keys(), std::vector<std::string>{"new"});
  EXPECT_EQ(store.intValue("new"), 3);
}

// ------------------------------------------------------------ crash safety

std::string crashKey(int i) { return "Mirefold.key." + std::to_string(i); }

PrefValue crashValue(int i) {
  // Every fifth write is saved-game sized, so kills land inside big writes too.
  Data bytes(i % 5 == 0 ? 20000 : 64);
  for (std::size_t b = 0; b < bytes.size(); ++b) bytes[b] = static_cast<std::uint8_t>(i * 31 + b);
  return PrefValue(std::move(bytes));
}

// Runs `writeStep` for step 0, 1, 2, ... on the store at `file` in a child
// process, each step acknowledged once it returned, and kills the child with
// SIGKILL after `killAfter` acknowledgements. Returns the last step
// acknowledged (counting those already in the pipe when the kill came).
int writeUntilKilled(const fs::path& file, int killAfter,
                     const std::function<bool(PreferencesStore&, std::int32_t)>& writeStep) {
  int pipeFds[2];
  EXPECT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  EXPECT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    auto store = SqlitePreferencesStore::open(file);
    if (!store) ::_exit(2);
    for (std::int32_t i = 0;; ++i) {
      if (!writeStep(**store, i)) ::_exit(3);
      if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(4);
    }
  }
  ::close(pipeFds[1]);

  int acknowledged = -1;
  auto readAck = [&] {
    std::int32_t ack = 0;
    if (::read(pipeFds[0], &ack, sizeof ack) != sizeof ack) return false;
    EXPECT_EQ(ack, acknowledged + 1);
    acknowledged = ack;
    return true;
  };
  while (acknowledged + 1 < killAfter && readAck()) {
  }
  ::kill(child, SIGKILL);
  while (readAck()) {
  }
  ::close(pipeFds[0]);
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own: " << status;
  return acknowledged;
}

TEST(SqlitePreferencesStoreTest, AcknowledgedWritesSurviveKill) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  constexpr int kKillAfter = 300;
  const int acknowledged = writeUntilKilled(file, kKillAfter, [](PreferencesStore& store, std::int32_t i) {
    return store.trySet(crashKey(i), crashValue(i)).ok() && store.trySet("Mirefold.lastWritten", i).ok();
  });
  ASSERT_GE(acknowledged, kKillAfter - 1);

  auto store = openStore(file);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->skippedRowCount(), 0u);
  for (int i = 0; i <= acknowledged; ++i) {
    ASSERT_EQ(store->object(crashKey(i)), crashValue(i)) << "acknowledged write " << i << " lost";
  }
  EXPECT_GE(store->intOr("Mirefold.lastWritten", -1), acknowledged);
  // A write the kill interrupted is either whole or absent, never torn.
  const int next = acknowledged + 1;
  if (auto extra = store->object(crashKey(next))) {
    EXPECT_EQ(*extra, crashValue(next));
  }
  EXPECT_FALSE(store->contains(crashKey(next + 1)));
}

TEST(SqlitePreferencesStoreTest, AKilledBatchLeavesAllOfItOrNone) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  // Each batch as one save makes it: the run, the legacy that counted it and
  // the mark that it was counted, all carrying the same number.
  const int acknowledged = writeUntilKilled(file, 200, [](PreferencesStore& store, std::int32_t i) {
    return store.tryApply({{"run", crashValue(i)}, {"legacy", PrefValue(i)}, {"concluded", PrefValue(i)}}).ok();
  });

  auto store = openStore(file);
  ASSERT_TRUE(store);
  const std::int64_t legacy = store->intOr("legacy", -1);
  EXPECT_GE(legacy, acknowledged);
  EXPECT_EQ(store->intOr("concluded", -1), legacy);
  EXPECT_EQ(store->object("run"), crashValue(static_cast<int>(legacy)));
}

// ----------------------------------------------------------- standard store

class StandardStoreTest : public ::testing::Test {
 protected:
  void TearDown() override {
    PreferencesStore::setStandardDirectoryForTesting(std::nullopt);
    PreferencesStore::setStandard(nullptr);
  }
};

TEST_F(StandardStoreTest, OpensTheFileAndKeepsValues) {
  TempDir dir;
  PreferencesStore::setStandardDirectoryForTesting(dir.path());
  ASSERT_TRUE(PreferencesStore::standardIsPersistent());
  PreferencesStore::standard().setBool("Mirefold.flag", true);
  EXPECT_TRUE(fs::exists(dir.path() / "preferences.sqlite3"));

  PreferencesStore::setStandardDirectoryForTesting(dir.path());  // reopens
  EXPECT_EQ(PreferencesStore::standard().boolValue("Mirefold.flag"), true);
}

TEST_F(StandardStoreTest, FallsBackToMemoryWhenTheFileCannotBeOpened) {
  TempDir dir;
  std::ofstream(dir.path() / "blocker") << "x";
  PreferencesStore::setStandardDirectoryForTesting(dir.path() / "blocker" / "Tarnwick");
  EXPECT_FALSE(PreferencesStore::standardIsPersistent());
  PreferencesStore::standard().setInt("Mirefold.count", 4);
  EXPECT_EQ(PreferencesStore::standard().intValue("Mirefold.count"), 4);
}

TEST_F(StandardStoreTest, InjectedStoreIsUsed) {
  auto memory = std::make_shared<MemoryPreferencesStore>();
  PreferencesStore::setStandard(memory);
  PreferencesStore::standard().setString("Mirefold.name", "x");
  EXPECT_EQ(memory->stringValue("Mirefold.name"), "x");
  EXPECT_FALSE(PreferencesStore::standardIsPersistent());
}

TEST_F(StandardStoreTest, LocationFollowsTheEnvironment) {
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/home");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(*PreferencesStore::standardFilePath(), fs::path("/data/home/Tarnwick/preferences.sqlite3"));
  }
  for (const char* ignored : {"", "relative/data"}) {
    ScopedEnv xdg("XDG_DATA_HOME", ignored);
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(*PreferencesStore::standardFilePath(),
              fs::path("/home/player/.local/share/Tarnwick/preferences.sqlite3"));
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    auto path = PreferencesStore::standardFilePath();
    ASSERT_FALSE(path.ok());
    EXPECT_EQ(path.error().code, PreferencesError::Code::noLocation);
  }
}

}  // namespace
}  // namespace tarnwick
