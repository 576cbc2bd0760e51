#include "mainwindow/views/KeyStatsView.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "art/layers/ModelFeed.h"
#include "art/render/AccessibleElement.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/views/NumericTextLabel.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "progress/views/ScribesShelf.h"
#include "support/Text.h"

namespace tarnwick::mainwindow {

using namespace battle;

namespace {

constexpr int kRowHeight = 36;
constexpr int kRowGap = 4;

QColor chipText() { return QColor::fromRgbF(0.87f, 0.87f, 0.87f); }
QColor chipFill() { return QColor::fromRgbF(1, 1, 1, 0.1f); }

// The screen's plain buttons: the text in `color` inside a thin rounded
// outline in the border colour.
QString outlinedButtonStyle(const QColor& color) {
  return QString("QPushButton { color: %1; background: transparent; border: 1px solid %2; "
                 "border-radius: 5px; padding: 4px 8px; }")
      .arg(color.name(), border().name());
}

// Shows `page` in the scrolling area on the screen's own background.
void setPage(QScrollArea* scroll, QWidget* page) {
  // The old page may hold the button being clicked: it goes once the click is over.
  if (QWidget* old = scroll->takeWidget()) old->deleteLater();
  scroll->setWidget(page);
  page->setAutoFillBackground(false);  // the scroll area fills its page otherwise
}

// The 70 × 26 chip of a key's name. The mouse chip holds the button's name
// with the mouse symbol and says which button it is.
QWidget* keyChip(const std::string& text, bool mouse, const std::string& help, QWidget* parent,
                 FittedLabel** label = nullptr) {
  auto* l = new QHBoxLayout;
  l->setContentsMargins(4, 0, 4, 0);
  l->setSpacing(3);
  auto* chip = new Frame(chipFill(), border(), 5, l, parent);
  chip->setFixedSize(70, 26);
  if (mouse) {
    l->addStretch(1);
    l->addWidget(new SymbolView("computermouse.fill", chipText(), {10, 12}, 10, chip));
    auto* name = textLabel(text, monoFont(9, QFont::Bold), chipText(), chip);
    name->setObjectName("chipText");
    l->addWidget(name);
    l->addStretch(1);
  } else {
    auto* name = new FittedLabel(text, monoFont(10, QFont::Bold), chipText(), 0.6, chip);
    name->setObjectName("chipText");
    name->setAlignment(Qt::AlignCenter);
    l->addWidget(name);
    if (label) *label = name;
  }
  if (!help.empty()) chip->setToolTip(qstr(help));
  return chip;
}

// One ranking row. It speaks as one element ("Rank 1, Return key, 42
// presses"); the chip, bar and texts inside are not elements of their own.
class KeyRankRow final : public QWidget, public render::AccessibleElement {
 public:
  KeyRankRow(const KeyStatsRow& r, QWidget* parent)
      : QWidget(parent), label_(r.accessibilityLabel), fill_(black(r.rank == 1 ? 0.35 : 0.15)) {
    render::installAccessibleElements();
    setObjectName("rankRow");
    setAccessibleName(qstr(label_));
    const bool first = r.rank == 1;
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(6, 0, 6, 0);
    l->setSpacing(8);
    auto* rank = textLabel(std::to_string(r.rank), monoFont(10, QFont::Bold), first ? gold() : muted(), this);
    rank->setFixedWidth(18);
    l->addWidget(rank);
    l->addWidget(keyChip(r.chipText, r.isMouse, r.mouseHelp, this));
    auto* bar = new ProgressCapsule(r.barFraction, this, 5, gold(first ? 0.9 : 0.4), Qt::transparent);
    bar->setObjectName("rankBar");
    l->addWidget(bar, 1);
    auto* count = textLabel(r.countText, monoFont(11, QFont::Bold), Qt::white, this);
    count->setMinimumWidth(38);
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->addWidget(count);
    auto* share = textLabel(r.shareText, monoFont(8, QFont::Normal), muted(), this);
    share->setObjectName("share");
    share->setFixedWidth(29);
    share->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->addWidget(share);
  }

  Role accessibleRole() const override { return Role::staticText; }
  std::optional<std::string> accessibleLabel() const override { return label_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill_);
    p.drawRoundedRect(rect(), 6, 6);
  }

 private:
  std::string label_;
  QColor fill_;
};

}  // namespace

