// PreferencesStore: the game's standard user defaults.
//
// A typed key-value store of PrefValue (see PrefValue.h for the kinds and the
// reading rule). Every subsystem keeps its settings and small records here
// under keys of the form "Mirefold.<name>"; the process-wide instance is
// PreferencesStore::standard().
//
// Threading: main thread only. The stores take no locks and start no threads;
// work on another thread hops back to the main thread before touching them.
//
// Every write is reported to the store's `writeFailure`, also through the
// set and remove that ignore the outcome, so that whoever shows the player
// that progress is not being kept hears of a failure wherever it happened.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Observable.h"
#include "support/PrefValue.h"
#include "support/Result.h"

namespace tarnwick {

struct PreferencesError {
  enum class Code {
    noLocation,       // neither XDG_DATA_HOME nor HOME gives a folder
    createDirectory,  // the store's folder could not be created
    open,             // the database could not be opened or set up
    unreadable,       // the file is not a database, or is damaged
    write,            // a set or remove did not reach the database
    unencodable,      // the value is nested too deeply to be stored
  };
  Code code = Code::open;
  std::string message;  // what failed and why, with the path where there is one
  std::string cause;    // the reason alone, in a few words ("No space left on device")

  friend bool operator==(const PreferencesError&, const PreferencesError&) = default;
};

// One change of a batch: a value to store under the key, or none to remove it.
struct PreferenceChange {
  std::string key;
  std::optional<PrefValue> value;
};

// How standard() came by its store, when it did not simply open the file.
struct StoreOpening {
  enum class Outcome {
    opened,      // the file opened (or was created) as it is
    setAside,    // the file was not a database: it was moved to `asideFile`
                 // and a fresh database took its place
    readOnly,    // the file could be read but not opened for writing: the
                 // game plays on what it holds, keeps what is written since
                 // in memory and saves all of it once a write gets through
    unopenable,  // the file could not be opened or read and was left as it
                 // is; the game runs on a memory store
  };
  Outcome outcome = Outcome::opened;
  std::filesystem::path file;       // empty when no location could be derived
  std::filesystem::path asideFile;  // setAside only
  std::string cause;                // why the file could not be read, opened or written
};

class PreferencesStore {
 public:
  virtual ~PreferencesStore() = default;

  // ----------------------------------------------------------- raw access
  // The stored value, or nullopt when the key is absent.
  virtual std::optional<PrefValue> object(std::string_view key) const = 0;
  // Whether the key holds a value of any kind.
  virtual bool contains(std::string_view key) const = 0;
  // Every key, in ascending bytewise order.
  virtual std::vector<std::string> keys() const = 0;

  // Store or delete one key. A persistent store writes through before
  // returning; the outcome is reported (a failed write still holds the value
  // for the rest of this process, and a store that can writes it again with
  // its next write that gets through).
  // set and remove below are the same operations with the outcome ignored
  // by the caller (writeFailure still hears of it).
  Status<PreferencesError> trySet(std::string_view key, PrefValue value);
  Status<PreferencesError> tryRemove(std::string_view key);
  // Several changes as one: a persistent store commits them in one
  // transaction, so a crash leaves either all of them or none. A failed
  // batch changes nothing, not even what this process reads back, so that
  // the same changes can simply be tried again.
  Status<PreferencesError> tryApply(std::vector<PreferenceChange> changes);

  void set(std::string_view key, PrefValue value) { (void)trySet(key, std::move(value)); }
  void remove(std::string_view key) { (void)tryRemove(key); }

  // The error of the last write when it failed; none after a write that
  // reached the store. Observers hear each change between the two.
  const Observable<std::optional<PreferencesError>>& writeFailure() const { return writeFailure_; }

  // Whether values survive the end of the process.
  virtual bool isPersistent() const = 0;

  // ---------------------------------------------------------- typed reads
  // Strict reads: nullopt when the key is absent or holds another kind, with
  // exactly two widenings (PrefValue.h has the full rule):
  //   - an Int64 read as Double converts;
  //   - a Double that is integral and exactly representable in int64 read as
  //     Int64 converts.
  // So a key holding the String "true" or the Int64 1 reads as absent to
  // boolValue, which is what lets a malformed flag fall back to its default.
  std::optional<bool> boolValue(std::string_view key) const;
  std::optional<std::int64_t> intValue(std::string_view key) const;
  std::optional<double> doubleValue(std::string_view key) const;
  std::optional<std::string> stringValue(std::string_view key) const;
  std::optional<PrefValue::Data> dataValue(std::string_view key) const;
  std::optional<PrefValue::Array> arrayValue(std::string_view key) const;
  std::optional<PrefValue::Dictionary> dictionaryValue(std::string_view key) const;

