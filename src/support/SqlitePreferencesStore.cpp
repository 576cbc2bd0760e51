#include "support/SqlitePreferencesStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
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
                           "Could not create the preferences folder " + current.string() + ": " + reason, reason});
    }
    if (!std::filesystem::is_directory(current, ec)) {
      return fail(PreferencesError{PreferencesError::Code::createDirectory,
                                   "Could not create the preferences folder " + current.string() +
                                       ": a file of that name is in the way",
                                   "a file is in the way of the folder " + current.string()});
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

// The reason for the connection's last failure in a few words: the system's
// own words where a system call failed, which name the real cause (a
// permission, a read-only file system) better than SQLite's summary does.
std::string causeOf(sqlite3* db) {
  if (!db) return "out of memory";
  const int rc = sqlite3_extended_errcode(db);
  if ((rc & 0xff) == SQLITE_FULL) return std::strerror(ENOSPC);
  const int primary = rc & 0xff;
  if (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_READONLY ||
      primary == SQLITE_PERM) {
    if (const int system = sqlite3_system_errno(db); system != 0) return std::strerror(system);
  }
  return sqlite3_errstr(rc);
}

// "2026-12-19T10-05-38": the date in a file name, in UTC.
std::string fileNameDate(Date now) {
  const auto seconds = static_cast<std::time_t>(now.unixSeconds());
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%S", &parts);
  return text;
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
  if (code == PreferencesError::Code::open && db_) {
    const int primary = sqlite3_errcode(db_) & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) code = PreferencesError::Code::unreadable;
  }
  std::string cause = causeOf(db_);
  if (db_) {
    // SQLite reports a folder or file it may not write as a read-only
    // database; the system says why.
    const int primary = sqlite3_errcode(db_) & 0xff;
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM) {
      std::error_code ec;
      const bool exists = std::filesystem::exists(path_, ec);
      if ((exists && ::access(path_.c_str(), W_OK) != 0) ||
          (path_.has_parent_path() && ::access(path_.parent_path().c_str(), W_OK) != 0))
        cause = std::strerror(errno);
    }
  }
  return PreferencesError{code, std::move(message), std::move(cause)};
}

Result<std::filesystem::path, PreferencesError> SqlitePreferencesStore::setAside(const std::filesystem::path& file,
                                                                                 Date now) {
  const std::string stem = file.string() + ".corrupt-" + fileNameDate(now);
  std::filesystem::path aside = stem;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec) || std::filesystem::exists(aside.string() + "-wal", ec); ++n)
    aside = stem + "-" + std::to_string(n);
  // The journal files go first: a stale write-ahead log left beside a fresh
  // database would be replayed into it.
  for (const char* journal : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path from = file.string() + journal;
    if (!std::filesystem::exists(from, ec)) continue;
    if (std::rename(from.c_str(), (aside.string() + journal).c_str()) != 0) {
      const std::string reason = std::strerror(errno);
      return fail(PreferencesError{PreferencesError::Code::open,
                                   "Could not move " + from.string() + " aside: " + reason, reason});
    }
  }
  if (std::rename(file.c_str(), aside.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    return fail(
        PreferencesError{PreferencesError::Code::open, "Could not move " + file.string() + " aside: " + reason, reason});
  }
  return aside;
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
  // SQLite opens a file it may not write for reading only, without a word;
  // every write would then fail. That is a file that cannot be opened.
  if (sqlite3_db_readonly(db, "main") == 1) {
    const std::string cause = ::access(file.c_str(), W_OK) != 0 ? std::strerror(errno) : "it may only be read";
    return fail(PreferencesError{PreferencesError::Code::open,
                                 "Could not open the preferences database for writing (" + file.string() + "): " + cause,
                                 cause});
  }

  std::optional<PreferencesError> error;
  if (auto ready = store->setUp(); !ready) {
    error = ready.error();
  } else if (auto loaded = store->load(); !loaded) {
    error = loaded.error();
  }
  if (error) {
    // A file that failed to open is left exactly as it was: closing must not
    // fold its write-ahead log into it, nor delete that log.
    sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return fail(std::move(*error));
  }
  return store;
}

