#include "leaderboard/views/LeaderboardView.h"

#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "art/layers/Palette.h"
#include "battle/views/BattleFonts.h"
#include "leaderboard/BoardFilters.h"
#include "leaderboard/LeaderboardScreen.h"
#include "leaderboard/TeamBoardRules.h"
#include "leaderboard/views/BoardControls.h"
#include "leaderboard/views/CreateGroupPanel.h"
#include "leaderboard/views/CreateTeamPanel.h"
#include "leaderboard/views/InviteGroupPanel.h"
#include "leaderboard/views/JoinGroupPanel.h"
#include "leaderboard/views/LeaderboardRows.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "leaderboard/views/ManageGroupPanel.h"
#include "leaderboard/views/TeamBoardParts.h"
#include "leaderboard/views/TeamPickerPanel.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"

namespace tarnwick::leaderboard {

namespace {

using layers::Palette;
using mainwindow::qColor;
using mainwindow::qstr;

QVBoxLayout* column(QWidget* box, int spacing) {
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

QLabel* wrapping(std::string_view text, double points, const QColor& color, QWidget* parent) {
  QLabel* label = mainwindow::textLabel(text, battle::systemFont(points, QFont::Normal), color, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

QWidget* usernamePanelPlace(GameViewModel& vm, QWidget* parent) {
  return new LeaderboardUsernamePanel(vm, "Join the leaderboard", /*framed=*/true, parent);
}

LeaderboardView::LeaderboardView(GameViewModel& vm, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      state_(std::make_unique<LeaderboardViewState>(LeaderboardViewState::Setup{
          .scheduler = vm.scheduler(),
          .groups = *vm.leaderboardGroups,
          .service = *vm.leaderboard,
          .flags = *vm.featureFlags,
          .store = vm.saveDefaults,
          .account = vm.leaderboardAccount,
          .isFirstRun = vm.isFirstRun,
          .firstKillPending = vm.firstKillPending})) {
  setObjectName("LeaderboardView");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  scroll_ = mainwindow::screenScrollArea(this);
  scroll_->setObjectName("leaderboardScroll");
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  outer->addWidget(scroll_);
  // Outside the scrolled content, so it stays put while the board moves.
  jumpHost_ = new QWidget(this);
  jumpHost_->setObjectName("jumpBarHost");
  column(jumpHost_, 0)->addWidget(new QWidget(jumpHost_));
  jumpHost_->hide();
  outer->addWidget(jumpHost_);
  auto* content = new QWidget;
  content->setObjectName("leaderboardContent");
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(14, 14, 14, 14);
  layout->setSpacing(10);
  host_ = new QWidget(content);
  host_->setObjectName("leaderboardHost");
  auto* hostLayout = column(host_, 0);
  hostLayout->addWidget(new QWidget(host_));
  layout->addWidget(host_);
  // Kept across rebuilds, so a name being typed survives a reload.
  username_ = usernamePanelPlace(vm_, content);
  layout->addWidget(username_);
  layout->addStretch(1);
  scroll_->setWidget(content);
  scroll_->setWidgetResizable(true);
  // The own row's place is measured again on every scroll, resize and layout.
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { probeMyRow(); });
  scroll_->viewport()->installEventFilter(this);
  content->installEventFilter(this);

  feed_ = std::make_unique<layers::ModelFeed>(false, &vm_.scheduler());
  feed_->set([this] { rebuild(); }, false);
  jumpFeed_ = std::make_unique<layers::ModelFeed>(false, &vm_.scheduler());
  jumpFeed_->set([this] { rebuildJumpBar(); }, false);
}

LeaderboardView::~LeaderboardView() {
  jumpFeed_.reset();
  feed_.reset();
  state_->disappear();
}

void LeaderboardView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  state_->appear();
}

void LeaderboardView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  state_->disappear();
}

bool LeaderboardView::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Resize || type == QEvent::LayoutRequest || type == QEvent::Show) {
    QPointer<LeaderboardView> self(this);
    // After the layout has placed the rows.
    vm_.scheduler().post([self] {
      if (self) self->probeMyRow();
    });
  }
  return QWidget::eventFilter(watched, event);
}

void LeaderboardView::probeMyRow() {
  QWidget* viewport = scroll_->viewport();
  const double height = viewport->height();
  bool hidden = false;
  for (QWidget* row : host_->findChildren<QWidget*>("myRow")) {
    if (!row->isVisibleTo(host_)) continue;
    const QPoint top = row->mapTo(viewport, QPoint(0, 0));
    hidden = myRowHidden(height, {.top = double(top.y()), .height = double(row->height())}) || hidden;
  }
  state_->myRowHidden.set(hidden);
}

QWidget* LeaderboardView::visibleMyRow() const {
  for (QWidget* row : host_->findChildren<QWidget*>("myRow"))
    if (row->isVisibleTo(host_)) return row;
  return nullptr;
}

void LeaderboardView::jumpToMyRow() {
  QWidget* row = visibleMyRow();
  if (!row) return;
  QScrollBar* bar = scroll_->verticalScrollBar();
  const int centre = row->mapTo(scroll_->widget(), QPoint(0, row->height() / 2)).y();
  // The bar goes once the row shows, and the view grows by its height: the
  // middle aimed at is the one of the view without the bar.
  const int viewHeight = scroll_->viewport()->height() + (jumpHost_->isVisible() ? jumpHost_->height() : 0);
  const int target = std::clamp(centre - viewHeight / 2, bar->minimum(), bar->maximum());
  auto* glide = new QPropertyAnimation(bar, "value", this);
  glide->setDuration(250);
  glide->setEasingCurve(QEasingCurve::OutCubic);
  glide->setStartValue(bar->value());
  glide->setEndValue(target);
  glide->start(QAbstractAnimation::DeleteWhenStopped);
}

void LeaderboardView::rebuildJumpBar() {
  const std::optional<LeaderboardBoard::Entry> entry = state_->pinnedRowEntry();
  if (!entry) {
    jumpHost_->hide();
    return;
  }
  auto* bar = new JumpBar(*entry, vm_.reduceMotion);
  connect(bar, &QAbstractButton::clicked, this, [this] { jumpToMyRow(); });
  mainwindow::replaceContent(jumpHost_, bar);
  jumpHost_->show();
}

void LeaderboardView::rebuild() {
  const int scrolled = scroll_->verticalScrollBar()->value();
  const std::optional<LeaderboardGroupPanel> panel = state_->panel.get();
  QWidget* made = panel ? panelView(*panel) : mainColumn();
  // The same panel for the same guild stays as it is, with what is typed in it.
  if (made) mainwindow::replaceContent(host_, made);
  if (!panel) shownPanel_.reset();
  username_->setVisible(!panel && state_->hasStore() && !vm_.leaderboardAccount.get());
  scroll_->verticalScrollBar()->setValue(scrolled);
  QPointer<LeaderboardView> self(this);
  vm_.scheduler().post([self] {
    if (self) self->probeMyRow();
  });
}

QWidget* LeaderboardView::mainColumn() {
  auto* box = new QWidget;
  box->setObjectName("mainColumn");
  QVBoxLayout* layout = column(box, 10);
  layout->addWidget(header());
  if (const std::optional<LeaderboardStanding> standing = vm_.standingNotice())
    layout->addWidget(new StandingCard(standingCardTexts(*standing), [this] { vm_.dismissStandingNotice(); }, box));
  if (const std::optional<std::string> notice = vm_.leaderboardGroups->notice.get()) layout->addWidget(noticeRow(*notice));
  const std::optional<LeaderboardRecap> recap = teamBoard::shownRecap(*state_);
  if (recap) layout->addWidget(recapCard(*state_->selectedGroup(), *recap));
  recapShown_ = recap.has_value();
  if (state_->hasStore()) {
    layout->addWidget(periodTabs(*state_, box));
    if (teamBoard::showsScopeChips(*state_)) {
      const LeaderboardGroup group = *state_->selectedGroup();
      layout->addWidget(new ScopeChips(
          group, state_->effectiveScope(), [this](LeaderboardScope scope) { state_->scope.set(std::move(scope)); },
          [this, id = group.id] { state_->showPanel(LeaderboardGroupPanel::pickTeam(id)); }, box));
    }
  }
  layout->addWidget(boardArea());
  return box;
}

QWidget* LeaderboardView::recapCard(const LeaderboardGroup& group, const LeaderboardRecap& recap) {
  // The model outlives the tab; the dismissal may come after the tab is gone.
  auto* card = new RecapCard(
      group, recap, [vm = &vm_] { vm->leaderboardGroups->dismissRecap(); }, vm_.reduceMotion);
  if (!recapShown_ && isVisible()) card->fadeIn();
  return card;
}

QWidget* LeaderboardView::standingsContent() {
  switch (teamBoard::standingsArea(*state_)) {
    case teamBoard::StandingsArea::failed: return messageText(kLeaderboardFailedText, "leaderboardFailed");
    case teamBoard::StandingsArea::loading: return loadingRow();
    case teamBoard::StandingsArea::standings: break;
  }
  const LeaderboardTeamStandings standings = *state_->currentStandings();
  const std::optional<LeaderboardGroup> group = state_->selectedGroup();
  const teamBoard::StandingsItems items =
      teamBoard::standingsItems(standings, state_->period(), group ? group->myTeam() : std::nullopt);
  auto* box = new QWidget;
  box->setObjectName("teamStandings");
  QVBoxLayout* layout = column(box, 10);
  layout->addWidget(periodLineView(*state_, standings.period, standings.season, standings.endsAt,
                                   vm_.scheduler().now(), box));
  if (items.emptyText) layout->addWidget(messageText(*items.emptyText, "noTeamScored"));
  for (const teamBoard::StandingsItems::Row& row : items.rows) {
    layout->addWidget(new TeamStandingRow(row.entry, standings.countedPerTeam, row.gap,
                                          [this, id = row.entry.id] { state_->scope.set(LeaderboardScope::team(id)); },
                                          box));
  }
  QWidget* footer = messageText(items.footer, "standingsFooter");
  footer->setContentsMargins(0, 2, 0, 0);
  layout->addWidget(footer);
  return box;
}

QWidget* LeaderboardView::header() {
  auto* box = new QWidget;
  box->setObjectName("leaderboardHeader");
  QVBoxLayout* layout = column(box, 2);

  auto* titleRow = new QHBoxLayout;
  titleRow->setSpacing(8);
  if (showsBoardSwitcher(*state_)) {
    titleRow->addWidget(boardSwitcher(*state_, box), 0, Qt::AlignVCenter);
  } else {
    auto* title = mainwindow::textLabel(leaderboardTitle(*state_), battle::serifFont(21, QFont::Bold), Qt::white, box);
    title->setObjectName("leaderboardTitle");
    titleRow->addWidget(title, 0, Qt::AlignVCenter);
  }
  titleRow->addSpacing(4);
  titleRow->addStretch(1);
  if (const std::optional<LeaderboardGroup> group = state_->selectedGroup()) {
    auto* invite = new QPushButton("Invite", box);
    invite->setObjectName("inviteButton");
    invite->setCursor(Qt::PointingHandCursor);
    invite->setFont(battle::systemFont(11, QFont::Normal));
    const QString gold = qColor(Palette::gold()).name();
    invite->setStyleSheet(QString("QPushButton { color: %1; background: rgba(245,166,51,0.14); border: 1px solid "
                                  "rgba(245,166,51,0.45); border-radius: 5px; padding: 2px 8px; }"
                                  "QPushButton:pressed { background: rgba(245,166,51,0.28); }")
                              .arg(gold));
    connect(invite, &QPushButton::clicked, this,
            [this, id = group->id] { state_->showPanel(LeaderboardGroupPanel::invite(id)); });
    titleRow->addWidget(invite, 0, Qt::AlignVCenter);
    auto* manage = new SymbolButton("ellipsis.circle", qColor(Palette::mutedGrey()), {24, 24}, 15, box);
    manage->setObjectName("manageButton");
    manage->setToolTip("Manage");
    manage->setAccessibleName(qstr("Manage " + group->name));
    connect(manage, &QAbstractButton::clicked, this,
            [this, id = group->id] { state_->showPanel(LeaderboardGroupPanel::manage(id)); });
    titleRow->addWidget(manage, 0, Qt::AlignVCenter);
  }
  auto* refresh = new SymbolButton("arrow.clockwise", qColor(Palette::mutedGrey()), {24, 24}, 15, box);
  refresh->setObjectName("refreshButton");
  refresh->setToolTip("Refresh");
  refresh->setAccessibleName("Refresh leaderboard");
  refresh->setEnabled(!state_->loading.get());
  connect(refresh, &QAbstractButton::clicked, this, [this] { state_->refresh(); });
  titleRow->addWidget(refresh, 0, Qt::AlignVCenter);
  layout->addLayout(titleRow);

  if (const std::optional<std::string> subtitle = leaderboardSubtitle(*state_)) {
    auto* line = new mainwindow::ElidedLabel(qstr(*subtitle), battle::systemFont(11, QFont::Normal),
                                             qColor(Palette::mutedGrey()), box);
    line->setObjectName("leaderboardSubtitle");
    layout->addWidget(line);
  }
  if (const std::optional<std::string> server = testServerLine(state_->service().baseURL())) {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(new mainwindow::SymbolView("testtube.2", qColor(Palette::gold()), {12, 12}, 11, box));
    auto* text = mainwindow::textLabel(*server, battle::systemFont(11, QFont::Normal), qColor(Palette::gold()), box);
    text->setObjectName("testServerLine");
    row->addWidget(text);
    row->addStretch(1);
    layout->addLayout(row);
  }
  return box;
}

QWidget* LeaderboardView::noticeRow(const std::string& notice) {
  auto* box = new QWidget;
  box->setObjectName("guildNotice");
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  QLabel* text = wrapping(notice, 12, qColor(Palette::mutedGrey()), box);
  text->setObjectName("guildNoticeText");
  row->addWidget(text, 1, Qt::AlignTop);
  auto* ok = new QPushButton("OK", box);
  ok->setObjectName("guildNoticeOK");
  ok->setFlat(true);
  ok->setCursor(Qt::PointingHandCursor);
  ok->setFont(battle::systemFont(11, QFont::Normal));
  ok->setStyleSheet(QString("QPushButton { color: %1; background: transparent; border: none; padding: 0 2px; }")
                        .arg(qColor(Palette::gold()).name()));
  connect(ok, &QPushButton::clicked, this, [this] { vm_.leaderboardGroups->notice.set(std::nullopt); });
  row->addWidget(ok, 0, Qt::AlignTop);
  return box;
}

// A board's or a clan table's place while its rows are on their way: one
// spinner in the middle.
QWidget* LeaderboardView::loadingRow() {
  auto* box = new QWidget;
  box->setObjectName("leaderboardLoading");
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 6, 0, 6);
  row->addStretch(1);
  row->addWidget(new mainwindow::Spinner(box));
  row->addStretch(1);
  return box;
}

