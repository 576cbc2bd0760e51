// SqlitePreferencesStore: preferences kept in one SQLite database file.
//
// Layout: table "preferences" (key BLOB PRIMARY KEY, value BLOB), the key its
// raw bytes and the value in the binary form of encodePrefValue (PrefValue.h),
// so kinds stay distinct and doubles bit-exact.
//
// Durability: WAL journal with synchronous=NORMAL, and every set or remove is
// its own committed transaction, as is every batch (tryApply). A write that
// has returned therefore survives the process being killed at any moment,
// and a batch is there whole or not at all; only a power loss or an
// operating system crash can take back the last writes.
//
// Every value is read once at open into a cache that serves all reads. A row
// that cannot be decoded is skipped (it reads as absent and a later set
// replaces it); one bad value never costs the others.
//
// Writes that do not reach the file (a full disk, a file or folder that may
// not be written) stay in the cache and are written again, in one
// transaction with the next write that gets through, so nothing set while
// the disk refused is lost while the process lives. A store opened for
// reading only (`openForReading`) starts that way: every write tries to
// open the file for writing again.
//
// Main thread only, like every PreferencesStore. Another process writing the
// same file is not noticed until the store is opened again.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/Date.h"
#include "support/PreferencesStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tarnwick {

class SqlitePreferencesStore final : public PreferencesStore {
 public:
  // Opens or creates the database at `file`. Missing folders on the way are
  // created with mode 0700. Fails with Code::createDirectory, Code::open
  // (also for a file that could only be opened for reading), or
  // Code::unreadable when the file is there but is not a sound database.
  static Result<std::shared_ptr<SqlitePreferencesStore>, PreferencesError> open(
      const std::filesystem::path& file);

  // Reads the database at `file` without writing anything to it, for a file
  // that `open` could not open for writing (`whyNotWritable`, which the
  // store reports as its write failure until a write gets through). Fails,
  // with `whyNotWritable`, when the file is not there or cannot be read, and
  // when reading it would miss changes still in its write-ahead log.
  static Result<std::shared_ptr<SqlitePreferencesStore>, PreferencesError> openForReading(
      const std::filesystem::path& file, const PreferencesError& whyNotWritable);

  // Moves an unreadable database out of the way, with its journal files, to
  // "<file>.corrupt-<date>" (a number follows when that name is taken), so
  // that a fresh one can be made in its place; nothing is deleted. Returns
  // where the file went. Fails with Code::open when it cannot be moved.
  static Result<std::filesystem::path, PreferencesError> setAside(const std::filesystem::path& file, Date now);

  ~SqlitePreferencesStore() override;
  SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
  SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

  std::optional<PrefValue> object(std::string_view key) const override;
  bool contains(std::string_view key) const override;
  std::vector<std::string> keys() const override;
  bool isPersistent() const override { return true; }

  const std::filesystem::path& path() const { return path_; }
  // Whether the file is open for writing now.
  bool isWritable() const { return db_ != nullptr; }
  // Keys whose latest value or removal has not reached the file yet.
  std::size_t unsavedCount() const { return unsaved_.size(); }
  // How many rows were skipped at open because their value could not be decoded.
  std::size_t skippedRowCount() const { return skippedRows_; }

 protected:
  Status<PreferencesError> storeValue(std::string_view key, PrefValue value) override;
  Status<PreferencesError> removeValue(std::string_view key) override;
  Status<PreferencesError> applyChanges(std::vector<PreferenceChange> changes) override;

 private:
  SqlitePreferencesStore(std::filesystem::path path, sqlite3* db);
  Status<PreferencesError> setUp();
  Status<PreferencesError> load();
  PreferencesError failure(PreferencesError::Code code, std::string_view what) const;
  // Runs one upsert (bytes) or delete (null) statement; SQLITE_DONE on success.
  int step(std::string_view key, const std::vector<std::uint8_t>* encoded);
  // Opens the file for writing when it is not open; the failure otherwise.
  Status<PreferencesError> connect();
  // A write that failed (with `code`) because the connection may only read
  // is let go, so that the next write opens the file afresh.
  void dropIfReadOnly(int code);
  // Writes the cached value (or removal) of every unsaved key.
  Status<PreferencesError> writeUnsaved();
  // Runs the upserts (bytes) and deletes (none) in one transaction.
  using EncodedChange = std::pair<std::string, std::optional<std::vector<std::uint8_t>>>;
  Status<PreferencesError> commit(const std::vector<EncodedChange>& changes);
  // The unsaved keys not among `taken`, as changes from the cache.
  Result<std::vector<EncodedChange>, PreferencesError> unsavedChanges(
      const std::set<std::string, std::less<>>& taken) const;

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  std::map<std::string, PrefValue, std::less<>> cache_;
  std::set<std::string, std::less<>> unsaved_;
  std::size_t skippedRows_ = 0;
};

}  // namespace tarnwick
