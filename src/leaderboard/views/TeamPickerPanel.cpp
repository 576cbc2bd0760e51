#include "leaderboard/views/TeamPickerPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "art/layers/Palette.h"
#include "battle/views/BattleFonts.h"
#include "leaderboard/GroupPanelRules.h"
#include "leaderboard/LeaderboardGroups.h"
#include "leaderboard/TeamBoardRules.h"
#include "leaderboard/TeamPanelRules.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "raid/views/PixelControls.h"

namespace tarnwick::leaderboard {

namespace {

using layers::Palette;
using mainwindow::qColor;
using mainwindow::qstr;

QLabel* plainLabel(std::string_view text, const QFont& font, const QColor& color, QWidget* parent) {
  QLabel* label = mainwindow::textLabel(text, font, color, parent);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

TeamPickerRow::TeamPickerRow(const LeaderboardTeam& team, bool current, QWidget* parent)
    : QAbstractButton(parent), teamID_(team.id) {
  setObjectName("TeamPickerRow");
  setCheckable(true);  // the selected trait for accessibility
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setAccessibleName(qstr(team.name));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 0, 10, 0);
  row->setSpacing(10);
  auto* mark = new mainwindow::SymbolView("circle", qColor(Palette::mutedGrey()), {14, 14}, 14, this);
  mark->setObjectName("pickMark");
  mark->setAttribute(Qt::WA_TransparentForMouseEvents);
  mark_ = mark;
  row->addWidget(mark, 0, Qt::AlignVCenter);
  auto* name = new mainwindow::ElidedLabel(qstr(team.name), battle::systemFont(13, QFont::DemiBold), Qt::white, this);
  name->setObjectName("pickName");
  name->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(name, 0, Qt::AlignVCenter);
  if (current) {
    auto* badge = plainLabel(teamPanel::kCurrentBadge, battle::systemFont(9, QFont::Bold),
                             qColor(Palette::mutedGrey()), this);
    badge->setObjectName("currentBadge");
    row->addWidget(badge, 0, Qt::AlignVCenter);
  }
  row->addStretch(1);
  auto* members = plainLabel(teamBoard::memberCountText(team.members), battle::monoFont(11, QFont::Normal),
                             qColor(Palette::mutedGrey()), this);
  members->setObjectName("pickMembers");
  row->addWidget(members, 0, Qt::AlignVCenter);
  setChosen(false);
}

void TeamPickerRow::setChosen(bool chosen) {
  setChecked(chosen);
  static_cast<mainwindow::SymbolView*>(mark_)->setSymbol(chosen ? "checkmark.circle.fill" : "circle",
                                                         qColor(chosen ? Palette::gold() : Palette::mutedGrey()));
  update();
}

QSize TeamPickerRow::sizeHint() const {
  const QSize inner = layout()->sizeHint();
  return {inner.width(), std::max(36, inner.height())};
}

void TeamPickerRow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool chosen = isChecked();
  QColor stroke = qColor(chosen ? Palette::gold() : Palette::borderGrey());
  if (chosen) stroke.setAlphaF(0.65);
  p.setPen(QPen(stroke, 1));
  p.setBrush(qColor(chosen ? Palette::bronze() : Palette::midnight()));
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

TeamPickerPanel::TeamPickerPanel(GameViewModel& vm, LeaderboardGroup group, std::function<void()> onDone,
                                 std::function<void()> onNewTeam, QWidget* parent)
    : QWidget(parent), vm_(vm), group_(std::move(group)), onDone_(std::move(onDone)) {
  setObjectName("TeamPickerPanel");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  frame_ = new GroupPanelFrame(teamPanel::pickerTitle(group_), teamPanel::pickerSubtitle(group_),
                               teamPanel::pickerClose(group_), onDone_, this);
  outer->addWidget(frame_);
  outer->addStretch(1);

  auto* list = new QWidget;
  list->setObjectName("teamList");
  auto* listLayout = new QVBoxLayout(list);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->setSpacing(6);
  if (group_.teams) {
    for (const LeaderboardTeam& team : *group_.teams) {
      auto* row = new TeamPickerRow(team, group_.myTeamID && *group_.myTeamID == team.id, list);
      connect(row, &QAbstractButton::clicked, this, [this, id = team.id] { choose(id); });
      listLayout->addWidget(row);
      rows_.push_back(row);
    }
  }
  frame_->addContent(list);
  if (teamPanel::offersNewTeam(group_)) {
    newTeam_ = new QPushButton(qstr(teamPanel::kNewTeam));
    newTeam_->setObjectName("newTeam");
    newTeam_->setCursor(Qt::PointingHandCursor);
    newTeam_->setFont(battle::systemFont(11, QFont::Normal));
    newTeam_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    newTeam_->setStyleSheet(
        "QPushButton { color: white; background: rgba(255,255,255,0.08); border: 1px solid rgba(255,255,255,0.16);"
        " border-radius: 5px; padding: 2px 8px; }"
        "QPushButton:pressed { background: rgba(255,255,255,0.16); }");
    connect(newTeam_, &QPushButton::clicked, this, [onNewTeam = std::move(onNewTeam)] {
      if (onNewTeam) onNewTeam();
    });
    frame_->addContent(newTeam_);
  }
  errorLine_ = new ErrorLine({});
  frame_->addContent(errorLine_);
  button_ = new ui::GoldButton(qstr(teamPanel::joinTitle(group_, choice_, working_)));
  button_->setObjectName("joinTeam");
  connect(button_, &QPushButton::clicked, this, [this] { join(); });
  frame_->addContent(button_);
  apply();
}

void TeamPickerPanel::choose(const std::string& teamID) {
  choice_ = teamID;
  apply();
}

void TeamPickerPanel::apply() {
  const std::optional<LeaderboardTeam> chosen = teamPanel::chosenTeam(group_, choice_);
  for (TeamPickerRow* row : rows_) row->setChosen(chosen && chosen->id == row->teamID());
  errorLine_->setVisible(error_.has_value());
  if (error_) errorLine_->setText(qstr(*error_));
  button_->setText(qstr(teamPanel::joinTitle(group_, choice_, working_)));
  button_->setEnabled(teamPanel::canJoin(group_, choice_, working_));
}

void TeamPickerPanel::join() {
  if (!teamPanel::canJoin(group_, choice_, working_)) return;
  const std::optional<LeaderboardTeam> chosen = teamPanel::chosenTeam(group_, choice_);
  working_ = true;
  error_.reset();
  apply();
  vm_.screenRequests().spawn(request(vm_, chosen->id, group_, QPointer<TeamPickerPanel>(this), onDone_));
}

Async<void> TeamPickerPanel::request(GameViewModel& vm, std::string teamID, LeaderboardGroup group,
                                     QPointer<TeamPickerPanel> panel, std::function<void()> onDone) {
  const Status<LeaderboardGroupError> joined = co_await vm.leaderboardGroups->joinTeam(std::move(teamID), std::move(group));
  if (!joined) {
    if (panel) panel->finished(groupPanel::failureText(joined.error()));
    co_return;
  }
  if (onDone) onDone();
  if (panel) panel->finished(std::nullopt);
}

void TeamPickerPanel::finished(std::optional<std::string> error) {
  working_ = false;
  error_ = std::move(error);
  apply();
}

}  // namespace tarnwick::leaderboard