Result<std::shared_ptr<SqlitePreferencesStore>, PreferencesError> SqlitePreferencesStore::openForReading(
    const std::filesystem::path& file, const PreferencesError& whyNotWritable) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return fail(whyNotWritable);
  // Without changes in a write-ahead log beside it, the main file holds
  // everything and is read as it is, touching nothing (a reader of a log
  // would make its index file, with the database's own mode). With them,
  // SQLite reads both where it can do so without writing.
  const auto readWith = [&](const std::string& name, int flags) -> std::shared_ptr<SqlitePreferencesStore> {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    std::shared_ptr<SqlitePreferencesStore> store(new SqlitePreferencesStore(file, db));
    if (rc != SQLITE_OK || !store->load()) return nullptr;
    sqlite3_close_v2(store->db_);
    store->db_ = nullptr;
    return store;
  };
  const std::filesystem::path log = file.string() + "-wal";
  const bool logged = std::filesystem::exists(log, ec) && std::filesystem::file_size(log, ec) != 0;
  std::shared_ptr<SqlitePreferencesStore> store;
  if (logged) {
    store = readWith(file.string(), SQLITE_OPEN_READONLY);
  } else {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
      if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
        uri += static_cast<char>(c);
      } else {
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", c);
        uri += escaped;
      }
    }
    uri += "?immutable=1";
    store = readWith(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
  if (!store) return fail(whyNotWritable);
  store->noteWriteFailure(whyNotWritable);
  return store;
}

Status<PreferencesError> SqlitePreferencesStore::connect() {
  if (db_) return {};
  auto reopened = open(path_);
  if (!reopened) return fail(reopened.error());
  // The connection is taken over; what this process holds stays as it is.
  SqlitePreferencesStore& fresh = **reopened;
  std::swap(db_, fresh.db_);
  std::swap(upsert_, fresh.upsert_);
  std::swap(delete_, fresh.delete_);
  return {};
}

void SqlitePreferencesStore::dropIfReadOnly(int code) {
  if (!db_ || (code & 0xff) != SQLITE_READONLY) return;
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_close_v2(db_);
  upsert_ = delete_ = nullptr;
  db_ = nullptr;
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

int SqlitePreferencesStore::step(std::string_view key, const std::vector<std::uint8_t>* encoded) {
  sqlite3_stmt* statement = encoded ? upsert_ : delete_;
  int rc = bindBytes(statement, 1, key.data(), key.size());
  if (rc == SQLITE_OK && encoded) rc = bindBytes(statement, 2, encoded->data(), encoded->size());
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc;
}

Result<std::vector<SqlitePreferencesStore::EncodedChange>, PreferencesError> SqlitePreferencesStore::unsavedChanges(
    const std::set<std::string, std::less<>>& taken) const {
  std::vector<EncodedChange> changes;
  for (const std::string& key : unsaved_) {
    if (taken.contains(key)) continue;
    const auto it = cache_.find(key);
    if (it == cache_.end()) {
      changes.emplace_back(key, std::nullopt);
      continue;
    }
    auto bytes = encodePrefValue(it->second);
    if (!bytes) {
      return fail(PreferencesError{PreferencesError::Code::unencodable,
                                   "The value for \"" + key + "\" is nested too deeply to be stored",
                                   "a value is nested too deeply to be stored"});
    }
    changes.emplace_back(key, std::move(*bytes));
  }
  return changes;
}

Status<PreferencesError> SqlitePreferencesStore::commit(const std::vector<EncodedChange>& changes) {
  // IMMEDIATE takes the write lock at once, so a busy file fails here, before
  // any statement ran, rather than halfway through.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    PreferencesError error = failure(PreferencesError::Code::write, "Could not begin a batch of changes");
    dropIfReadOnly(sqlite3_errcode(db_));
    return fail(std::move(error));
  }
  for (const auto& [key, bytes] : changes) {
    if (step(key, bytes ? &*bytes : nullptr) != SQLITE_DONE) {
      PreferencesError error = failure(PreferencesError::Code::write, "Could not store \"" + key + "\" in a batch");
      const int code = sqlite3_errcode(db_);
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      dropIfReadOnly(code);
      return fail(std::move(error));
    }
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    PreferencesError error = failure(PreferencesError::Code::write, "Could not commit a batch of changes");
    const int code = sqlite3_errcode(db_);
    // A failed COMMIT can leave the transaction open; it must not linger.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    dropIfReadOnly(code);
    return fail(std::move(error));
  }
  return {};
}