  // Lenient reads: the strict read, or the fallback when it gives nothing.
  bool boolOr(std::string_view key, bool fallback) const;
  std::int64_t intOr(std::string_view key, std::int64_t fallback) const;
  double doubleOr(std::string_view key, double fallback) const;
  std::string stringOr(std::string_view key, std::string_view fallback) const;

  // -------------------------------------------------------- typed writes
  void setBool(std::string_view key, bool value) { set(key, PrefValue(value)); }
  void setInt(std::string_view key, std::int64_t value) { set(key, PrefValue(value)); }
  void setDouble(std::string_view key, double value) { set(key, PrefValue(value)); }
  void setString(std::string_view key, std::string_view value) { set(key, PrefValue(value)); }
  void setData(std::string_view key, PrefValue::Data value) { set(key, PrefValue(std::move(value))); }

  // ------------------------------------------------------ standard store
  // The process-wide store, opened on first use: the SQLite file
  // "$XDG_DATA_HOME/Tarnwick/preferences.sqlite3", or under
  // "$HOME/.local/share/Tarnwick/" when XDG_DATA_HOME is unset, empty or not
  // absolute. When that cannot be opened the game still runs, on a memory
  // store whose values last only for this process; standardIsPersistent()
  // then answers false.
  //
  // The returned reference stays valid until setStandard or
  // setStandardDirectoryForTesting replaces the store.
  //
  // A file that is not a database (truncated, overwritten) is moved aside,
  // never deleted, to "preferences.sqlite3.corrupt-<date>", and a fresh
  // database takes its place, so that play from then on is kept. A file that
  // cannot be opened for writing (permissions, a read-only file, a full disk)
  // is left untouched: when it can still be read the game plays on its
  // values and every later write tries again to reach it (readOnly), else
  // the game runs on memory. Either way one line naming the file and the
  // cause goes to the standard error, once, and standardOpening() says what
  // happened.
  static PreferencesStore& standard();
  static bool standardIsPersistent();
  // How the current standard store was come by (opened when none is open yet
  // or a store was injected).
  static const StoreOpening& standardOpening();

  // Replaces the standard store (tests inject a MemoryPreferencesStore).
  // nullptr drops the current one, so the next standard() opens the file again.
  static void setStandard(std::shared_ptr<PreferencesStore> store);

  // Makes standard() open "<directory>/preferences.sqlite3" instead of the
  // user's folder, and drops the current store so the next call reopens.
  // nullopt restores the user's folder.
  static void setStandardDirectoryForTesting(std::optional<std::filesystem::path> directory);

  // The file standard() opens (or would open) under the current settings, or
  // an error when no location can be derived from the environment.
  static Result<std::filesystem::path, PreferencesError> standardFilePath();

 protected:
  // For a store that starts out unable to write: the failure it reports
  // until a write gets through.
  void noteWriteFailure(PreferencesError error) { writeFailure_.set(std::move(error)); }

  // The operations each store implements; the public ones above call them
  // and report the outcome to writeFailure.
  virtual Status<PreferencesError> storeValue(std::string_view key, PrefValue value) = 0;
  virtual Status<PreferencesError> removeValue(std::string_view key) = 0;
  virtual Status<PreferencesError> applyChanges(std::vector<PreferenceChange> changes) = 0;

 private:
  Status<PreferencesError> noteOutcome(Status<PreferencesError> outcome);

  Observable<std::optional<PreferencesError>> writeFailure_;
};

// A store held in memory only, for tests and as the fallback of standard().
class MemoryPreferencesStore final : public PreferencesStore {
 public:
  MemoryPreferencesStore() = default;

  std::optional<PrefValue> object(std::string_view key) const override;
  bool contains(std::string_view key) const override;
  std::vector<std::string> keys() const override;
  bool isPersistent() const override { return false; }

 protected:
  Status<PreferencesError> storeValue(std::string_view key, PrefValue value) override;
  Status<PreferencesError> removeValue(std::string_view key) override;
  Status<PreferencesError> applyChanges(std::vector<PreferenceChange> changes) override;

 private:
  std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace tarnwick
