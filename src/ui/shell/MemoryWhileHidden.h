// MemoryWhileHidden: what the game lets go of while its window is closed.
//
// Follows one top-level window. Shown, `shown(true)` is called at once (the
// artwork store's full caches return). Hidden for `delay` (and at once for a
// window never shown), `shown(false)` is called, the window's backing store
// is shrunk to a pixel (Qt gives it back its size, and repaints it whole, at
// the next showing), Qt's cache of drawn pictures is emptied, and the freed
// memory goes back to the system; a few seconds later, once the work that
// follows (a launch's first requests, the sound client's connection) is
// done, the code and read-only pages it ran leave the process's memory too
// (platform/desktop/ReadOnlyPages.h).
//
//   MemoryWhileHidden memory(window, [](bool shown) { ArtworkStore::shared().setWindowShown(shown); });
#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "support/Observable.h"

namespace tarnwick::shell {

class MemoryWhileHidden final : public QObject {
 public:
  // A window opened again within this finds its pictures still decoded.
  static constexpr int kShrinkAfterClosingMs = 5000;
  // From the shrink to the release of the pages of code run until then.
  static constexpr int kReleasePagesAfterShrinkMs = 3000;

  MemoryWhileHidden(QWidget& window, std::function<void(bool shown)> shown, int delayMs = kShrinkAfterClosingMs);
  ~MemoryWhileHidden() override;

  // Each change of `work` ends a piece of work that may have freed memory
  // (a foe's frames cut from its file, a hero's sheet let go): while the
  // window is hidden, the freed pages go back to the system a moment later,
  // once for a burst of changes.
  void trimAfter(const ObservableBase& work);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void shrink();

  QWidget& window_;
  std::function<void(bool)> shown_;
  QTimer shrink_;
  QTimer trim_;
  QTimer release_;
  bool hidden_ = false;
  Subscription work_;
};

// Blocks of 256 KiB and more (decoded sheets and backgrounds, the rows a
// frame cut reads) get mappings of their own, which go back to the system
// when freed. By default glibc raises that threshold to the largest block
// freed so far (up to 32 MiB), after which such pictures land in the heap
// or a worker thread's arena and their pages stay with the process.
void mapLargeBlocksApart();

}  // namespace tarnwick::shell
