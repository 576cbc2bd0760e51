#include "ui/share/ShareService.h"

#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>
#include <QWidget>

#include "server/WebURL.h"
#include "ui/share/Pasteboard.h"

namespace tarnwick::ui {

namespace {

ShareService* replacement = nullptr;

void popUp(QMenu* menu, QWidget* anchor) {
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(anchor ? anchor->mapToGlobal(QPoint(0, anchor->height())) : QCursor::pos());
}

}  // namespace

ShareService& ShareService::shared() {
  static DesktopShareService desktop;
  return replacement ? *replacement : desktop;
}

void ShareService::setShared(ShareService* fake) { replacement = fake; }

DesktopShareService::DesktopShareService(Opener open) : open_(std::move(open)) {
  if (!open_) open_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

std::string DesktopShareService::mailtoLink(std::string_view body) { return "mailto:?body=" + percentEncoded(body); }

bool DesktopShareService::openInBrowser(const std::string& url) {
  if (!isPermittedWebURL(url)) return false;
  return open_(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

bool DesktopShareService::sendByEmail(const std::string& body) {
  return open_(QUrl(QString::fromStdString(mailtoLink(body)), QUrl::StrictMode));
}

QMenu* DesktopShareService::textMenu(const std::string& text, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName("shareTextMenu");
  QObject::connect(menu->addAction("Copy"), &QAction::triggered, menu, [text] { Pasteboard::shared().setText(text); });
  QObject::connect(menu->addAction("Send by email…"), &QAction::triggered, menu,
                   [this, text] { sendByEmail(text); });
  return menu;
}

QMenu* DesktopShareService::linkMenu(const std::string& url, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName("shareLinkMenu");
  QObject::connect(menu->addAction("Copy link"), &QAction::triggered, menu,
                   [url] { Pasteboard::shared().setText(url); });
  QAction* open = menu->addAction("Open in browser");
  open->setEnabled(isPermittedWebURL(url));
  QObject::connect(open, &QAction::triggered, menu, [this, url] { openInBrowser(url); });
  return menu;
}

void DesktopShareService::shareText(const std::string& text, QWidget* anchor) { popUp(textMenu(text, anchor), anchor); }

void DesktopShareService::shareLink(const std::string& url, QWidget* anchor) { popUp(linkMenu(url, anchor), anchor); }

}  // namespace tarnwick::ui
