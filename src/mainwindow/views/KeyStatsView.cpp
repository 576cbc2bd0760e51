#include "mainwindow/views/KeyStatsView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "battle/views/BattleFonts.h"
#include "input/KeyStatsRows.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "support/Text.h"

namespace tarnwick::mainwindow {

using layers::Palette;
using namespace battle;

namespace {

QColor accent(double a = 1) { return shade(Palette::gold(), a); }
QColor muted() { return qColor(Palette::mutedGrey()); }
QColor border() { return qColor(Palette::borderGrey()); }
QColor black(double a) { return QColor(0, 0, 0, int(a * 255)); }
QColor chipText() { return QColor::fromRgbF(0.87f, 0.87f, 0.87f); }

// The 70 × 26 chip holding a key's name, or a button's name with the mouse.
QWidget* keyChip(const std::string& text, bool mouse, const std::string& help, QWidget* parent) {
  auto* l = new QHBoxLayout;
  l->setContentsMargins(4, 0, 4, 0);
  l->setSpacing(3);
  auto* chip = new Frame(QColor::fromRgbF(1, 1, 1, 0.1f), border(), 5, l, parent);
  chip->setFixedSize(70, 26);
  l->addStretch(1);
  if (mouse) l->addWidget(new SymbolView("computermouse.fill", chipText(), {10, 10}, 9, chip));
  auto* label = textLabel(text, monoFont(mouse ? 9 : 10, QFont::Bold), chipText(), chip);
  label->setObjectName("chipText");
  l->addWidget(label);
  l->addStretch(1);
  if (!help.empty()) chip->setToolTip(qstr(help));
  return chip;
}

// Stand-in for the lifetime book card: the count and the open/close button.
QWidget* shelfCardStandIn(std::int64_t presses, bool open, QWidget* parent, std::function<void()> toggle) {
  auto* l = new QHBoxLayout;
  l->setContentsMargins(10, 8, 10, 8);
  auto* card = new Frame(black(0.25), border(), 7, l, parent);
  card->setObjectName("ScribesShelfCard");
  l->addWidget(new SymbolView("book.closed.fill", accent(), {16, 16}, 14, card));
  auto* count = textLabel(formatGroupedInteger(presses, currentLocaleId()) + " lifetime writing presses",
                          systemFont(11, QFont::Medium), Qt::white, card);
  count->setObjectName("lifetimeWriting");
  l->addWidget(count, 1);
  auto* button = new QPushButton(open ? "Close" : "Open", card);
  button->setObjectName("toggleShelf");
  QObject::connect(button, &QPushButton::clicked, card, [toggle] { toggle(); });
  l->addWidget(button);
  return card;
}

}  // namespace

KeyStatsView::KeyStatsView(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("KeyStatsView");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  feed_->set([this] { rebuild(); }, false);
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

void KeyStatsView::rebuild() {
  const KeyStatistics& stats = vm_.keyStatistics;
  const KeyStatsScreen s = keyStatsScreen(stats, vm_.scheduler().now(), currentLocaleId());
  const std::int64_t lifetime = vm_.lifetimeWritingPresses.get();
  auto toggle = [this] {
    showingShelf_ = !showingShelf_;
    feed_->refresh();
  };

  auto* content = new QWidget(this);
  auto* v = new QVBoxLayout(content);
  v->setContentsMargins(14, 14, 14, 14);
  v->setSpacing(10);

  auto* header = new QHBoxLayout;
  header->setSpacing(8);
  header->addWidget(new SymbolView("keyboard", accent(), {20, 20}, 16, content));
  header->addWidget(textLabel("INPUT STATS", serifFont(16, QFont::Black), accent(), content));
  header->addStretch(1);
  header->addWidget(textLabel("LAST", monoFont(8, QFont::Bold), muted(), content));
  auto* last = keyChip(s.lastKeyText, false, "", content);
  last->setObjectName("lastKey");
  header->addWidget(last);
  v->addLayout(header);

  if (showingShelf_) v->addWidget(shelfCardStandIn(lifetime, true, content, toggle));

  auto* scroll = new QScrollArea(content);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
  auto* inner = new QWidget;
  auto* list = new QVBoxLayout(inner);
  list->setContentsMargins(0, 0, 0, 0);
  list->setSpacing(10);
  if (showingShelf_) {
    // Stand-in for the list of books.
    auto* books = textLabel("ScribesBookList · " + formatGroupedInteger(lifetime, currentLocaleId()) + " presses",
                            systemFont(11, QFont::Normal), muted(), inner);
    books->setObjectName("ScribesBookList");
    list->addWidget(books);
  } else {
    auto* counters = new QHBoxLayout;
    counters->setSpacing(8);
    for (const KeyStatsCounter& c : s.counters) {
      auto* l = new QVBoxLayout;
      l->setContentsMargins(10, 10, 10, 10);
      l->setSpacing(5);
      auto* tile = new Frame(black(0.25), border(), 7, l, inner);
      tile->setFixedHeight(60);
      auto* value = textLabel(c.text, monoFont(21, QFont::Bold), Qt::white, tile);
      value->setObjectName(qstr(c.title));
      l->addWidget(value);
      l->addWidget(textLabel(c.title, monoFont(7, QFont::Bold, 0.4), muted(), tile));
      counters->addWidget(tile, 1);
    }
    list->addLayout(counters);
    list->addWidget(shelfCardStandIn(lifetime, false, inner, toggle));

    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(0, 4, 0, 0);
    heading->addWidget(textLabel("MOST USED INPUTS", monoFont(8, QFont::Bold, 0.7), muted(), inner));
    heading->addStretch(1);
    heading->addWidget(textLabel("COUNT · SHARE", monoFont(8, QFont::Bold, 0.7), muted(), inner));
    list->addLayout(heading);

    if (s.rows.empty()) {
      auto* e = new QVBoxLayout;
      e->setSpacing(10);
      e->addWidget(new SymbolView("keyboard", muted(), {34, 34}, 30, inner), 0, Qt::AlignHCenter);
      auto* msg = textLabel(kKeyStatsEmpty, serifFont(12, QFont::Medium), muted(), inner);
      msg->setObjectName("emptyRanking");
      e->addWidget(msg, 0, Qt::AlignHCenter);
      e->setContentsMargins(0, 20, 0, 20);
      list->addLayout(e);
    } else {
      auto* rows = new QVBoxLayout;
      rows->setSpacing(4);
      for (const KeyStatsRow& r : s.rows) {
        const bool first = r.rank == 1;
        auto* l = new QHBoxLayout;
        l->setContentsMargins(6, 0, 6, 0);
        l->setSpacing(8);
        auto* row = new Frame(black(first ? 0.35 : 0.15), Qt::transparent, 6, l, inner);
        row->setObjectName("rankRow");
        row->setFixedHeight(36);
        row->setAccessibleName(qstr(r.accessibilityLabel));
        auto* rank = textLabel(std::to_string(r.rank), monoFont(10, QFont::Bold), first ? accent() : muted(), row);
        rank->setFixedWidth(18);
        l->addWidget(rank);
        l->addWidget(keyChip(r.chipText, r.isMouse, r.mouseHelp, row));
        auto* bar = new ProgressCapsule(r.barFraction, row, 5, accent(first ? 0.9 : 0.4), Qt::transparent);
        bar->setObjectName("rankBar");
        l->addWidget(bar, 1);
        auto* count = textLabel(r.countText, monoFont(11, QFont::Bold), Qt::white, row);
        count->setMinimumWidth(38);
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->addWidget(count);
        auto* share = textLabel(r.shareText, monoFont(8, QFont::Normal), muted(), row);
        share->setObjectName("share");
        share->setFixedWidth(29);
        share->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->addWidget(share);
        rows->addWidget(row);
      }
      list->addLayout(rows);
    }
  }
  list->addStretch(1);
  scroll->setWidget(inner);
  v->addWidget(scroll, 1);

  auto* footer = new QHBoxLayout;
  footer->addWidget(textLabel(showingShelf_ ? "LIFETIME WRITING · APPROXIMATE LENGTHS" : "THIS SESSION · PHYSICAL INPUTS",
                              monoFont(7, QFont::Medium), muted(), content));
  footer->addStretch(1);
  footer->addSpacing(4);
  if (!showingShelf_) {
    auto* reset = new QPushButton("Reset session", content);
    reset->setObjectName("resetSession");
    reset->setFont(monoFont(10, QFont::DemiBold));
    reset->setToolTip(qstr(kResetSessionHelp));
    reset->setEnabled(s.resetEnabled);
    reset->setStyleSheet(QString("QPushButton { color: %1; background: transparent; border: 1px solid %2; "
                                 "border-radius: 5px; padding: 4px 8px; }")
                             .arg((s.resetEnabled ? accent() : muted()).name(), border().name()));
    // At once, with no confirmation and nothing reported.
    connect(reset, &QPushButton::clicked, this, [this] { vm_.keyStatistics.resetSession(); });
    footer->addWidget(reset);
  }
  v->addLayout(footer);

  replaceContent(this, content);
}

}  // namespace tarnwick::mainwindow