QWidget* LeaderboardView::messageText(std::string_view text, const char* name) {
  QLabel* label = wrapping(text, 12, qColor(Palette::mutedGrey()), nullptr);
  label->setObjectName(name);
  return label;
}

QWidget* LeaderboardView::boardArea() {
  switch (tarnwick::boardArea(*state_)) {
    case LeaderboardBoardArea::off: return messageText(kLeaderboardOffText, "leaderboardOff");
    case LeaderboardBoardArea::standings: return standingsContent();
    case LeaderboardBoardArea::failed: return messageText(kLeaderboardFailedText, "leaderboardFailed");
    case LeaderboardBoardArea::loading: return loadingRow();
    case LeaderboardBoardArea::shown: return boardContent(*state_->currentBoard());
  }
  return new QWidget;
}

QWidget* LeaderboardView::boardContent(const LeaderboardBoard& board) {
  const PlayerBoardItems items = playerBoardItems(*state_, board);
  auto* box = new QWidget;
  box->setObjectName("playerBoard");
  QVBoxLayout* layout = column(box, 10);
  const std::function<bool()> reduceMotion = vm_.reduceMotion;
  const std::optional<LeaderboardTeam> team = state_->selectedTeam();
  if (team) {
    const std::string groupID = state_->selectedGroup()->id;
    layout->addWidget(new TeamBoardHeader(
        *state_->selectedGroup(), *team, [this] { state_->scope.set(LeaderboardScope::teams()); },
        [this, groupID] { state_->showPanel(LeaderboardGroupPanel::pickTeam(groupID)); }, box));
  }
  layout->addWidget(periodLineView(*state_, board.period, board.season, board.endsAt, vm_.scheduler().now(), box));
  if (items.emptyText) layout->addWidget(messageText(*items.emptyText, "emptyBoardText"));
  auto* rows = new QWidget(box);
  rows->setObjectName("boardRows");
  QVBoxLayout* rowLayout = column(rows, 10);
  for (std::size_t i = 0; i < items.rows.size(); ++i) {
    rowLayout->addWidget(standingRow(standingRowContent(items.rows[i]), reduceMotion, rows));
    if (const std::optional<teamBoard::CutLine> cut = teamBoard::cutLineAfter(team, items.rows, i))
      rowLayout->addWidget(new TeamCutLine(cut->team, cut->counted, cut->total, rows));
  }
  if (items.gapRow) {
    auto* gap = mainwindow::textLabel(kLeaderboardGapRow, battle::systemFont(12, QFont::Normal),
                                      qColor(Palette::mutedGrey()), rows);
    gap->setObjectName("gapRow");
    gap->setAlignment(Qt::AlignCenter);
    rowLayout->addWidget(gap);
    rowLayout->addWidget(standingRow(standingRowContent(*items.myRow), reduceMotion, rows));
  }
  if (!items.rows.empty()) layout->addWidget(rows);
  else rows->hide();
  if (const std::optional<LeaderboardGroup> alone = inviteRowGroup(*state_))
    layout->addWidget(inviteRowView(*state_, *alone, box));
  if (items.winners) {
    auto* winners = new QWidget(box);
    winners->setObjectName("seasonWinners");
    QVBoxLayout* winnerLayout = column(winners, 4);
    winnerLayout->setContentsMargins(0, 6, 0, 0);
    auto* title = mainwindow::textLabel(items.winners->title, battle::systemFont(12, QFont::Bold), Qt::white, winners);
    title->setObjectName("winnersTitle");
    winnerLayout->addWidget(title);
    for (const auto& winner : items.winners->entries) winnerLayout->addWidget(winnerRowView(winnerRow(winner), winners));
    layout->addWidget(winners);
  }
  if (items.syncHint) layout->addWidget(messageText(*items.syncHint, "syncHint"));
  return box;
}

