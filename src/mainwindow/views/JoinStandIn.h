// The join screen's stand-in until the leaderboard join panel lands: a name
// field that registers through the model, the model's failure text, and,
// after a failure the model lets the player defer, "Play now, register
// later". Without it a player the model asks to join could not play at all.
#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarnwick {
class GameViewModel;
class TaskScope;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::mainwindow {

class JoinStandIn final : public QWidget {
 public:
  JoinStandIn(GameViewModel& vm, QWidget* parent = nullptr);
  ~JoinStandIn() override;

 private:
  void join();

  GameViewModel& vm_;
  QLineEdit* name_;
  QPushButton* join_;
  QLabel* error_;
  QPushButton* later_;
  std::unique_ptr<TaskScope> tasks_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::mainwindow
