#include "leaderboard/views/NeedsAccount.h"

#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "model/GameViewModel.h"

namespace tarnwick::leaderboard {

NeedsAccount::NeedsAccount(GameViewModel& vm, QWidget* content, QWidget* parent)
    : QWidget(parent), vm_(vm), content_(content) {
  setObjectName("NeedsAccount");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  content_->setParent(this);
  layout->addWidget(content_);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  feed_ = std::make_unique<layers::ModelFeed>(false, &vm_.scheduler());
  feed_->set([this] { apply(); }, false);
}

NeedsAccount::~NeedsAccount() { feed_.reset(); }

void NeedsAccount::apply() {
  const bool hasAccount = vm_.leaderboardAccount.get().has_value();
  if (hasAccount) {
    if (username_) {
      username_->hide();
      username_->deleteLater();
      username_ = nullptr;
    }
    content_->show();
    return;
  }
  content_->hide();
  if (!username_) {
    username_ = new LeaderboardUsernamePanel(vm_, kNeedsAccountStep, /*framed=*/false, this);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, username_);
  }
  username_->show();
}

}  // namespace tarnwick::leaderboard
