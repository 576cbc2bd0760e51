#include "art/render/ArtTask.h"

#include <QEvent>

#include "art/store/ArtworkStore.h"

namespace tarnwick::render {

ArtTask::ArtTask(QWidget* view, ArtworkStore& store, Scheduler& scheduler)
    : ArtTask(view, store.revision(), store.failures(), scheduler) {}

ArtTask::ArtTask(QWidget* view, const ObservableBase& revision, const ObservableBase& failures, Scheduler& scheduler)
    : QObject(view), view_(view), tasks_(scheduler) {
  view->installEventFilter(this);
  revision_ = revision.observe([this] { artworkChanged(); });
  failures_ = failures.observe([this] { artworkChanged(); });
}

ArtTask::~ArtTask() { stop(); }

void ArtTask::setKey(std::optional<std::string> key, Work work) {
  work_ = std::move(work);
  if (key == key_) return;
  stop();
  key_ = std::move(key);
  if (view_ && view_->isVisible()) start();
}

void ArtTask::start() {
  stop();
  if (!key_ || !work_) return;
  ++starts_;
  running_ = tasks_.spawn(work_());
}

void ArtTask::stop() { running_.cancel(); }

void ArtTask::artworkChanged() {
  if (changed_) {
    changed_();
  } else if (view_) {
    view_->update();
  }
}

bool ArtTask::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_) {
    if (event->type() == QEvent::Show) start();
    if (event->type() == QEvent::Hide) stop();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tarnwick::render
