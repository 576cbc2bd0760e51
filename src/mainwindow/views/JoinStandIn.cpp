#include "mainwindow/views/JoinStandIn.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "support/Task.h"

namespace tarnwick::mainwindow {

JoinStandIn::JoinStandIn(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), tasks_(std::make_unique<TaskScope>(vm.scheduler())) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  QWidget* card = standInCard("Join the weekly leaderboard", "LeaderboardJoinView", this);
  layout->addWidget(card);
  QLayout* inner = card->layout();

  name_ = new QLineEdit(card);
  name_->setObjectName("username");
  name_->setPlaceholderText("Choose your username");
  join_ = new QPushButton("Register", card);
  join_->setObjectName("register");
  error_ = new QLabel(card);
  error_->setObjectName("joinError");
  error_->setTextFormat(Qt::PlainText);
  error_->setWordWrap(true);
  error_->setStyleSheet("color: rgb(240,180,80);");
  later_ = new QPushButton("Play now, register later", card);
  later_->setObjectName("registerLater");
  inner->addWidget(name_);
  inner->addWidget(join_);
  inner->addWidget(error_);
  inner->addWidget(later_);

  connect(name_, &QLineEdit::returnPressed, this, [this] { join(); });
  connect(join_, &QPushButton::clicked, this, [this] { join(); });
  connect(later_, &QPushButton::clicked, this, [this] { vm_.deferLeaderboard(name_->text().toStdString()); });

  feed_ = std::make_unique<layers::ModelFeed>(false, &vm.scheduler());
  feed_->set(
      [this] {
        const std::optional<std::string>& error = vm_.leaderboardError.get();
        error_->setText(error ? QString::fromStdString(*error) : QString());
        error_->setVisible(error.has_value());
        join_->setText(error ? "Retry" : "Register");
        join_->setEnabled(!vm_.isRegisteringLeaderboard.get());
        later_->setVisible(vm_.canDeferLeaderboard.get());
      },
      false);
}

JoinStandIn::~JoinStandIn() {
  feed_.reset();
  tasks_.reset();
}

void JoinStandIn::join() {
  tasks_->spawn([](GameViewModel& vm, std::string name) -> Async<void> {
    co_await vm.registerLeaderboard(std::move(name));
  }(vm_, name_->text().toStdString()));
}

}  // namespace tarnwick::mainwindow
