#include "progress/views/MissionsView.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "art/layers/ModelFeed.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "raid/views/PixelControls.h"
#include "support/Text.h"
#include "ui/main/FullRowDisclosure.h"

namespace tarnwick::progress {

using battle::monoFont;
using battle::serifFont;
using battle::systemFont;
using mainwindow::black;
using mainwindow::border;
using mainwindow::gold;
using mainwindow::muted;
using mainwindow::qstr;
using mainwindow::RoundedBox;
using mainwindow::SymbolView;
using mainwindow::textLabel;

namespace {

void setTextColor(QWidget* w, const QColor& color) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, color);
  w->setPalette(palette);
}

// The card's 5-point bar: a hairline capsule with the progress over it. It
// speaks as one element, the title with "<progress> of <target>".
class MissionBar final : public QWidget {
 public:
  explicit MissionBar(QWidget* parent) : QWidget(parent) {
    setObjectName("missionBar");
    setFixedHeight(5);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  void set(double fraction, QColor fill) {
    if (fraction == fraction_ && fill == fill_) return;
    fraction_ = fraction;
    fill_ = fill;
    update();
  }
  double fraction() const { return fraction_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF r = rect();
    const double radius = r.height() / 2;
    p.setBrush(border());
    p.drawRoundedRect(r, radius, radius);
    if (fraction_ <= 0) return;
    p.setBrush(fill_);
    p.drawRoundedRect(QRectF(r.left(), r.top(), std::max(r.height(), r.width() * fraction_), r.height()), radius,
                      radius);
  }

 private:
  double fraction_ = 0;
  QColor fill_;
};

}  // namespace

// One period's tab: its title and, while it has ready missions, their count
// in a gold capsule.
class MissionsView::PeriodTab final : public QAbstractButton {
 public:
  PeriodTab(const char* name, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(5);
    row->addStretch(1);
    title_ = textLabel("", systemFont(12, QFont::DemiBold), muted(), this);
    title_->setObjectName(QString(name) + "Title");
    row->addWidget(title_);
    badge_ = textLabel("", systemFont(10, QFont::Bold), gold(), this);
    badge_->setObjectName(QString(name) + "Badge");
    badge_->setStyleSheet(QString("QLabel { background: %1; border-radius: 7px; padding: 1px 5px; }")
                              .arg(gold(0.2).name(QColor::HexArgb)));
    row->addWidget(badge_);
    row->addStretch(1);
    for (QWidget* child : {static_cast<QWidget*>(title_), static_cast<QWidget*>(badge_)})
      child->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void set(const MissionTabScreen& t) {
    selected_ = t.selected;
    title_->setText(qstr(t.title));
    const QColor fore = t.selected ? gold() : muted();
    setTextColor(title_, fore);
    badge_->setText(qstr(t.badgeText));
    badge_->setVisible(t.showsBadge);
    setAccessibleName(qstr(t.accessibilityLabel));
    setCheckable(true);
    setChecked(t.selected);  // the selected element's trait
    update();
  }
  QSize sizeHint() const override { return layout()->sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(selected_ ? gold(0.5) : border(), 1));
    p.setBrush(selected_ ? gold(0.12) : black(0.18));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
  }
  // A click chooses; it never unchecks the chosen tab.
  void nextCheckState() override {}

 private:
  QLabel* title_;
  QLabel* badge_;
  bool selected_ = false;
};

// One mission: its symbol, title, objective and reward, the balance line,
// the bar, the progress in figures and its control. Updated in place; the
// claim button claims whichever mission the card shows at the click.
class MissionsView::MissionCard final : public RoundedBox {
 public:
  MissionCard(MissionsView& view, QWidget* parent) : RoundedBox(black(0.18), border(), 8, 1, parent), view_(view) {
    setObjectName("missionCard");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(11, 11, 11, 11);
    column->setSpacing(8);

    auto* top = new QHBoxLayout;
    top->setSpacing(9);
    auto* iconBox = new QHBoxLayout;
    iconBox->setContentsMargins(0, 0, 0, 0);
    auto* icon = new RoundedBox(gold(0.08), Qt::transparent, 6, 0, this);
    icon->setFixedSize(28, 28);
    icon->setLayout(iconBox);
    symbol_ = new SymbolView("", gold(), {16, 16}, 14, icon);
    symbol_->setObjectName("missionSymbol");
    iconBox->addWidget(symbol_, 0, Qt::AlignCenter);
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    title_ = textLabel("", systemFont(13, QFont::Bold), Qt::white, this);
    title_->setObjectName("missionTitle");
    title_->setWordWrap(true);
    texts->addWidget(title_);
    objective_ = textLabel("", systemFont(11, QFont::Normal), muted(), this);
    objective_->setObjectName("missionObjective");
    objective_->setWordWrap(true);
    texts->addWidget(objective_);
    top->addLayout(texts, 1);
    reward_ = textLabel("", systemFont(11, QFont::Bold), gold(), this);
    reward_->setObjectName("missionReward");
    top->addWidget(reward_, 0, Qt::AlignTop);
    column->addLayout(top);

    balance_ = textLabel("", monoFont(10, QFont::Normal), muted(), this);
    balance_->setObjectName("missionBalance");
    column->addWidget(balance_);

    bar_ = new MissionBar(this);
    column->addWidget(bar_);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(5);
    progress_ = textLabel("", monoFont(10, QFont::Normal), muted(), this);
    progress_->setObjectName("missionProgress");
    bottom->addWidget(progress_);
    bottom->addStretch(1);
    claim_ = new QPushButton("Claim reward", this);
    claim_->setObjectName("claimButton");
    claim_->setCursor(Qt::PointingHandCursor);
    claim_->setFont(systemFont(11, QFont::Bold));
    claim_->setStyleSheet(QString("QPushButton { color: black; background: %1; border: none; border-radius: 6px; "
                                  "padding: 6px 12px; }")
                              .arg(gold().name()));
    QObject::connect(claim_, &QPushButton::clicked, this, [this] { view_.vm_.claimMission(id_); });
    bottom->addWidget(claim_);
    statusSymbol_ = new SymbolView("", muted(), {11, 11}, 10, this);
    bottom->addWidget(statusSymbol_);
    status_ = textLabel("", systemFont(10, QFont::Normal), muted(), this);
    status_->setObjectName("missionStatus");
    bottom->addWidget(status_);
    column->addLayout(bottom);
  }

