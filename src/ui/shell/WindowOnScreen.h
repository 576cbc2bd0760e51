// WindowOnScreen: reports one game window's showing and hiding to the
// process's record of visible windows and keeps the model's `isOnScreen`
// with the answer, so the live gauges and the raid run follow every change
// while a window is open and nothing is redrawn while none is.
//
//   WindowOnScreen tracker(statusWindow, game, "status-window");
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <string>

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::shell {

class WindowOnScreen final : public QObject {
 public:
  WindowOnScreen(QWidget& window, GameViewModel& game, std::string windowID);
  ~WindowOnScreen() override;

  // Reports the window's visibility now (after a writer that set the
  // model's flag without asking, such as the launch).
  void report();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void note(bool visible);

  QPointer<QWidget> window_;
  GameViewModel& game_;
  std::string id_;
};

}  // namespace tarnwick::shell
