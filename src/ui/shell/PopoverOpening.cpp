#include "ui/shell/PopoverOpening.h"

namespace tarnwick::shell {

namespace {

constexpr double kFirstTryDelay = 0.8;
constexpr double kRetryDelay = 0.5;
constexpr int kLastAutoOpenTry = 8;
constexpr int kLastOpenRetry = 7;  // retries are scheduled from tries 0 to 7

void autoOpenAttempt(StatusButton& button, PreferencesStore& store, Scheduler& scheduler, int tryNumber) {
  if (button.isShown()) {
    store.setBool(kPopoverAutoOpenedKey, true);
    if (button.isWindowOpen()) return;
    if (!button.isApplicationActive()) button.click();
    return;
  }
  if (tryNumber < kLastAutoOpenTry) autoOpenPopoverOnce(button, store, scheduler, tryNumber + 1);
}

}  // namespace

void autoOpenPopoverOnce(StatusButton& button, PreferencesStore& store, Scheduler& scheduler, int tryNumber) {
  if (store.boolValue(kPopoverAutoOpenedKey).value_or(false)) return;
  std::weak_ptr<void> alive = button.lifetime();
  StatusButton* target = &button;
  PreferencesStore* preferences = &store;
  Scheduler* loop = &scheduler;
  scheduler.postAfter(tryNumber == 0 ? kFirstTryDelay : kRetryDelay, [=] {
    if (!alive.expired()) autoOpenAttempt(*target, *preferences, *loop, tryNumber);
  });
}

void openPopover(StatusButton& button, Scheduler& scheduler, int tryNumber) {
  if (button.isShown()) {
    if (!button.isWindowOpen()) button.click();
    return;
  }
  if (tryNumber > kLastOpenRetry) return;
  std::weak_ptr<void> alive = button.lifetime();
  StatusButton* target = &button;
  Scheduler* loop = &scheduler;
  scheduler.postAfter(kRetryDelay, [=] {
    if (!alive.expired()) openPopover(*target, *loop, tryNumber + 1);
  });
}

}  // namespace tarnwick::shell