  void set(const MissionCardScreen& c) {
    if (shown_ && *shown_ == c) return;
    shown_ = c;
    id_ = c.id;
    setColors(c.ready ? gold(0.06) : black(0.18), c.ready ? gold(0.5) : border());
    symbol_->setSymbol(c.symbol, c.claimed ? muted() : gold());
    title_->setText(qstr(c.title));
    objective_->setText(qstr(c.objective));
    objective_->setToolTip(ui::plainToolTip(c.objectiveHelp));
    reward_->setText(qstr(c.rewardText));
    setTextColor(reward_, c.claimed ? muted() : gold());
    balance_->setVisible(c.balanceLine.has_value());
    if (c.balanceLine) balance_->setText(qstr(*c.balanceLine));
    bar_->set(c.barFraction, c.claimed ? muted() : gold());
    bar_->setAccessibleName(qstr(c.title));
    bar_->setAccessibleDescription(qstr(c.barAccessibilityValue));
    progress_->setText(qstr(c.progressText));
    const bool claim = c.control == MissionCardScreen::Control::claim;
    claim_->setVisible(claim);
    claim_->setAccessibleName(qstr(c.claimAccessibilityLabel));
    status_->setVisible(!claim);
    statusSymbol_->setVisible(!claim);
    status_->setText(qstr(c.controlText));
    if (!claim) statusSymbol_->setSymbol(c.controlSymbol, muted());
    setAccessibleName(qstr(c.title));
  }

 private:
  MissionsView& view_;
  std::string id_;
  std::optional<MissionCardScreen> shown_;
  SymbolView* symbol_;
  QLabel* title_;
  QLabel* objective_;
  QLabel* reward_;
  QLabel* balance_;
  MissionBar* bar_;
  QLabel* progress_;
  QPushButton* claim_;
  SymbolView* statusSymbol_;
  QLabel* status_;
};

