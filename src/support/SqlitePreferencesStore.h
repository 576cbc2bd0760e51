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
// Main thread only, like every PreferencesStore. Another process writing the
// same file is not noticed until the store is opened again.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "support/Date.h"
#include "support/PreferencesStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tarnwick {

class SqlitePreferencesStore final : public PreferencesStore {
 public:
  // Opens or creates the database at `file`. Missing folders on the way are
  // created with mode 0700. Fails with Code::createDirectory, Code::open, or
  // Code::unreadable when the file is there but is not a sound database.
  static Result<std::shared_ptr<SqlitePreferencesStore>, PreferencesError> open(
      const std::filesystem::path& file);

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

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  std::map<std::string, PrefValue, std::less<>> cache_;
  std::size_t skippedRows_ = 0;
};

}  // namespace tarnwick
