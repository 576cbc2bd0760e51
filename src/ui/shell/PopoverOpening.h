// Opening the status item's window by itself: once on a first run, so that a
// new player sees the game at once, and when an invitation link arrives.
//
// Both work like the player's own click on the status item, retried while the
// item is not on screen yet (a tray host can take a moment to embed it).
//
//   autoOpenPopoverOnce(item, PreferencesStore::standard(), scheduler);
//   openPopover(item, scheduler);
#pragma once

#include <memory>
#include <string_view>

#include "support/PreferencesStore.h"
#include "support/Scheduler.h"

namespace tarnwick::shell {

// Set the first time the first-run auto-open finds the status item, whether
// or not it then opens the window; once true it never runs again.
inline constexpr std::string_view kPopoverAutoOpenedKey = "Mirefold.popoverAutoOpened";

// What opening the window needs of the status item.
class StatusButton {
 public:
  virtual ~StatusButton() = default;
  // Whether the item (or the window standing in for it) is on screen.
  virtual bool isShown() const = 0;
  // Whether the item's window is open.
  virtual bool isWindowOpen() const = 0;
  // Whether one of the game's windows has the keyboard focus.
  virtual bool isApplicationActive() const = 0;
  // As if the player had clicked the item.
  virtual void click() = 0;

  // Lives as long as the item: a retry scheduled for a gone item does nothing.
  std::weak_ptr<void> lifetime() const { return alive_; }

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The first-run auto-open: unless the key is true in `store`, one try 0.8 s
// from now (0.5 s for a retry); tries 0 to 8. The store must outlive the tries.
void autoOpenPopoverOnce(StatusButton& button, PreferencesStore& store, Scheduler& scheduler, int tryNumber = 0);

// Opens the window unless it is open: a try now, then up to 8 retries 0.5 s apart
// while the item is not on screen.
void openPopover(StatusButton& button, Scheduler& scheduler, int tryNumber = 0);

}  // namespace tarnwick::shell
