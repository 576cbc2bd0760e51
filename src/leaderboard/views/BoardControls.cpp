#include "leaderboard/views/BoardControls.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "art/layers/Palette.h"
#include "battle/views/BattleFonts.h"
#include "leaderboard/views/LeaderboardRows.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::leaderboard {

namespace {

using layers::Palette;
using mainwindow::qColor;
using mainwindow::qstr;

QColor muted() { return qColor(Palette::mutedGrey()); }
QColor gold() { return qColor(Palette::gold()); }

QString boardActionName(const LeaderboardGroupsBoard& board) {
  const std::optional<std::string> id = board.groupID();
  return id ? qstr("board:" + *id) : QString("board:global");
}

// A flat button with plain text, no frame.
QPushButton* plainButton(const std::string& text, const QFont& font, const QColor& color, QWidget* parent) {
  auto* button = new QPushButton(qstr(text), parent);
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setFont(font);
  button->setStyleSheet(QString("QPushButton { color: %1; background: transparent; border: none; padding: 0; }"
                                "QPushButton:pressed { color: %2; }")
                            .arg(color.name(), color.darker(130).name()));
  return button;
}

class Tab final : public QAbstractButton {
 public:
  Tab(BoardTabs::Option option, QWidget* parent) : QAbstractButton(parent), option_(std::move(option)) {
    setObjectName("boardTab");
    setText(qstr(option_.title));
    setAccessibleName(text());
    setCheckable(true);
    setChecked(option_.selected);  // the selected trait for accessibility
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(26);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
      setChecked(option_.selected);  // the state decides, not the press
      if (option_.choose) option_.choose();
    });
  }
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 16, std::max(26, metrics.height() + 8)};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (option_.selected) {
      p.setPen(Qt::NoPen);
      p.setBrush(gold());
      p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    p.setFont(battle::systemFont(12, QFont::Bold));
    p.setPen(option_.selected ? qColor(Palette::umber()) : muted());
    p.drawText(rect(), Qt::AlignCenter, text());
  }

 private:
  BoardTabs::Option option_;
};

}  // namespace

// ------------------------------------------------------------ menu buttons

