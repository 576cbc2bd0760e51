#include "leaderboard/views/TeamBoardParts.h"

#include <QApplication>
#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "art/layers/Palette.h"
#include "battle/views/BattleFonts.h"
#include "leaderboard/TeamBoardRules.h"
#include "leaderboard/views/LeaderboardRows.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "ui/share/ShareService.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::leaderboard {

namespace {

using layers::Palette;
using mainwindow::qColor;
using mainwindow::qstr;

constexpr int kFadeMs = 200;

QLabel* plainLabel(std::string_view text, const QFont& font, const QColor& color, QWidget* parent) {
  QLabel* label = mainwindow::textLabel(text, font, color, parent);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

mainwindow::ElidedLabel* oneLine(const std::string& text, const QFont& font, const QColor& color, QWidget* parent) {
  auto* label = new mainwindow::ElidedLabel(qstr(text), font, color, parent);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

QIcon symbolIcon(std::string_view name, const QColor& tint, double points) {
  return QIcon(QPixmap::fromImage(ui::symbolImage(name, QSizeF(points, points), tint, 2)));
}

// The system's small bordered button on the dark window, tinted.
QPushButton* smallBordered(const std::string& text, const QColor& tint, double points, QWidget* parent) {
  auto* button = new QPushButton(qstr(text), parent);
  button->setCursor(Qt::PointingHandCursor);
  button->setFont(battle::systemFont(points, QFont::DemiBold));
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  button->setStyleSheet(QString("QPushButton { color: %1; background: rgba(%2,%3,%4,0.14); border: 1px solid "
                                "rgba(%2,%3,%4,0.45); border-radius: 5px; padding: 2px 8px; }"
                                "QPushButton:pressed { background: rgba(%2,%3,%4,0.28); }")
                            .arg(tint.name())
                            .arg(tint.red())
                            .arg(tint.green())
                            .arg(tint.blue()));
  return button;
}

// A column of the recap's places on deep navy, sharing the row's width.
class PlacesColumn final : public QWidget {
 public:
  PlacesColumn(std::optional<std::string> title, const std::vector<LeaderboardRecap::Place>& places, QWidget* parent)
      : QWidget(parent) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(10, 10, 10, 10);
    stack->setSpacing(4);
    if (title) {
      auto* heading = plainLabel(*title, battle::systemFont(10, QFont::DemiBold), qColor(Palette::mutedGrey()), this);
      heading->setObjectName("placesTitle");
      stack->addWidget(heading);
    }
    for (const LeaderboardRecap::Place& place : places) {
      const teamBoard::RecapPlaceRow row = teamBoard::recapPlaceRow(place);
      auto* line = new QHBoxLayout;
      line->setSpacing(8);
      auto* rank = plainLabel(row.rank, battle::monoFont(11, QFont::Bold),
                              qColor(row.rankIsAccent ? Palette::gold() : Palette::mutedGrey()), this);
      rank->setFixedWidth(12);
      line->addWidget(rank, 0, Qt::AlignVCenter);
      auto* name = oneLine(row.name, battle::systemFont(12, row.bold ? QFont::Bold : QFont::Normal), Qt::white, this);
      name->setObjectName("placeName");
      line->addWidget(name, 0, Qt::AlignVCenter);
      line->addStretch(1);
      line->addSpacing(4);
      auto* score = plainLabel(row.score, battle::monoFont(11, QFont::Normal), qColor(Palette::mutedGrey()), this);
      line->addWidget(score, 0, Qt::AlignVCenter);
      stack->addLayout(line);
    }
    stack->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(qColor(Palette::night()));
    p.drawRoundedRect(QRectF(rect()), 8, 8);
  }
};

}  // namespace

// ------------------------------------------------------------- ScopeChips

ScopeChips::ScopeChips(const LeaderboardGroup& group, const LeaderboardScope& scope,
                       std::function<void(LeaderboardScope)> setScope, std::function<void()> pickTeam,
                       QWidget* parent)
    : QWidget(parent) {
  setObjectName("ScopeChips");
  setAccessibleName(qstr(teamBoard::kScopeChipsLabel));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  const auto chips = teamBoard::scopeChips(group, scope);
  const char* names[] = {"chipEveryone", "chipTeams", "chipMyTeam"};
  for (int i = 0; i < 3; ++i) {
    const teamBoard::ScopeChip& chip = chips[i];
    std::function<void()> action;
    if (chip.sets) {
      action = [setScope, to = *chip.sets] {
        if (setScope) setScope(to);
      };
    } else {
      action = pickTeam;
    }
    chips_[i] = new BoardChip({.title = chip.title, .icon = chip.icon, .selected = chip.selected,
                               .prompt = chip.prompt, .action = std::move(action)},
                              this);
    chips_[i]->setObjectName(names[i]);
    row->addWidget(chips_[i]);
  }
  row->addStretch(1);
}

// -------------------------------------------------------- TeamStandingRow

TeamStandingRow::TeamStandingRow(const LeaderboardTeamStandings::Entry& entry, std::int64_t countedPerTeam,
                                 std::optional<std::string> gap, std::function<void()> open, QWidget* parent)
    : QAbstractButton(parent), mine_(entry.isMine) {
  setObjectName(entry.isMine ? "myTeamRow" : "TeamStandingRow");
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  const std::string detail = teamBoard::detailLine(teamBoard::countedText(entry, countedPerTeam), gap);
  const std::string score = formatGroupedInteger(entry.score, currentLocaleId());

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 7, 10, 7);
  row->setSpacing(10);
  auto* rank = plainLabel(teamBoard::rankText(entry.rank), battle::monoFont(12, QFont::Bold),
                          qColor(teamBoard::rankIsAccent(entry.rank) ? Palette::gold() : Palette::mutedGrey()), this);
  rank->setObjectName("teamRank");
  rank->setFixedWidth(38);
  row->addWidget(rank, 0, Qt::AlignVCenter);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto* nameLine = new QHBoxLayout;
  nameLine->setSpacing(6);
  auto* name = oneLine(entry.name, battle::systemFont(13, entry.isMine ? QFont::Bold : QFont::DemiBold), Qt::white,
                       this);
  name->setObjectName("teamName");
  nameLine->addWidget(name);
  if (entry.isMine) {
    auto* badge = plainLabel(teamBoard::kYourTeamBadge, battle::systemFont(9, QFont::Bold), qColor(Palette::gold()), this);
    badge->setObjectName("yourTeam");
    nameLine->addWidget(badge, 0, Qt::AlignVCenter);
  }
  nameLine->addStretch(1);
  texts->addLayout(nameLine);
  auto* detailLabel = oneLine(detail, battle::systemFont(10, QFont::Normal), qColor(Palette::mutedGrey()), this);
  detailLabel->setObjectName("teamDetail");
  texts->addWidget(detailLabel);
  row->addLayout(texts, 1);
  row->addSpacing(6);

