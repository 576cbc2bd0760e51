// PreferencesStore: the game's standard user defaults.
//
// A typed key-value store of PrefValue (see PrefValue.h for the kinds and the
// reading rule). Every subsystem keeps its settings and small records here
// under keys of the form "Mirefold.<name>"; the process-wide instance is
// PreferencesStore::standard().
//
// Threading: main thread only. The stores take no locks and start no threads;
// work on another thread hops back to the main thread before touching them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/PrefValue.h"
#include "support/Result.h"

namespace tarnwick {

struct PreferencesError {
  enum class Code {
    noLocation,       // neither XDG_DATA_HOME nor HOME gives a folder
    createDirectory,  // the store's folder could not be created
    open,             // the database could not be opened or set up
    write,            // a set or remove did not reach the database
    unencodable,      // the value is nested too deeply to be stored
  };
  Code code = Code::open;
  std::string message;  // what failed and why, with the path where there is one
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
  // for the rest of this process, it just will not survive a restart).
  // set and remove below are the same operations with the outcome ignored,
  // which is what nearly every caller wants.
  virtual Status<PreferencesError> trySet(std::string_view key, PrefValue value) = 0;
  virtual Status<PreferencesError> tryRemove(std::string_view key) = 0;

  void set(std::string_view key, PrefValue value) { (void)trySet(key, std::move(value)); }
  void remove(std::string_view key) { (void)tryRemove(key); }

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
  static PreferencesStore& standard();
  static bool standardIsPersistent();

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
};

// A store held in memory only, for tests and as the fallback of standard().
class MemoryPreferencesStore final : public PreferencesStore {
 public:
  MemoryPreferencesStore() = default;

  std::optional<PrefValue> object(std::string_view key) const override;
  bool contains(std::string_view key) const override;
  std::vector<std::string> keys() const override;
  Status<PreferencesError> trySet(std::string_view key, PrefValue value) override;
  Status<PreferencesError> tryRemove(std::string_view key) override;
  bool isPersistent() const override { return false; }

 private:
  std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace tarnwick
