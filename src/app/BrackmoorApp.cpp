#include "app/BrackmoorApp.h"

#include <QApplication>
#include <QPointer>
#include <QEvent>
#include <QTimer>

#include "mainwindow/views/BossFightView.h"
#include "platform/secret/SecretServiceKeyring.h"
#include "server/TokenStores.h"
#include "art/store/ArtworkStore.h"
#include "ui/shell/MemoryWhileHidden.h"
#include "ui/shell/StatusIcon.h"

namespace tarnwick::app {

namespace {

// The delegate, once the install token's keyring copy has its home in the
// desktop's Secret Service (the model's server client is built with it).
std::unique_ptr<TarnwickAppDelegate> makeDelegate() {
  shell::mapLargeBlocksApart();  // before the game's first pictures
  KeychainTokenStore::installKeyring(std::make_shared<platform::SecretServiceKeyring>());
  return std::make_unique<TarnwickAppDelegate>();
}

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
  // Shown, the artwork store keeps its full caches; closed for a few
  // seconds, they shrink to what the tray needs.
  auto memory = std::make_unique<shell::MemoryWhileHidden>(
      scene_->window(), [](bool shown) { ArtworkStore::shared().setWindowShown(shown); });
  memory->trimAfter(ArtworkStore::shared().revision());
  memoryWhileHidden_ = std::move(memory);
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