MenuButton::MenuButton(const std::string& text, Look look, QWidget* parent)
    : QPushButton(qstr(text), parent), look_(std::move(look)) {
  setFont(look_.font);
  setFlat(true);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize MenuButton::sizeHint() const {
  const QFontMetrics metrics(look_.font);
  const int width = metrics.horizontalAdvance(text()) + look_.spacing + int(std::ceil(look_.chevronPoints)) + 2;
  return {width, std::max(metrics.height(), int(std::ceil(look_.chevronPoints))) + 2};
}

void MenuButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QColor color = look_.color;
  if (isDown()) color = color.darker(130);
  p.setFont(look_.font);
  p.setPen(color);
  const QFontMetrics metrics(look_.font);
  const int textWidth = metrics.horizontalAdvance(text());
  p.drawText(QRect(1, 0, textWidth, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
  QRectF chevron(1 + textWidth + look_.spacing, (height() - look_.chevronPoints) / 2.0, look_.chevronPoints,
                 look_.chevronPoints);
  ui::drawSymbol(p, "chevron.down", chevron, look_.chevronColor.isValid() ? look_.chevronColor : color);
}

MenuButton* boardSwitcher(LeaderboardViewState& state, QWidget* parent) {
  const BoardMenu rules = boardMenu(state);
  auto* button = new MenuButton(rules.name,
                                {.font = battle::serifFont(21, QFont::Bold), .color = Qt::white, .chevronPoints = 11,
                                 .chevronColor = muted(), .spacing = 4},
                                parent);
  button->setObjectName("boardSwitcher");
  button->setToolTip("Switch leaderboard");
  button->setAccessibleName(qstr(rules.accessibleLabel));
  auto* menu = new QMenu(button);
  menu->setObjectName("boardMenu");
  auto* picker = new QActionGroup(menu);
  picker->setExclusive(true);
  for (const BoardMenu::Entry& entry : rules.boards) {
    QAction* action = menu->addAction(qstr(entry.title));
    action->setObjectName(boardActionName(entry.board));
    action->setCheckable(true);
    action->setChecked(entry.checked);
    picker->addAction(action);
    // An exclusive group keeps a checked entry checked, and a second choice
    // of it still reaches the selection.
    QObject::connect(action, &QAction::triggered, button,
                     [&state, board = entry.board] { chooseBoard(state, board); });
  }
  menu->addSeparator();
  QAction* newGuild = menu->addAction(qstr(std::string(kNewGuildTitle)));
  newGuild->setObjectName("newGuild");
  QObject::connect(newGuild, &QAction::triggered, button, [&state] { openNewGuild(state); });
  QAction* join = menu->addAction(qstr(std::string(kJoinWithCodeTitle)));
  join->setObjectName("joinWithCode");
  QObject::connect(join, &QAction::triggered, button, [&state] { openJoinWithCode(state); });
  if (rules.newClanTitle) {
    QAction* clan = menu->addAction(qstr(*rules.newClanTitle));
    clan->setObjectName("newClan");
    QObject::connect(clan, &QAction::triggered, button, [&state] { openNewClan(state); });
  }
  button->setMenu(menu);
  return button;
}

MenuButton* modeMenu(LeaderboardViewState& state, QWidget* parent) {
  const ModeLabel label = modeLabel(state.mode());
  const QColor color = label.emphasised ? gold() : muted();
  auto* button = new MenuButton(label.text,
                                {.font = battle::systemFont(12, label.emphasised ? QFont::Bold : QFont::Normal),
                                 .color = color, .chevronPoints = 8, .chevronColor = color, .spacing = 3},
                                parent);
  button->setObjectName("modeMenu");
  button->setToolTip("Filter by mode");
  button->setAccessibleName(qstr(label.accessibleLabel));
  auto* menu = new QMenu(button);
  menu->setObjectName("modeMenuList");
  auto* picker = new QActionGroup(menu);
  picker->setExclusive(true);
  for (LeaderboardBoardMode mode : kAllLeaderboardBoardModes) {
    QAction* action = menu->addAction(qstr(modeLabel(mode).text));
    action->setObjectName(qstr("mode:" + std::string(rawValue(mode))));
    action->setCheckable(true);
    action->setChecked(mode == state.mode());
    picker->addAction(action);
    QObject::connect(action, &QAction::triggered, button, [&state, mode] { chooseMode(state, mode); });
  }
  button->setMenu(menu);
  return button;
}

// ----------------------------------------------------------- period tabs

BoardTabs::BoardTabs(std::vector<Option> options, const std::string& label, QWidget* parent) : QWidget(parent) {
  setObjectName("BoardTabs");
  setAccessibleName(qstr(label));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  for (Option& option : options) row->addWidget(new Tab(std::move(option), this), 1);
}

void BoardTabs::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(qColor(Palette::borderGrey()), 1));
  p.setBrush(qColor(Palette::night()));
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

BoardTabs* periodTabs(LeaderboardViewState& state, QWidget* parent) {
  std::vector<BoardTabs::Option> options;
  for (LeaderboardPeriod period : kAllLeaderboardPeriods)
    options.push_back({std::string(label(period)), period == state.period(),
                       [&state, period] { choosePeriod(state, period); }});
  return new BoardTabs(std::move(options), "Period", parent);
}

// ------------------------------------------------------------ period line

QWidget* periodLineView(LeaderboardViewState& state, LeaderboardPeriod period, const std::string& season,
                        const std::optional<std::string>& endsAt, Date now, QWidget* parent) {
  const PeriodLine line = periodLine(period, season, endsAt, state.mode(), now, currentLocaleId());
  auto* box = new QWidget(parent);
  box->setObjectName("periodLine");
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  auto* title = mainwindow::textLabel(line.title, battle::systemFont(12, QFont::Bold), Qt::white, box);
  title->setObjectName("periodTitle");
  row->addWidget(title, 0, Qt::AlignVCenter);
  auto* dot = mainwindow::textLabel("\u00B7", battle::systemFont(12, QFont::Normal), muted(), box);
  dot->setObjectName("periodDot");
  row->addWidget(dot, 0, Qt::AlignVCenter);
  row->addWidget(modeMenu(state, box), 0, Qt::AlignVCenter);
  row->addStretch(1);
  if (line.resetText) {
    auto* reset = mainwindow::textLabel(*line.resetText, battle::systemFont(11, QFont::Normal), muted(), box);
    reset->setObjectName("resetText");
    row->addWidget(reset, 0, Qt::AlignVCenter);
  }
  return box;
}

// ------------------------------------------------------------- invite row

QWidget* inviteRowView(LeaderboardViewState& state, const LeaderboardGroup& group, QWidget* parent) {
  auto* box = new QWidget(parent);
  box->setObjectName("inviteRow");
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  QLabel* text = mainwindow::textLabel(kInviteRowText, battle::systemFont(12, QFont::Normal), muted(), box);
  text->setObjectName("inviteRowText");
  text->setWordWrap(true);
  row->addWidget(text, 1, Qt::AlignTop);
  QPushButton* code = plainButton(group.displayCode(), battle::monoFont(12, QFont::Bold), gold(), box);
  code->setObjectName("inviteCode");
  code->setAccessibleName(qstr(std::string(kInviteCodeLabel)));
  QObject::connect(code, &QPushButton::clicked, box,
                   [&state, id = group.id] { state.showPanel(LeaderboardGroupPanel::invite(id)); });
  row->addWidget(code, 0, Qt::AlignTop);
  return box;
}

// ---------------------------------------------------------- standing card

StandingCard::StandingCard(const StandingCardTexts& texts, std::function<void()> dismiss, QWidget* parent)
    : QWidget(parent) {
  setObjectName("StandingCard");
  // One element for accessibility: the title names it, the message tells it.
  setAccessibleName(qstr(texts.title));
  setAccessibleDescription(qstr(texts.message));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(6);
  auto* title = mainwindow::textLabel(texts.title, battle::systemFont(13, QFont::Bold), Qt::white, this);
  title->setObjectName("standingTitle");
  title->setWordWrap(true);
  column->addWidget(title);
  auto* message = mainwindow::textLabel(texts.message, battle::systemFont(12, QFont::Normal), muted(), this);
  message->setObjectName("standingMessage");
  message->setWordWrap(true);
  column->addWidget(message);
  column->addSpacing(2);
  QPushButton* gotIt = plainButton("Got it", battle::systemFont(12, QFont::DemiBold), Qt::white, this);
  gotIt->setObjectName("standingGotIt");
  connect(gotIt, &QPushButton::clicked, this, [dismiss = std::move(dismiss)] {
    if (dismiss) dismiss();
  });
  column->addWidget(gotIt, 0, Qt::AlignLeft);
}

void StandingCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QColor fill = qColor(layers::systemColor(layers::SystemColor::standardOrange));
  fill.setAlphaF(0.14);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(rect()), 8, 8);
}

// --------------------------------------------------------------- jump bar

JumpBar::JumpBar(const LeaderboardBoard::Entry& entry, std::function<bool()> reduceMotion, QWidget* parent)
    : QAbstractButton(parent) {
  setObjectName("jumpBar");
  setToolTip("Jump to your rank");
  setAccessibleDescription("Scrolls the leaderboard to your row");
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  const StandingRowContent content = standingRowContent(entry);
  setAccessibleName(qstr(content.rank + " " + content.name));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(14, 10, 14, 10);
  QWidget* row = standingRow(content, std::move(reduceMotion), this);
  row->setObjectName("jumpBarRow");
  row->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (QWidget* child : row->findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(row);
}

QSize JumpBar::sizeHint() const { return layout()->sizeHint(); }

void JumpBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), qColor(Palette::nearBlack()));
  p.fillRect(QRect(0, 0, width(), 1), qColor(Palette::borderGrey()));
}

}  // namespace tarnwick::leaderboard
