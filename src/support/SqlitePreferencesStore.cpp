#include "support/SqlitePreferencesStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tarnwick {

namespace {

// Creates every missing folder of `dir`, each with mode 0700: preferences
// hold the player's account and saved game, which are nobody else's business.
// Folders that already exist keep their mode.
Status<PreferencesError> createPrivateDirectories(const std::filesystem::path& dir) {
  std::filesystem::path current;
  for (const auto& part : dir) {
    current /= part;
    std::error_code ec;
    if (std::filesystem::is_directory(current, ec)) continue;
    if (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST) {
      const std::string reason = std::strerror(errno);
      return fail(
          PreferencesError{PreferencesError::Code::createDirectory,
                           "Could not create the preferences folder " + current.string() + ": " + reason});
    }
    if (!std::filesystem::is_directory(current, ec)) {
      return fail(PreferencesError{PreferencesError::Code::createDirectory,
                                   "Could not create the preferences folder " + current.string() +
                                       ": a file of that name is in the way"});
    }
  }
  return {};
}

// sqlite3_bind_blob binds NULL for a null pointer, even with length 0; an
// empty key or value must still be an empty blob.
int bindBytes(sqlite3_stmt* stmt, int index, const void* data, std::size_t size) {
  static const char kEmpty = 0;
  return sqlite3_bind_blob64(stmt, index, size == 0 ? &kEmpty : data, size, SQLITE_STATIC);
}

}  // namespace

SqlitePreferencesStore::SqlitePreferencesStore(std::filesystem::path path, sqlite3* db)
    : path_(std::move(path)), db_(db) {}

SqlitePreferencesStore::~SqlitePreferencesStore() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_close_v2(db_);
}

PreferencesError SqlitePreferencesStore::failure(PreferencesError::Code code, std::string_view what) const {
  std::string message(what);
  message += " (" + path_.string() + "): ";
  message += db_ ? sqlite3_errmsg(db_) : "out of memory";
  return PreferencesError{code, std::move(message)};
}

Result<std::shared_ptr<SqlitePreferencesStore>, PreferencesError> SqlitePreferencesStore::open(
    const std::filesystem::path& file) {
  if (file.has_parent_path()) {
    if (auto made = createPrivateDirectories(file.parent_path()); !made) return fail(made.error());
  }

  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The store owns the handle from here on, even when opening failed.
  std::shared_ptr<SqlitePreferencesStore> store(new SqlitePreferencesStore(file, db));
  if (rc != SQLITE_OK)
    return fail(store->failure(PreferencesError::Code::open, "Could not open the preferences database"));

  if (auto ready = store->setUp(); !ready) return fail(ready.error());
  if (auto loaded = store->load(); !loaded) return fail(loaded.error());
  return store;
}

Status<PreferencesError> SqlitePreferencesStore::setUp() {
  // Another instance of the game briefly holding the write lock is waited for
  // instead of failing the write.
  sqlite3_busy_timeout(db_, 2000);

  // WAL may be refused (say, on a file system without shared memory); the
  // rollback journal it then keeps is just as safe, only slower.
  const char* kSetUp =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS preferences (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL);";
  if (sqlite3_exec(db_, kSetUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return fail(failure(PreferencesError::Code::open, "Could not set up the preferences database"));
  }

  const char* kUpsert =
      "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
      "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
  const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
  if (sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr) != SQLITE_OK) {
    return fail(failure(PreferencesError::Code::open, "Could not prepare the preferences statements"));
  }
  return {};
}

Status<PreferencesError> SqlitePreferencesStore::load() {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM preferences", -1, &select, nullptr) != SQLITE_OK) {
    return fail(failure(PreferencesError::Code::open, "Could not read the preferences"));
  }
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    // Keys are written as blobs; a row whose columns hold anything else was
    // not written by this store and is skipped like any other corrupt row.
    if (sqlite3_column_type(select, 0) != SQLITE_BLOB || sqlite3_column_type(select, 1) != SQLITE_BLOB) {
      ++skippedRows_;
      continue;
    }
    const auto* keyBytes = static_cast<const char*>(sqlite3_column_blob(select, 0));
    std::string key(keyBytes ? keyBytes : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    const auto* valueBytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(select, 1));
    const auto valueSize = static_cast<std::size_t>(sqlite3_column_bytes(select, 1));
    auto value = decodePrefValue(std::span<const std::uint8_t>(valueBytes, valueBytes ? valueSize : 0));
    if (!value) {
      ++skippedRows_;
      continue;
    }
    cache_.insert_or_assign(std::move(key), std::move(*value));
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) return fail(failure(PreferencesError::Code::open, "Could not read the preferences"));
  return {};
}

std::optional<PrefValue> SqlitePreferencesStore::object(std::string_view key) const {
  const auto it = cache_.find(key);
  if (it == cache_.end()) return std::nullopt;
  return it->second;
}

bool SqlitePreferencesStore::contains(std::string_view key) const { return cache_.find(key) != cache_.end(); }

std::vector<std::string> SqlitePreferencesStore::keys() const {
  std::vector<std::string> result;
  result.reserve(cache_.size());
  for (const auto& entry : cache_) result.push_back(entry.first);
  return result;
}

Status<PreferencesError> SqlitePreferencesStore::trySet(std::string_view key, PrefValue value) {
  auto encoded = encodePrefValue(value);

  // The cache takes the value whatever happens below: the rest of the process
  // sees what it stored, and the result says whether it is also on disk.
  if (const auto it = cache_.find(key); it != cache_.end()) {
    it->second = std::move(value);
  } else {
    cache_.emplace(std::string(key), std::move(value));
  }

  if (!encoded) {
    return fail(
        PreferencesError{PreferencesError::Code::unencodable,
                         "The value for \"" + std::string(key) + "\" is nested too deeply to be stored"});
  }

  // Outside an explicit transaction this one statement is its own
  // transaction, committed to the journal before sqlite3_step returns.
  int rc = bindBytes(upsert_, 1, key.data(), key.size());
  if (rc == SQLITE_OK) rc = bindBytes(upsert_, 2, encoded->data(), encoded->size());
  if (rc == SQLITE_OK) rc = sqlite3_step(upsert_);
  std::optional<PreferencesError> error;
  if (rc != SQLITE_DONE)
    error = failure(PreferencesError::Code::write, "Could not store \"" + std::string(key) + "\"");
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (error) return fail(std::move(*error));
  return {};
}

Status<PreferencesError> SqlitePreferencesStore::tryRemove(std::string_view key) {
  if (const auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);

  int rc = bindBytes(delete_, 1, key.data(), key.size());
  if (rc == SQLITE_OK) rc = sqlite3_step(delete_);
  std::optional<PreferencesError> error;
  if (rc != SQLITE_DONE)
    error = failure(PreferencesError::Code::write, "Could not remove \"" + std::string(key) + "\"");
  sqlite3_reset(delete_);
  sqlite3_clear_bindings(delete_);
  if (error) return fail(std::move(*error));
  return {};
}

}  // namespace tarnwick