  auto* scoreLabel = plainLabel(score, battle::monoFont(12, QFont::Normal), Qt::white, this);
  scoreLabel->setObjectName("teamScore");
  row->addWidget(scoreLabel, 0, Qt::AlignVCenter);
  auto* chevron = new mainwindow::SymbolView("chevron.right", qColor(Palette::mutedGrey()), {9, 9}, 9, this);
  chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(chevron, 0, Qt::AlignVCenter);

  // One element for a screen reader: what the row says, and where it leads.
  setAccessibleName(qstr(teamBoard::rankText(entry.rank) + " " + entry.name + ", " + detail + ", " + score));
  setAccessibleDescription(qstr(teamBoard::rowHint(entry.name)));
  connect(this, &QAbstractButton::clicked, this, [open = std::move(open)] {
    if (open) open();
  });
}

QSize TeamStandingRow::sizeHint() const { return layout()->sizeHint(); }

void TeamStandingRow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QColor fill = mine_ ? qColor(Palette::gold()) : QColor(Qt::white);
  fill.setAlphaF(mine_ ? 0.12 : 0.04);
  if (isDown()) fill.setAlphaF(fill.alphaF() + 0.06);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(rect()), 8, 8);
}

// ------------------------------------------------------------ TeamCutLine

TeamCutLine::TeamCutLine(const std::string& team, std::int64_t counted, std::int64_t total, QWidget* parent)
    : QWidget(parent) {
  setObjectName("TeamCutLine");
  const std::string text = teamBoard::cutLineText(team, counted, total);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 2, 0, 2);
  row->setSpacing(8);
  row->addStretch(1);
  text_ = plainLabel(text, battle::systemFont(10, QFont::DemiBold), qColor(Palette::mutedGrey()), this);
  text_->setObjectName("cutLineText");
  text_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  row->addWidget(text_);
  row->addStretch(1);
  setAccessibleName(qstr(text));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TeamCutLine::paintEvent(QPaintEvent*) {
  // The two rules share the width the text leaves, 8 from it.
  QPainter p(this);
  const int y = height() / 2;
  const QRect text = text_->geometry();
  p.fillRect(QRect(0, y, std::max(0, text.left() - 8), 1), qColor(Palette::borderGrey()));
  const int right = text.right() + 1 + 8;
  p.fillRect(QRect(right, y, std::max(0, width() - right), 1), qColor(Palette::borderGrey()));
}