QWidget* LeaderboardView::panelView(const LeaderboardGroupPanel& panel) {
  const LeaderboardPanelRoute route = routePanel(panel, vm_.leaderboardGroups->groups.get());
  using Kind = LeaderboardPanelRoute::Kind;
  const std::string guildName = route.group ? route.group->name : std::string();
  const std::string groupID = route.group ? route.group->id : std::string();
  const auto close = [this] { state_->closePanel(); };
  // What a form's request calls back once it is done: the tab, while it is still there.
  QPointer<LeaderboardView> self(this);
  // The manage panel keeps what it holds across new records of its guild
  // (a new code, a new name, a member gone): it takes the record instead.
  if (route.kind == Kind::manage && shownPanel_ && shownPanel_->value == panel)
    if (auto* manage = dynamic_cast<ManageGroupPanel*>(shownPanel_->widget.data())) {
      shownPanel_->group = route.group;
      manage->setGroup(*route.group);
      return nullptr;
    }
  if (route.kind != Kind::clear && shownPanel_ && shownPanel_->value == panel && shownPanel_->group == route.group &&
      shownPanel_->widget)
    return nullptr;
  QWidget* card = nullptr;
  switch (route.kind) {
    case Kind::clear: {
      // The guild left the cache: nothing shows, and the panel closes at once.
      auto* clear = new QWidget;
      clear->setObjectName("closedPanel");
      QPointer<LeaderboardView> self(this);
      vm_.scheduler().post([self] {
        if (self) self->state_->closePanel();
      });
      return clear;
    }
    case Kind::join:
      card = new JoinGroupPanel(
          vm_, route.initialCode,
          [self](const LeaderboardGroup& group) {
            if (self) self->state_->panelJoined(group);
          },
          close);
      break;
    case Kind::create:
      card = new CreateGroupPanel(
          vm_,
          [self](const LeaderboardGroup& group) {
            if (self) self->state_->panelCreated(group);
          },
          close);
      break;
    case Kind::created:
    case Kind::invite:
      card = new InviteGroupPanel(*route.group, route.justCreated, vm_.scheduler(), close);
      break;
    case Kind::manage:
      card = new ManageGroupPanel(
          vm_, *route.group, close, [this, groupID] { state_->showPanel(LeaderboardGroupPanel::pickTeam(groupID)); },
          [this, groupID] { state_->showPanel(LeaderboardGroupPanel::createTeam(groupID)); });
      break;
    case Kind::pickTeam:
      card = new TeamPickerPanel(
          vm_, *route.group,
          [self, groupID] {
            if (self) self->state_->teamPicked(groupID);
          },
          [this, groupID] { state_->showPanel(LeaderboardGroupPanel::createTeam(groupID)); });
      break;
    case Kind::createTeam:
      card = new CreateTeamPanel(
          vm_, *route.group,
          [self] {
            if (self) self->state_->teamCreated();
          },
          close);
      break;
  }
  shownPanel_ = ShownPanel{panel, route.group, card};
  return card;
}

}  // namespace tarnwick::leaderboard
