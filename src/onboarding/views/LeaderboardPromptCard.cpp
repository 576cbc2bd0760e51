#include "onboarding/views/LeaderboardPromptCard.h"

#include <QShowEvent>
#include <QVBoxLayout>

#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "model/GameViewModel.h"
#include "onboarding/FirstKillRules.h"
#include "onboarding/views/OnboardingControls.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "support/Analytics.h"

namespace tarnwick::onboarding {

LeaderboardPromptCard::LeaderboardPromptCard(GameViewModel& vm, QWidget* parent)
    : CardFrame(ui::qColor(screens::ScreenPalette::panel()), 10, parent), vm_(vm) {
  setObjectName("LeaderboardPromptCard");
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 14, 14, 14);
  column->setSpacing(4);
  panel_ = new leaderboard::LeaderboardUsernamePanel(vm, std::string(kPromptStep), /*framed=*/false, this);
  column->addWidget(panel_);
  auto* notNow = new QuietButton(qText(kNotNow), [this] { vm_.dismissLeaderboardPrompt(); }, this);
  notNow->setObjectName("dismissLeaderboardPrompt");
  column->addWidget(notNow, 0, Qt::AlignLeft);
}

void LeaderboardPromptCard::showEvent(QShowEvent* event) {
  CardFrame::showEvent(event);
  // Once per showing: the window's own re-mapping does not count again.
  if (!event->spontaneous()) Analytics::capture(kPromptShownEvent);
}

}  // namespace tarnwick::onboarding
