#include "app/BrackmoorApp.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/secret/SecretServiceKeyring.h"
#include "server/TokenStores.h"
#include "ui/shell/StatusIcon.h"

namespace tarnwick::app {

namespace {

// The status window's content until the battle screens take its place.
QWidget* placeholderContent() {
  auto* content = new QWidget;
  content->setMinimumSize(320, 200);
  auto* layout = new QVBoxLayout(content);
  auto* title = new QLabel(QStringLiteral("Tarnwick"));
  title->setTextFormat(Qt::PlainText);
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);
  return content;
}

// The delegate, once the install token's keyring copy has its home in the
// desktop's Secret Service (the model's server client is built with it).
std::unique_ptr<TarnwickAppDelegate> makeDelegate() {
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
  scene_->setContent(placeholderContent());
  delegate_->attachStatusItem(scene_.get());
  tray_ = shell::makeTrayPresence(delegate_->game(), *scene_);
}

int BrackmoorApp::run() {
  QTimer::singleShot(0, [this] {
    scene_->show();
    tray_->appear();
    delegate_->applicationDidFinishLaunching();
    if (!links_.urls.empty()) delegate_->applicationOpenURLs(links_.urls);
    for (const shell::UserActivity& activity : links_.activities) delegate_->applicationContinueUserActivity(activity);
  });
  const int status = QApplication::exec();
  delegate_->applicationWillTerminate();
  return status;
}

}  // namespace tarnwick::app