MissionsView::MissionsView(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("MissionsView");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  QScrollArea* scroll = mainwindow::screenScrollArea(this);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  outer->addWidget(scroll);

  auto* page = new QWidget;
  page->setObjectName("missionsPage");
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(14, 14, 14, 14);
  v->setSpacing(10);

  auto* header = new QHBoxLayout;
  header->addWidget(textLabel("Mission Board", serifFont(21, QFont::Bold), Qt::white, page));
  header->addStretch(1);
  header->addWidget(new SymbolView("scroll.fill", gold(), {20, 20}, 18, page));
  v->addLayout(header);

  auto* tabRow = new QHBoxLayout;
  tabRow->setSpacing(6);
  for (const char* name : {"dailyTab", "weeklyTab"}) {
    auto* tab = new PeriodTab(name, page);
    const bool weekly = tabs_.size() == 1;
    connect(tab, &QAbstractButton::clicked, this, [this, weekly] { showWeekly(weekly); });
    tabRow->addWidget(tab, 1);
    tabs_.push_back(tab);
  }
  v->addLayout(tabRow);

  auto* summary = new QHBoxLayout;
  summary->setContentsMargins(12, 12, 12, 12);
  auto* summaryBox = new RoundedBox(gold(0.08), Qt::transparent, 8, 0, page);
  summaryBox->setObjectName("missionSummary");
  summaryBox->setLayout(summary);
  auto* left = new QVBoxLayout;
  left->setSpacing(3);
  summaryTitle_ = textLabel("", systemFont(13, QFont::Bold), Qt::white, summaryBox);
  summaryTitle_->setObjectName("summaryTitle");
  left->addWidget(summaryTitle_);
  summaryClaimed_ = textLabel("", systemFont(11, QFont::Normal), muted(), summaryBox);
  summaryClaimed_->setObjectName("summaryClaimed");
  left->addWidget(summaryClaimed_);
  summary->addLayout(left);
  summary->addStretch(1);
  auto* right = new QVBoxLayout;
  right->setSpacing(3);
  summaryGold_ = textLabel("", serifFont(15, QFont::Bold), gold(), summaryBox);
  summaryGold_->setObjectName("summaryGold");
  summaryGold_->setAlignment(Qt::AlignRight);
  right->addWidget(summaryGold_, 0, Qt::AlignRight);
  right->addWidget(textLabel(kMissionsReadyToClaim, systemFont(10, QFont::Normal), muted(), summaryBox), 0,
                   Qt::AlignRight);
  summary->addLayout(right);
  v->addWidget(summaryBox);

  cardList_ = new QVBoxLayout;
  cardList_->setSpacing(10);
  v->addLayout(cardList_);

  refreshTime_ = textLabel("", systemFont(10, QFont::Normal), muted(), page);
  refreshTime_->setObjectName("refreshTime");
  v->addWidget(refreshTime_);

  auto* helpLabel = new QWidget;
  auto* helpRow = new QHBoxLayout(helpLabel);
  helpRow->setContentsMargins(0, 0, 0, 0);
  helpRow->setSpacing(5);
  helpRow->addWidget(new SymbolView("info.circle", muted(), {12, 12}, 11, helpLabel));
  helpRow->addWidget(textLabel("How missions work", systemFont(11, QFont::Normal), muted(), helpLabel));
  auto* helpContent = new QWidget;
  auto* helpLayout = new QVBoxLayout(helpContent);
  helpLayout->setContentsMargins(0, 5, 0, 0);
  auto* helpText = textLabel(kMissionsHowItWorks, systemFont(10, QFont::Normal), muted(), helpContent);
  helpText->setObjectName("howMissionsWorkText");
  helpText->setWordWrap(true);
  helpLayout->addWidget(helpText);
  howItWorks_ = new ui::FullRowDisclosure(helpLabel, helpContent, false, page);
  howItWorks_->setObjectName("howMissionsWork");
  howItWorks_->setReduceMotion([&vm] { return vm.reduceMotion && vm.reduceMotion(); });
  // On the header itself: the scroll area's style sheet stops a parent's
  // palette from reaching it.
  QPalette tint = howItWorks_->header()->palette();
  tint.setColor(QPalette::Highlight, muted());
  howItWorks_->header()->setPalette(tint);
  howItWorks_->header()->setObjectName("howMissionsWorkToggle");
  howItWorks_->header()->setAccessibleName("How missions work");
  howItWorks_->header()->setCursor(Qt::PointingHandCursor);
  v->addWidget(howItWorks_);
  // The content spans the row, so the text wraps at the screen's width.
  if (auto* column = qobject_cast<QBoxLayout*>(howItWorks_->layout())) column->setAlignment(helpContent, {});
  v->addStretch(1);

  scroll->setWidget(page);
  page->setAutoFillBackground(false);

  feed_->set([this] { apply(); }, false);
}

MissionsView::~MissionsView() {
  nextRefresh_.cancel();
  feed_.reset();
}

void MissionsView::showWeekly(bool weekly) {
  if (weekly_ == weekly) return;
  weekly_ = weekly;
  feed_->refresh();
}

void MissionsView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (refreshing_) return;
  refreshing_ = true;
  vm_.refreshMissions();
  feed_->refresh();
  nextRefresh_ = vm_.scheduler().postAfter(kRefreshSeconds, [this] { refreshTick(); });
}

void MissionsView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  refreshing_ = false;
  nextRefresh_.cancel();
}

void MissionsView::refreshTick() {
  if (!refreshing_) return;
  vm_.refreshMissions();
  nextRefresh_ = vm_.scheduler().postAfter(kRefreshSeconds, [this] { refreshTick(); });
}

void MissionsView::apply() {
  // A hidden tab reads nothing, so typing with it hidden costs no redraws;
  // showing it reads everything again.
  if (screen_ && !isVisible()) return;
  MissionsScreen s = missionsScreen(vm_.missions.get(), weekly_, currentLocaleId(), LocalCalendar::system());
  if (screen_ && *screen_ == s) return;

  for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->set(s.tabs[i]);
  summaryTitle_->setText(qstr(s.summaryTitle));
  summaryClaimed_->setText(qstr(s.claimedText));
  summaryGold_->setText(qstr(s.readyGoldText));

  while (cards_.size() > s.cards.size()) {
    // The card may hold the button being clicked: it goes once the click is over.
    MissionCard* card = cards_.back();
    cards_.pop_back();
    card->hide();
    card->deleteLater();
  }
  while (cards_.size() < s.cards.size()) {
    auto* card = new MissionCard(*this, cardList_->parentWidget());
    cardList_->addWidget(card);
    cards_.push_back(card);
  }
  for (std::size_t i = 0; i < cards_.size(); ++i) cards_[i]->set(s.cards[i]);

  refreshTime_->setText(qstr(s.refreshText));
  screen_ = std::move(s);
}

}  // namespace tarnwick::progress