Status<PreferencesError> SqlitePreferencesStore::writeUnsaved() {
  if (auto ready = connect(); !ready) return ready;
  auto changes = unsavedChanges({});
  if (!changes) return fail(changes.error());
  if (changes->size() == 1) {
    // Outside an explicit transaction this one statement is its own
    // transaction, committed to the journal before sqlite3_step returns.
    const auto& [key, bytes] = changes->front();
    if (step(key, bytes ? &*bytes : nullptr) != SQLITE_DONE) {
      PreferencesError error = failure(PreferencesError::Code::write,
                                       (bytes ? "Could not store \"" : "Could not remove \"") + key + "\"");
      dropIfReadOnly(sqlite3_errcode(db_));
      return fail(std::move(error));
    }
  } else if (auto committed = commit(*changes); !committed) {
    return committed;
  }
  unsaved_.clear();
  return {};
}

Status<PreferencesError> SqlitePreferencesStore::storeValue(std::string_view key, PrefValue value) {
  auto encoded = encodePrefValue(value);

  // The cache takes the value whatever happens below: the rest of the process
  // sees what it stored, and the result says whether it is also on disk.
  if (const auto it = cache_.find(key); it != cache_.end()) {
    it->second = std::move(value);
  } else {
    cache_.emplace(std::string(key), std::move(value));
  }

  if (!encoded) {
    // Never written: the file keeps the last value that could be.
    if (const auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
    return fail(PreferencesError{PreferencesError::Code::unencodable,
                                 "The value for \"" + std::string(key) + "\" is nested too deeply to be stored",
                                 "a value is nested too deeply to be stored"});
  }
  unsaved_.emplace(key);
  return writeUnsaved();
}

Status<PreferencesError> SqlitePreferencesStore::removeValue(std::string_view key) {
  if (const auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
  unsaved_.emplace(key);
  return writeUnsaved();
}

Status<PreferencesError> SqlitePreferencesStore::applyChanges(std::vector<PreferenceChange> changes) {
  // Everything is encoded before the transaction opens: a value that cannot
  // be stored fails the batch without touching the file.
  std::vector<EncodedChange> encoded;
  encoded.reserve(changes.size());
  std::set<std::string, std::less<>> taken;
  for (const PreferenceChange& change : changes) {
    taken.insert(change.key);
    if (!change.value) {
      encoded.emplace_back(change.key, std::nullopt);
      continue;
    }
    auto bytes = encodePrefValue(*change.value);
    if (!bytes) {
      return fail(PreferencesError{PreferencesError::Code::unencodable,
                                   "The value for \"" + change.key + "\" is nested too deeply to be stored",
                                   "a value is nested too deeply to be stored"});
    }
    encoded.emplace_back(change.key, std::move(*bytes));
  }
  if (auto ready = connect(); !ready) return ready;
  // What earlier writes could not store goes with this batch.
  auto earlier = unsavedChanges(taken);
  if (!earlier) return fail(earlier.error());
  encoded.insert(encoded.begin(), std::make_move_iterator(earlier->begin()), std::make_move_iterator(earlier->end()));
  if (auto committed = commit(encoded); !committed) return committed;

  // Only a committed batch reaches what this process reads back.
  for (PreferenceChange& change : changes) {
    if (change.value) {
      cache_.insert_or_assign(std::move(change.key), std::move(*change.value));
    } else if (const auto it = cache_.find(change.key); it != cache_.end()) {
      cache_.erase(it);
    }
  }
  unsaved_.clear();
  return {};
}

}  // namespace tarnwick
