#include "ui/shell/WindowOnScreen.h"

#include <QEvent>

#include "model/GameViewModel.h"
#include "support/WindowVisibility.h"

namespace tarnwick::shell {

WindowOnScreen::WindowOnScreen(QWidget& window, GameViewModel& game, std::string windowID)
    : window_(&window), game_(game), id_(std::move(windowID)) {
  window.installEventFilter(this);
}

WindowOnScreen::~WindowOnScreen() {
  if (window_) window_->removeEventFilter(this);
  noteWindowVisibility(id_, false);
}

void WindowOnScreen::report() { note(window_ && window_->isVisible()); }

bool WindowOnScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
    note(event->type() == QEvent::Show);
  return false;
}

void WindowOnScreen::note(bool visible) { game_.setOnScreen(noteWindowVisibility(id_, visible)); }

}  // namespace tarnwick::shell