// The ranking as one tall list whose rows are made only once they come near
// the part of the scrolling area in view; a row whose reading changes is
// made again, the others stay.
class KeyRankingList final : public QWidget {
 public:
  KeyRankingList(QScrollArea* scroll, QWidget* parent) : QWidget(parent), scroll_(scroll) {
    setObjectName("ranking");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { buildNearView(); });
    scroll->viewport()->installEventFilter(this);
  }

  void setRows(const std::vector<KeyStatsRow>& rows) {
    for (std::size_t i = rows.size(); i < built_.size(); ++i) drop(i);
    built_.resize(rows.size(), nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (i >= rows_.size() || !(rows_[i] == rows[i])) drop(i);
    rows_ = rows;
    const int n = int(rows_.size());
    setFixedHeight(n == 0 ? 0 : n * kRowHeight + (n - 1) * kRowGap);
    buildNearView();
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    for (QWidget* row : built_)
      if (row) row->resize(width(), kRowHeight);
    buildNearView();
  }
  void showEvent(QShowEvent*) override { buildNearView(); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) buildNearView();
    return false;
  }

 private:
  void drop(std::size_t i) {
    if (!built_[i]) return;
    built_[i]->hide();
    built_[i]->deleteLater();
    built_[i] = nullptr;
  }
  void buildNearView() {
    if (!isVisible() || rows_.empty()) return;
    // The part of the list in view, and a screenful either side of it.
    QWidget* viewport = scroll_->viewport();
    const QRect shown(mapFrom(viewport, QPoint(0, 0)), viewport->size());
    const int top = shown.top() - shown.height(), bottom = shown.bottom() + shown.height();
    const int pitch = kRowHeight + kRowGap;
    const int first = std::max(0, top / pitch);
    const int last = std::min(int(rows_.size()) - 1, bottom / pitch);
    for (int i = first; i <= last; ++i) {
      if (built_[i]) continue;
      QWidget* row = new KeyRankRow(rows_[i], this);
      row->setGeometry(0, i * pitch, width(), kRowHeight);
      row->show();
      built_[i] = row;
    }
  }

  QScrollArea* scroll_;
  std::vector<KeyStatsRow> rows_;
  std::vector<QWidget*> built_;
};

KeyStatsView::KeyStatsView(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("KeyStatsView");
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(14, 14, 14, 14);
  v->setSpacing(10);

  auto* header = new QHBoxLayout;
  header->setSpacing(8);
  header->addWidget(new SymbolView("keyboard", gold(), {20, 20}, 16, this));
  header->addWidget(textLabel("INPUT STATS", serifFont(16, QFont::Black), gold(), this));
  header->addStretch(1);
  header->addWidget(textLabel("LAST", monoFont(8, QFont::Bold), muted(), this));
  QWidget* last = keyChip("—", false, "", this, &lastKey_);
  last->setObjectName("lastKey");
  header->addWidget(last);
  auto* headerBox = new QWidget(this);
  headerBox->setLayout(header);
  header->setContentsMargins(0, 0, 0, 0);
  headerBox->setFixedHeight(28);
  v->addWidget(headerBox);

  pinned_ = new QVBoxLayout;
  pinned_->setContentsMargins(0, 0, 0, 0);
  v->addLayout(pinned_);

  scroll_ = screenScrollArea(this);
  v->addWidget(scroll_, 1);

  auto* footer = new QHBoxLayout;
  footer->setContentsMargins(0, 0, 0, 0);
  caption_ = textLabel("", monoFont(7, QFont::Medium), muted(), this);
  caption_->setObjectName("caption");
  footer->addWidget(caption_);
  footer->addStretch(1);
  footer->addSpacing(4);
  reset_ = new QPushButton("Reset session", this);
  reset_->setObjectName("resetSession");
  reset_->setFont(monoFont(10, QFont::DemiBold));
  reset_->setToolTip(qstr(kResetSessionHelp));
  // At once, with no confirmation and nothing reported.
  connect(reset_, &QPushButton::clicked, this, [this] { vm_.keyStatistics.resetSession(); });
  footer->addWidget(reset_);
  auto* footerBox = new QWidget(this);
  footerBox->setLayout(footer);
  footerBox->setFixedHeight(22);
  v->addWidget(footerBox);

  feed_->set([this] { apply(); }, false);
}

KeyStatsView::~KeyStatsView() {
  nextTick_.cancel();
  feed_.reset();
}

void KeyStatsView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (ticking_) return;
  ticking_ = true;
  feed_->refresh();
  nextTick_ = vm_.scheduler().postAfter(1, [this] { tick(); });
}

void KeyStatsView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  ticking_ = false;
  nextTick_.cancel();
}

void KeyStatsView::tick() {
  if (!ticking_) return;
  feed_->refresh();
  nextTick_ = vm_.scheduler().postAfter(1, [this] { tick(); });
}

void KeyStatsView::toggleShelf() {
  showingShelf_ = !showingShelf_;
  feed_->refresh();
}

