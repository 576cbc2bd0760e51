// StorageNotice: what the player is told about the store that keeps the game.
//
// Nothing while the store opens and writes as it should. One line, naming
// the file and the cause, when the store could not be opened (the game then
// keeps nothing), when it could only be read (until a write gets through),
// when an unreadable file was set aside for a fresh one, or while writes
// fail; a write that succeeds again takes the write failure's line away.
// The tray tooltip shows `text` beside the game's name, and the window a
// banner with it. Each write failure is also said once on the standard
// error, when it begins; standard() says the opening's line there itself.
//
//   StorageNotice notice(PreferencesStore::standard(), PreferencesStore::standardOpening());
//   auto shown = notice.text().observe([&] { tray.setNotice(notice.text().peek()); });
//
// Main thread only, like the store it follows; it must not outlive the store.
#pragma once

#include <optional>
#include <string>

#include "support/Observable.h"
#include "support/PreferencesStore.h"

namespace tarnwick {

class StorageNotice {
 public:
  StorageNotice(PreferencesStore& store, StoreOpening opening);

  const Observable<std::optional<std::string>>& text() const { return text_; }

  // The line for an opening, none when the file simply opened.
  static std::optional<std::string> openingText(const StoreOpening& opening);
  // The line while writes to `file` (may be empty) fail with `error`.
  static std::string writeFailureText(const std::filesystem::path& file, const PreferencesError& error);

 private:
  void refresh();

  PreferencesStore& store_;
  StoreOpening opening_;
  Observable<std::optional<std::string>> text_;
  bool writeFailing_ = false;
  // A store that opened for reading only, and has not written since.
  bool waitingForFirstWrite_ = false;
  Subscription writes_;
};

}  // namespace tarnwick
