#include "ui/shell/MemoryWhileHidden.h"

#include <QBackingStore>
#include <QEvent>
#include <QPixmapCache>

#include <malloc.h>

#include "platform/desktop/ReadOnlyPages.h"

namespace tarnwick::shell {

namespace {
// How long after a piece of work the freed memory is given back.
constexpr int kTrimAfterWorkMs = 1000;
}  // namespace

MemoryWhileHidden::MemoryWhileHidden(QWidget& window, std::function<void(bool shown)> shown, int delayMs)
    : window_(window), shown_(std::move(shown)) {
  shrink_.setSingleShot(true);
  shrink_.setInterval(delayMs);
  QObject::connect(&shrink_, &QTimer::timeout, this, [this] { shrink(); });
  trim_.setSingleShot(true);
  trim_.setInterval(kTrimAfterWorkMs);
  QObject::connect(&trim_, &QTimer::timeout, this, [] { ::malloc_trim(0); });
  release_.setSingleShot(true);
  release_.setInterval(kReleasePagesAfterShrinkMs);
  QObject::connect(&release_, &QTimer::timeout, this, [this] {
    if (hidden_) platform::releaseReadOnlyPages();
  });
  window.installEventFilter(this);
  // A window never opened has nothing to find decoded again.
  if (!window.isVisible()) shrink();
}

MemoryWhileHidden::~MemoryWhileHidden() { window_.removeEventFilter(this); }

bool MemoryWhileHidden::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Show) {
    shrink_.stop();
    trim_.stop();
    release_.stop();
    hidden_ = false;
    shown_(true);
  } else if (watched == &window_ && event->type() == QEvent::Hide) {
    shrink_.start();
  }
  return false;
}

void MemoryWhileHidden::shrink() {
  if (window_.isVisible()) return;
  hidden_ = true;
  shown_(false);
  // The backing store of a hidden window keeps a whole window of pixels (on
  // X11 a shared-memory segment the server maps too). Qt resizes it to the
  // window and repaints everything when it next paints a size that differs.
  if (QBackingStore* store = window_.backingStore(); store && store->size() != QSize(1, 1)) store->resize(QSize(1, 1));
  // The style's pictures of the window's frames, gradients and controls;
  // drawn again when next needed.
  QPixmapCache::clear();
  ::malloc_trim(0);
  release_.start();
}

void MemoryWhileHidden::trimAfter(const ObservableBase& work) {
  work_ = work.observe([this] {
    if (hidden_ && !trim_.isActive()) trim_.start();
  });
}

void mapLargeBlocksApart() { ::mallopt(M_MMAP_THRESHOLD, 256 * 1024); }

}  // namespace tarnwick::shell