void KeyStatsView::apply() {
  // A hidden tab reads nothing, so nothing it shows wakes it; showing it
  // reads everything again.
  if (page_ && !isVisible()) return;
  const KeyStatsScreen s = keyStatsScreen(vm_.keyStatistics, vm_.scheduler().now(), currentLocaleId());
  const std::int64_t lifetime = vm_.lifetimeWritingPresses.get();

  lastKey_->setFittedText(qstr(s.lastKeyText));

  if (showingShelf_ && !pinnedCard_) {
    pinnedCard_ = new progress::ScribesShelfCard([this] { toggleShelf(); }, this);
    pinned_->addWidget(pinnedCard_);
  } else if (!showingShelf_ && pinnedCard_) {
    // The card may hold the button being clicked: it goes once the click is over.
    pinnedCard_->hide();
    pinnedCard_->deleteLater();
    pinnedCard_ = nullptr;
  }
  if (pinnedCard_) pinnedCard_->set(lifetime, true);

  if (showingShelf_)
    showBooks(lifetime);
  else
    showStatistics(s, lifetime);

  caption_->setText(showingShelf_ ? "LIFETIME WRITING · APPROXIMATE LENGTHS" : "THIS SESSION · PHYSICAL INPUTS");
  reset_->setVisible(!showingShelf_);
  reset_->setEnabled(s.resetEnabled);
  const QString resetStyle = outlinedButtonStyle(s.resetEnabled ? gold() : muted());
  if (reset_->styleSheet() != resetStyle) reset_->setStyleSheet(resetStyle);
}

void KeyStatsView::showStatistics(const KeyStatsScreen& s, std::int64_t lifetime) {
  if (!page_ || pageShowsBooks_) {
    auto* page = new QWidget;
    auto* list = new QVBoxLayout(page);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(10);

    auto* counters = new QHBoxLayout;
    counters->setSpacing(8);
    counters_.clear();
    for (const KeyStatsCounter& c : s.counters) {
      auto* l = new QVBoxLayout;
      l->setContentsMargins(10, 10, 10, 10);
      l->setSpacing(5);
      auto* tile = new Frame(black(0.25), border(), 7, l, page);
      tile->setFixedHeight(60);
      auto* value = new NumericTextLabel(monoFont(21, QFont::Bold), Qt::white, 0.55,
                                         NumericTextLabel::Direction::byValue,
                                         [this] { return vm_.reduceMotion && vm_.reduceMotion(); }, tile);
      value->setNumber(c.value, qstr(c.text));
      value->setObjectName(qstr(c.title));
      l->addWidget(value);
      l->addWidget(textLabel(c.title, monoFont(7, QFont::Bold, 0.4), muted(), tile));
      counters->addWidget(tile, 1);
      counters_.push_back(value);
    }
    list->addLayout(counters);
    card_ = new progress::ScribesShelfCard([this] { toggleShelf(); }, page);
    list->addWidget(card_);

    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(0, 4, 0, 0);
    heading->addWidget(textLabel("MOST USED INPUTS", monoFont(8, QFont::Bold, 0.7), muted(), page));
    heading->addStretch(1);
    heading->addWidget(textLabel("COUNT · SHARE", monoFont(8, QFont::Bold, 0.7), muted(), page));
    list->addLayout(heading);

    auto* e = new QVBoxLayout;
    e->setSpacing(10);
    e->setContentsMargins(0, 20, 0, 20);
    empty_ = new Frame(Qt::transparent, Qt::transparent, 0, e, page);
    empty_->setMinimumHeight(100);
    e->addWidget(new SymbolView("keyboard", muted(), {34, 34}, 30, empty_), 0, Qt::AlignHCenter);
    auto* msg = textLabel(kKeyStatsEmpty, serifFont(12, QFont::Medium), muted(), empty_);
    msg->setObjectName("emptyRanking");
    e->addWidget(msg, 0, Qt::AlignHCenter);
    list->addWidget(empty_);

    ranking_ = new KeyRankingList(scroll_, page);
    list->addWidget(ranking_);
    list->addStretch(1);

    books_ = nullptr;
    pageShowsBooks_ = false;
    setPage(scroll_, page);
    page_ = page;
  }
  for (std::size_t i = 0; i < counters_.size() && i < s.counters.size(); ++i)
    counters_[i]->setNumber(s.counters[i].value, qstr(s.counters[i].text));
  card_->set(lifetime, false);
  empty_->setVisible(s.rows.empty());
  ranking_->setVisible(!s.rows.empty());
  ranking_->setRows(s.rows);
}

void KeyStatsView::showBooks(std::int64_t lifetime) {
  if (!page_ || !pageShowsBooks_) {
    auto* page = new QWidget;
    auto* list = new QVBoxLayout(page);
    list->setContentsMargins(0, 0, 0, 0);
    books_ = new progress::ScribesBookList(page);
    list->addWidget(books_);
    list->addStretch(1);
    counters_.clear();
    card_ = nullptr;
    empty_ = nullptr;
    ranking_ = nullptr;
    pageShowsBooks_ = true;
    setPage(scroll_, page);
    page_ = page;
  }
  books_->set(lifetime);
}

}  // namespace tarnwick::mainwindow