// -------------------------------------------------------- TeamBoardHeader

TeamBoardHeader::TeamBoardHeader(const LeaderboardGroup& group, const LeaderboardTeam& team,
                                 std::function<void()> back, std::function<void()> join, QWidget* parent)
    : QWidget(parent) {
  setObjectName("TeamBoardHeader");
  const teamBoard::TeamHeader parts = teamBoard::teamHeader(group, team);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  if (parts.showsBack) {
    const QColor muted = qColor(Palette::mutedGrey());
    auto* button = new QPushButton(qstr(teamBoard::kBackToTeams), this);
    button->setObjectName("teamsBack");
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(battle::systemFont(11, QFont::DemiBold));
    button->setIcon(symbolIcon("chevron.left", muted, 9));
    button->setIconSize(QSize(9, 9));
    button->setStyleSheet(QString("QPushButton { color: %1; background: transparent; border: none; padding: 0; }"
                                  "QPushButton:pressed { color: white; }")
                              .arg(muted.name()));
    connect(button, &QPushButton::clicked, this, [back = std::move(back)] {
      if (back) back();
    });
    back_ = button;
    row->addWidget(button, 0, Qt::AlignBaseline);
  }
  auto* name = new mainwindow::ElidedLabel(qstr(parts.name), battle::serifFont(15, QFont::Bold), Qt::white, this);
  name->setObjectName("teamBoardName");
  row->addWidget(name, 0, Qt::AlignBaseline);
  auto* count = mainwindow::textLabel(parts.memberCount, battle::systemFont(11, QFont::Normal),
                                      qColor(Palette::mutedGrey()), this);
  count->setObjectName("teamBoardMembers");
  row->addWidget(count, 0, Qt::AlignBaseline);
  row->addStretch(1);
  if (parts.joinTitle) {
    join_ = smallBordered(*parts.joinTitle, qColor(Palette::gold()), 11, this);
    join_->setObjectName("teamJoin");
    connect(join_, &QPushButton::clicked, this, [join = std::move(join)] {
      if (join) join();
    });
    row->addWidget(join_, 0, Qt::AlignVCenter);
  }
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// -------------------------------------------------------------- RecapCard

RecapCard::RecapCard(const LeaderboardGroup& group, const LeaderboardRecap& recap, std::function<void()> dismiss,
                     std::function<bool()> reduceMotion, QWidget* parent)
    : QWidget(parent),
      shareText_(teamBoard::recapShareText(group, recap)),
      dismiss_(std::move(dismiss)),
      reduceMotion_(std::move(reduceMotion)) {
  setObjectName("RecapCard");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 14, 14, 14);
  column->setSpacing(10);

  auto* heading = new QVBoxLayout;
  heading->setSpacing(3);
  QLabel* headline = mainwindow::textLabel(teamBoard::recapHeadline(recap), battle::serifFont(16, QFont::Bold),
                                           Qt::white, this);
  headline->setObjectName("recapHeadline");
  headline->setWordWrap(true);
  heading->addWidget(headline);
  QLabel* margin = mainwindow::textLabel(teamBoard::recapMargin(recap), battle::systemFont(11, QFont::Normal),
                                         qColor(Palette::mutedGrey()), this);
  margin->setObjectName("recapMargin");
  margin->setWordWrap(true);
  heading->addWidget(margin);
  column->addLayout(heading);

  if (!recap.teams.empty() || !recap.players.empty()) {
    auto* places = new QHBoxLayout;
    places->setSpacing(14);
    const bool withTeams = !recap.teams.empty();
    if (withTeams) {
      auto* teams = new PlacesColumn(std::string(teamBoard::kRecapTeamsTitle), recap.teams, this);
      teams->setObjectName("recapTeams");
      places->addWidget(teams, 1);
    }
    auto* players = new PlacesColumn(withTeams ? std::optional<std::string>(teamBoard::kRecapPlayersTitle)
                                               : std::nullopt,
                                     recap.players, this);
    players->setObjectName("recapPlayers");
    places->addWidget(players, 1);
    column->addLayout(places);
  }

  QLabel* yours = mainwindow::textLabel(teamBoard::recapYourLine(group, recap), battle::systemFont(11, QFont::DemiBold),
                                        Qt::white, this);
  yours->setObjectName("recapYourLine");
  yours->setWordWrap(true);
  column->addWidget(yours);

  auto* actions = new QHBoxLayout;
  actions->setSpacing(8);
  share_ = new QPushButton(qstr(teamBoard::kRecapShare), this);
  share_->setObjectName("recapShare");
  share_->setCursor(Qt::PointingHandCursor);
  share_->setFont(battle::systemFont(11, QFont::DemiBold));
  share_->setIcon(symbolIcon("square.and.arrow.up", Qt::white, 11));
  share_->setIconSize(QSize(11, 11));
  share_->setStyleSheet(
      "QPushButton { color: white; background: rgba(255,255,255,0.08); border: 1px solid rgba(255,255,255,0.16);"
      " border-radius: 5px; padding: 3px 8px; }"
      "QPushButton:pressed { background: rgba(255,255,255,0.16); }");
  connect(share_, &QPushButton::clicked, this, [this] { ui::ShareService::shared().shareText(shareText_, share_); });
  actions->addWidget(share_, 0, Qt::AlignVCenter);
  actions->addStretch(1);
  gotIt_ = new QPushButton(qstr(teamBoard::kRecapGotIt), this);
  gotIt_->setObjectName("recapGotIt");
  gotIt_->setFlat(true);
  gotIt_->setCursor(Qt::PointingHandCursor);
  gotIt_->setFont(battle::systemFont(12, QFont::DemiBold));
  gotIt_->setAccessibleDescription(qstr(teamBoard::kRecapGotItHint));
  gotIt_->setStyleSheet(QString("QPushButton { color: %1; background: transparent; border: none; padding: 0 2px; }"
                                "QPushButton:pressed { color: white; }")
                            .arg(qColor(Palette::gold()).name()));
  connect(gotIt_, &QPushButton::clicked, this, [this] { gotIt(); });
  actions->addWidget(gotIt_, 0, Qt::AlignVCenter);
  column->addLayout(actions);

  // Escape is "Got it" while the card shows; a panel never shows with it.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, gotIt_, &QPushButton::click);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

QGraphicsOpacityEffect* RecapCard::fade() {
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
  if (!effect) {
    effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
  }
  return effect;
}

void RecapCard::fadeIn() {
  if (reduceMotion_ && reduceMotion_()) return;
  QGraphicsOpacityEffect* effect = fade();
  auto* animation = new QPropertyAnimation(effect, "opacity", this);
  animation->setDuration(kFadeMs);
  animation->setStartValue(0.0);
  animation->setEndValue(1.0);
  connect(animation, &QPropertyAnimation::finished, this, [this] { setGraphicsEffect(nullptr); });
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

RecapCard::~RecapCard() {
  // Dropped by a rebuild in the middle of its fade: the player said "Got it".
  if (leaving_ && !dismissed_ && dismiss_) QMetaObject::invokeMethod(qApp, dismiss_, Qt::QueuedConnection);
}

void RecapCard::dismissOnce() {
  if (dismissed_) return;
  dismissed_ = true;
  if (dismiss_) dismiss_();
}

void RecapCard::gotIt() {
  if (leaving_) return;
  leaving_ = true;
  if (reduceMotion_ && reduceMotion_()) {
    dismissOnce();
    return;
  }
  QGraphicsOpacityEffect* effect = fade();
  auto* animation = new QPropertyAnimation(effect, "opacity", this);
  animation->setDuration(kFadeMs);
  animation->setEasingCurve(QEasingCurve::OutCubic);
  animation->setStartValue(effect->opacity());
  animation->setEndValue(0.0);
  // The dismissal makes the tab drop this card: it runs once the fade is
  // over, from the loop, not inside the animation's own signal.
  connect(animation, &QPropertyAnimation::finished, this, [this] {
    QPointer<RecapCard> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
          if (self) self->dismissOnce();
        },
        Qt::QueuedConnection);
  });
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void RecapCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(qColor(Palette::borderGrey()), 1));
  p.setBrush(qColor(Palette::midnight()));
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

}  // namespace tarnwick::leaderboard
