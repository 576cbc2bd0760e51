#include "app/BrackmoorApp.h"

#include <QApplication>
#include <QPointer>
#include <QEvent>
#include <QTimer>

#include <malloc.h>

#include "mainwindow/views/BossFightView.h"
#include "platform/secret/SecretServiceKeyring.h"
#include "server/TokenStores.h"
#include "art/store/ArtworkStore.h"
#include "ui/shell/StatusIcon.h"

namespace tarnwick::app {

namespace {

// Blocks of 256 KiB and more (decoded sheets and backgrounds, the rows a
// frame cut reads) get mappings of their own, which go back to the system
// when freed. By default glibc raises that threshold to the largest block
// freed so far (up to 32 MiB), after which such pictures land in the heap
// or a worker thread's arena and their pages stay with the process.
void mapLargeBlocksApart() { ::mallopt(M_MMAP_THRESHOLD, 256 * 1024); }

// The delegate, once the install token's keyring copy has its home in the
// desktop's Secret Service (the model's server client is built with it).
std::unique_ptr<TarnwickAppDelegate> makeDelegate() {
  mapLargeBlocksApart();  // before the game's first pictures
  KeychainTokenStore::installKeyring(std::make_shared<platform::SecretServiceKeyring>());
  return std::make_unique<TarnwickAppDelegate>();
}

// How long the window stays closed before the art caches shrink: a window
// opened again at once finds its pictures still decoded.
constexpr int kShrinkAfterClosingMs = 5000;

// Follows the status window: shown, the artwork store keeps its full caches;
// closed for a few seconds, they shrink to what the tray needs and the freed
// memory goes back to the system.
class MemoryWhileHidden final : public QObject {
 public:
  explicit MemoryWhileHidden(QWidget& window) : window_(window) {
    shrink_.setSingleShot(true);
    shrink_.setInterval(kShrinkAfterClosingMs);
    QObject::connect(&shrink_, &QTimer::timeout, [] { shrink(); });
    window.installEventFilter(this);
    // A window never opened has nothing to find decoded again.
    if (!window.isVisible()) shrink();
  }
  ~MemoryWhileHidden() override { window_.removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      shrink_.stop();
      ArtworkStore::shared().setWindowShown(true);
    } else if (watched == &window_ && event->type() == QEvent::Hide) {
      shrink_.start();
    }
    return false;
  }

 private:
  static void shrink() {
    ArtworkStore::shared().setWindowShown(false);
    ::malloc_trim(0);
  }

  QWidget& window_;
  QTimer shrink_;
};

}  // namespace

BrackmoorApp::BrackmoorApp(StartLinks links) : delegate_(makeDelegate()), links_(std::move(links)) {
  buildScene();
}

BrackmoorApp::~BrackmoorApp() = default;

void BrackmoorApp::buildScene() {
  scene_ = std::make_unique<shell::StatusItem>(shell::campfireIcon());
  delegate_->attachStatusItem(scene_.get());
  tray_ = shell::makeTrayPresence(delegate_->game(), *scene_);
  onScreen_ = std::make_unique<shell::WindowOnScreen>(scene_->window(), delegate_->game(), "status-window");
  scene_->window().setContentMaker([this] { return makeWindowContent(); });
}

QWidget* BrackmoorApp::makeWindowContent() {
  auto* view = new mainwindow::BossFightView(delegate_->game(), mainwindow::Tab::combat, true);
  shell::StatusWindow& window = scene_->window();
  view->setCornerRadius(window.cornerRadius());
  window.onCornerRadius = [view = QPointer(view)](double radius) {
    if (view) view->setCornerRadius(radius);
  };
  return view;
}

void BrackmoorApp::finishLaunching() {
  memoryWhileHidden_ = std::make_unique<MemoryWhileHidden>(scene_->window());
  delegate_->applicationDidFinishLaunching();
  // Launching records that no window is open; the status window may be.
  onScreen_->report();
  if (!links_.urls.empty()) delegate_->applicationOpenURLs(links_.urls);
  for (const shell::UserActivity& activity : links_.activities) delegate_->applicationContinueUserActivity(activity);
}

int BrackmoorApp::run() {
  QTimer::singleShot(0, [this] {
    scene_->show();
    tray_->appear();
    // The icon is on the desktop before the work that can wait: the loop
    // sends the tray its request and paints the icon first.
    scene_->afterIconShown([this] { finishLaunching(); });
  });
  const int status = QApplication::exec();
  delegate_->applicationWillTerminate();
  return status;
}

}  // namespace tarnwick::app
