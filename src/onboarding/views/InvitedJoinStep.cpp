#include "onboarding/views/InvitedJoinStep.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "art/layers/ModelFeed.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "leaderboard/views/LeaderboardRows.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "mainwindow/views/SettingsControls.h"
#include "model/GameViewModel.h"
#include "onboarding/InvitedJoinRules.h"
#include "onboarding/views/CardParts.h"
#include "onboarding/views/OnboardingControls.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "support/Text.h"

namespace tarnwick::onboarding {

using screens::ScreenPalette;
namespace rules = invitedJoin;

namespace {

QColor coral() { return ui::qColor(ScreenPalette::coral()); }

// The clan chips in adaptive columns at least 120 wide, 6 apart both ways.
class ChipGrid final : public QWidget {
 public:
  static constexpr int kMinColumn = 120;
  static constexpr int kSpacing = 6;

  explicit ChipGrid(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }
  void add(QWidget* chip) {
    chip->setParent(this);
    chips_.push_back(chip);
    chip->show();
    place(width());
    updateGeometry();
  }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return laidOut(width, false); }
  QSize sizeHint() const override {
    const int w = std::max(width(), kMinColumn);
    return {w, heightForWidth(w)};
  }
  QSize minimumSizeHint() const override { return {kMinColumn, heightForWidth(kMinColumn)}; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    place(event->size().width());
  }

 private:
  int columns(int width) const { return std::max(1, (width + kSpacing) / (kMinColumn + kSpacing)); }
  void place(int width) { laidOut(width, true); }
  int laidOut(int width, bool move) const {
    if (chips_.empty()) return 0;
    const int n = columns(width);
    const int cell = std::max(1, (width - (n - 1) * kSpacing) / n);
    int y = 0;
    for (std::size_t start = 0; start < chips_.size(); start += std::size_t(n)) {
      int rowHeight = 0;
      for (std::size_t i = start; i < std::min(chips_.size(), start + std::size_t(n)); ++i)
        rowHeight = std::max(rowHeight, chips_[i]->sizeHint().height());
      for (std::size_t i = start; move && i < std::min(chips_.size(), start + std::size_t(n)); ++i) {
        const int x = int(i - start) * (cell + kSpacing);
        chips_[i]->setGeometry(x, y, std::min(cell, chips_[i]->sizeHint().width()), rowHeight);
      }
      y += rowHeight + kSpacing;
    }
    return y - kSpacing;
  }

