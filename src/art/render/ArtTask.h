// ArtTask: the artwork loader a view attaches, keyed by what the view shows.
//
// It starts its work when the view is shown or the key changes (cancelling
// the work of the old key), cancels it when the view is hidden or destroyed,
// and redraws the view whenever the artwork store's revision or failures
// change. A redraw never starts work: only a new key, or the view shown
// anew, does, so a name that keeps failing offline is not asked for again
// on every notice.
//
//   auto* art = new ArtTask(this, ArtworkStore::shared());   // a child of the view
//   art->setKey(atlas, [atlas] { return ArtworkStore::shared().load({atlas}); });
//
// Main thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "support/Observable.h"
#include "support/Scheduler.h"
#include "support/Task.h"

namespace tarnwick {
class ArtworkStore;
}

namespace tarnwick::render {

class ArtTask final : public QObject {
 public:
  // Makes the work's task. The closure may be replaced while its task runs,
  // so it must not itself be a coroutine: it calls one that takes what it
  // needs by value.
  using Work = std::function<Async<void>()>;

  // Watches `view`'s showing and hiding and becomes its child.
  ArtTask(QWidget* view, ArtworkStore& store, Scheduler& scheduler = Scheduler::main());
  ArtTask(QWidget* view, const ObservableBase& revision, const ObservableBase& failures,
          Scheduler& scheduler = Scheduler::main());
  ~ArtTask() override;

  // What the view shows now and how to load it. The same key keeps the
  // running work (the newest closure is kept for a later showing); none
  // loads nothing.
  void setKey(std::optional<std::string> key, Work work);
  // What a change of the store does; the default repaints the view.
  void setOnArtworkChange(std::function<void()> changed) { changed_ = std::move(changed); }

  const std::optional<std::string>& key() const { return key_; }
  bool isRunning() const { return running_.isRunning(); }
  // How many times work was started (for the tests).
  int starts() const { return starts_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void start();
  void stop();
  void artworkChanged();

  QPointer<QWidget> view_;
  std::optional<std::string> key_;
  Work work_;
  std::function<void()> changed_;
  TaskHandle running_;
  int starts_ = 0;
  Subscription revision_;
  Subscription failures_;
  TaskScope tasks_;
};

}  // namespace tarnwick::render
