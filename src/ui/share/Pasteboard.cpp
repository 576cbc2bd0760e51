#include "ui/share/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tarnwick::ui {

namespace {
Pasteboard* replacement = nullptr;
}

Pasteboard& Pasteboard::shared() {
  static DesktopPasteboard desktop;
  return replacement ? *replacement : desktop;
}

void Pasteboard::setShared(Pasteboard* fake) { replacement = fake; }

void DesktopPasteboard::setText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return;
  // Cleared first so that no richer form of an earlier copy stays beside the text.
  clipboard->clear(QClipboard::Clipboard);
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(text));
  clipboard->setMimeData(data, QClipboard::Clipboard);
}

std::string DesktopPasteboard::text() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard ? clipboard->text(QClipboard::Clipboard).toStdString() : std::string();
}

}  // namespace tarnwick::ui