  std::vector<QWidget*> chips_;
};

QVBoxLayout* stack(QWidget* box, int spacing) {
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

}  // namespace

InvitedJoinStep::InvitedJoinStep(GameViewModel& vm, std::string code, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      code_(std::move(code)),
      previewTasks_(vm.scheduler()),
      feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("InvitedJoinStep");
  auto* outer = stack(this, 0);

  // ---- the invitation
  invitation_ = new QWidget(this);
  invitation_->setObjectName("invitation");
  auto* rows = stack(invitation_, 12);
  title_ = cardLabel("", ui::plainText(13, QFont::Bold), Qt::white, true, invitation_);
  title_->setObjectName("inviteTitle");
  rows->addWidget(title_);
  fact_ = new FactRow("person.3", "", invitation_);
  fact_->setObjectName("inviteFact");
  rows->addWidget(fact_);

  accountError_ = cardLabel("", ui::plainText(11), coral(), true, invitation_);
  accountError_->setObjectName("accountError");
  rows->addWidget(accountError_);

  nameBox_ = new QWidget(invitation_);
  nameBox_->setObjectName("usernameBox");
  auto* name = stack(nameBox_, 4);
  name->addWidget(cardLabel(rules::kNameCaption, ui::plainText(11, QFont::DemiBold), Qt::white, false, nameBox_));
  username_ = new QLineEdit(nameBox_);
  username_->setObjectName("inviteUsername");
  username_->setPlaceholderText(qText(rules::kNamePlaceholder));
  leaderboard::styleTextField(username_);
  name->addWidget(username_);
  nameError_ = cardLabel("", ui::plainText(11), coral(), true, nameBox_);
  nameError_->setObjectName("usernameError");
  name->addWidget(nameError_);
  rows->addWidget(nameBox_);

  join_ = new ui::GoldButton(qText(rules::kJoin), invitation_);
  join_->setObjectName("joinGuild");
  rows->addWidget(join_);

  rows->addWidget(new leaderboard::PrivacyNote(invitation_));

  auto* later = new QuietButton(qText(rules::kLater), [this] {
    if (vm_.leaderboardGroups) vm_.leaderboardGroups->inviteDeferred.set(true);
  }, invitation_);
  later->setObjectName("inviteLater");
  rows->addWidget(later, 0, Qt::AlignLeft);
  outer->addWidget(invitation_);

  // ---- joined
  joinedBox_ = new QWidget(this);
  joinedBox_->setObjectName("joinedGuild");
  auto* joined = stack(joinedBox_, 12);
  joinedLabel_ = new SymbolLabel("checkmark.circle.fill", "", ui::plainText(13, QFont::Bold),
                                 ui::qColor(ScreenPalette::mint()), joinedBox_);
  joinedLabel_->label()->setObjectName("joinedText");
  joined->addWidget(joinedLabel_);

  clans_ = new QWidget(joinedBox_);
  clans_->setObjectName("clanSection");
  auto* clanRows = stack(clans_, 8);
  clanHeading_ = cardLabel("", ui::plainText(12, QFont::DemiBold), Qt::white, true, clans_);
  clanHeading_->setObjectName("clanHeading");
  clanRows->addWidget(clanHeading_);
  chips_ = nullptr;
  clanRows->addWidget(new mainwindow::SettingsNote(std::string(rules::kClanNote), clans_));
  joined->addWidget(clans_);

  joinedError_ = cardLabel("", ui::plainText(11), coral(), true, joinedBox_);
  joinedError_->setObjectName("joinedError");
  joined->addWidget(joinedError_);
  continue_ = new ui::GoldButton(qText(rules::kContinue), joinedBox_);
  continue_->setObjectName("inviteContinue");
  joined->addWidget(continue_);
  outer->addWidget(joinedBox_);

  connect(username_, &QLineEdit::returnPressed, this, [this] { joinGuild(); });
  connect(username_, &QLineEdit::textChanged, this, [this] { feed_->refresh(); });
  connect(join_, &QPushButton::clicked, this, [this] { joinGuild(); });
  connect(continue_, &QPushButton::clicked, this, [this] {
    // Ends the invitation: the service stores the cleared code.
    if (vm_.leaderboardGroups) vm_.leaderboardGroups->pendingJoinCode.set(std::nullopt);
  });

  feed_->set([this] { apply(); }, false);
}

InvitedJoinStep::~InvitedJoinStep() { feed_.reset(); }

void InvitedJoinStep::apply() {
  const std::optional<LeaderboardAccount>& account = vm_.leaderboardAccount.get();
  followAccount(account ? std::optional<std::string>(account->id) : std::nullopt);
  const bool hasAccount = account.has_value();
  const std::string name = username_->text().toStdString();

  invitation_->setVisible(!joined_);
  joinedBox_->setVisible(joined_.has_value());
  if (!joined_) {
    title_->setText(QString::fromStdString(rules::title(preview_)));
    fact_->parts().text->setText(QString::fromStdString(rules::fact(preview_, code_, currentLocaleId())));
    nameBox_->setVisible(!hasAccount);
    accountError_->setVisible(hasAccount && error_.has_value());
    accountError_->setText(error_ ? QString::fromStdString(*error_) : QString());
    const std::optional<std::string> refused = rules::usernameError(name);
    const std::optional<std::string>& shown = refused ? refused : error_;
    nameError_->setVisible(shown.has_value());
    nameError_->setText(shown ? QString::fromStdString(*shown) : QString());
    username_->setEnabled(!working_);
    const rules::Button button = rules::joinButton(working_, hasAccount, name);
    join_->setText(QString::fromStdString(button.title));
    join_->setEnabled(button.enabled);
    return;
  }

  const std::vector<LeaderboardGroup> groups =
      vm_.leaderboardGroups ? vm_.leaderboardGroups->groups.get() : std::vector<LeaderboardGroup>{};
  const LeaderboardGroup group = rules::displayedGroup(*joined_, groups);
  joinedLabel_->setText(rules::joinedText(group));
  const bool workspaces = vm_.featureFlags && vm_.featureFlags->isOn(FeatureFlag::workspaces);
  const bool teams = vm_.featureFlags && vm_.featureFlags->isOn(FeatureFlag::workspaceTeams);
  const bool showsClans = rules::showsClans(group, workspaces, teams);
  clans_->setVisible(showsClans);
  if (showsClans) {
    clanHeading_->setText(QString::fromStdString(rules::clanHeading(group)));
    rebuildClans(group);
  }
  joinedError_->setVisible(error_.has_value());
  joinedError_->setText(error_ ? QString::fromStdString(*error_) : QString());
  continue_->setEnabled(!working_);
}

void InvitedJoinStep::rebuildClans(const LeaderboardGroup& group) {
  std::vector<std::string> key;
  for (const LeaderboardTeam& team : *group.teams) {
    const bool selected = group.myTeamID && *group.myTeamID == team.id;
    key.push_back(team.id + '\n' + team.name + (selected ? "\n*" : ""));
  }
  if (!chips_ || key != shownChips_) {
    shownChips_ = key;
    auto* grid = new ChipGrid(clans_);
    grid->setObjectName("clanChips");
    for (const LeaderboardTeam& team : *group.teams) {
      const bool selected = group.myTeamID && *group.myTeamID == team.id;
      auto* chip = new leaderboard::BoardChip({.title = team.name,
                                               .icon = std::nullopt,
                                               .selected = selected,
                                               .prompt = false,
                                               .action = [this, id = team.id] { pickClan(id); }});
      chip->setObjectName("clanChip");
      chip->setAccessibleName(QString::fromStdString(team.name));
      grid->add(chip);
    }
    auto* rows = static_cast<QVBoxLayout*>(clans_->layout());
    if (chips_) {
      // A chip may be the sender of the press that brought this change.
      rows->replaceWidget(chips_, grid);
      chips_->hide();
      chips_->deleteLater();
    } else {
      rows->insertWidget(1, grid);
    }
    chips_ = grid;
  }
  for (QWidget* chip : chips_->findChildren<QWidget*>("clanChip")) chip->setEnabled(!working_);
}

void InvitedJoinStep::followAccount(const std::optional<std::string>& accountID) {
  if (previewKey_ && *previewKey_ == accountID) return;
  previewKey_ = accountID;
  if (previewTask_) previewTask_->cancel();
  previewTask_.reset();
  // Once a registration here makes the account, the preview is asked again.
  if (accountID && !preview_ && vm_.leaderboard)
    previewTask_ = previewTasks_.spawn(loadPreview(QPointer<InvitedJoinStep>(this), vm_, code_));
}

Async<void> InvitedJoinStep::loadPreview(QPointer<InvitedJoinStep> step, GameViewModel& vm, std::string code) {
  auto preview = co_await vm.leaderboard->previewGroup(std::move(code));
  // A preview that cannot be loaded leaves the code sentence.
  if (!step || !preview) co_return;
  step->preview_ = *preview;
  step->feed_->refresh();
}

void InvitedJoinStep::joinGuild() {
  const bool hasAccount = vm_.leaderboardAccount.peek().has_value();
  const std::string name = username_->text().toStdString();
  if (!rules::canJoin(working_, hasAccount, name) || !vm_.leaderboardGroups) return;
  working_ = true;
  error_.reset();
  feed_->refresh();
  vm_.screenRequests().spawn(runJoin(QPointer<InvitedJoinStep>(this), vm_, code_, name));
}

Async<void> InvitedJoinStep::runJoin(QPointer<InvitedJoinStep> step, GameViewModel& vm, std::string code,
                                     std::string username) {
  // The account is read again now: one may have come meanwhile.
  if (!vm.leaderboardAccount.peek()) {
    const bool registered = co_await vm.registerLeaderboard(std::move(username));
    if (!registered) {
      if (step) step->finishJoin(std::nullopt, rules::registrationFailureText(vm.leaderboardError.peek()));
      co_return;
    }
  }
  auto joined = co_await vm.leaderboardGroups->join(std::move(code));
  if (!step) co_return;
  if (joined) {
    step->finishJoin(*joined, std::nullopt);
  } else {
    step->finishJoin(std::nullopt, rules::groupFailureText(joined.error(), currentLocaleId()));
  }
}

void InvitedJoinStep::finishJoin(std::optional<LeaderboardGroup> group, std::optional<std::string> error) {
  working_ = false;
  if (group) joined_ = std::move(group);
  error_ = std::move(error);
  feed_->refresh();
}

void InvitedJoinStep::pickClan(const std::string& teamID) {
  if (!joined_ || !vm_.leaderboardGroups) return;
  const std::vector<LeaderboardGroup>& groups = vm_.leaderboardGroups->groups.peek();
  const LeaderboardGroup group = rules::displayedGroup(*joined_, groups);
  if (!rules::canPickClan(working_, group, teamID)) return;
  working_ = true;
  error_.reset();
  feed_->refresh();
  vm_.screenRequests().spawn(runPick(QPointer<InvitedJoinStep>(this), vm_, teamID, group));
}

Async<void> InvitedJoinStep::runPick(QPointer<InvitedJoinStep> step, GameViewModel& vm, std::string teamID,
                                     LeaderboardGroup group) {
  const Status<LeaderboardGroupError> picked = co_await vm.leaderboardGroups->joinTeam(std::move(teamID), group);
  if (!step) co_return;
  step->finishPick(picked ? std::nullopt
                          : std::optional<std::string>(rules::groupFailureText(picked.error(), currentLocaleId())));
}

void InvitedJoinStep::finishPick(std::optional<std::string> error) {
  working_ = false;
  error_ = std::move(error);
  feed_->refresh();
}

}  // namespace tarnwick::onboarding
