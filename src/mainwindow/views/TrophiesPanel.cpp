#include "mainwindow/views/TrophiesPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "art/layers/ModelFeed.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/BossFightState.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "trophies/TrophyRoom.h"
#include "ui/main/FullRowDisclosure.h"

namespace tarnwick::mainwindow {

using layers::Palette;
using namespace battle;

namespace {


// A flat button whose whole face is a frame holding `layout`.
QPushButton* flatButton(QWidget* face, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet("QPushButton { border: none; background: transparent; padding: 0; }");
  auto* l = new QHBoxLayout(button);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(face);
  face->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A push button sizes itself by its own text, not by a layout inside it.
  button->setFixedHeight(std::max(face->sizeHint().height(), face->minimumHeight()));
  button->setMinimumWidth(face->minimumSizeHint().width());
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return button;
}

// A row's height before its contents are built: near what a one-line title
// and detail with the progress bar take, so the scroll range barely moves
// when the real row replaces it.
constexpr int kEstimatedRowHeight = 96;

// The row's frame, empty until its contents are built.
Frame* trophyRowShell(const trophies::TrophyRow& row, QWidget* parent) {
  auto* h = new QHBoxLayout;
  h->setContentsMargins(11, 11, 11, 11);
  h->setSpacing(10);
  auto* frame = new Frame(row.highlighted() ? gold(0.05) : black(0.22), row.next ? gold(0.5) : border(), 8, h, parent);
  frame->setObjectName("trophyRow");
  frame->setAccessibleName(qstr(row.achievement.title));
  frame->setAccessibleDescription(qstr(row.accessibilityValue));
  frame->setMinimumHeight(kEstimatedRowHeight);
  return frame;
}

// The icon tile and the text column, into the row's frame.
void buildTrophyRow(const trophies::TrophyRow& row, Frame* frame) {
  const bool lit = row.highlighted();
  // Built apart and shown in one step: children added one by one to a
  // visible frame would only show (and count in its height) on the next
  // turn of the event loop.
  auto* body = new QWidget;
  auto* h = new QHBoxLayout(body);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(10);

  auto* tileLayout = new QHBoxLayout;
  tileLayout->setContentsMargins(8, 8, 8, 8);
  auto* tile = new Frame(gold(lit ? 0.12 : 0.04), Qt::transparent, 8, tileLayout, body);
  tile->setFixedSize(36, 36);
  tileLayout->addWidget(iconView(row.achievement.icon, lit ? gold() : muted(), {20, 20}, 20, tile));
  h->addWidget(tile, 0, Qt::AlignTop);

  auto* text = new QVBoxLayout;
  text->setSpacing(6);
  if (row.next) text->addWidget(textLabel("NEXT MILESTONE", monoFont(8, QFont::Black, 1), gold(), body));
  auto* titleLine = new QHBoxLayout;
  auto* title = textLabel(row.achievement.title, serifFont(14, QFont::Bold), Qt::white, body);
  title->setWordWrap(true);
  titleLine->addWidget(title, 1, Qt::AlignTop);
  titleLine->addSpacing(4);
  if (row.unlocked) {
    auto* seal = new SymbolView("checkmark.seal.fill", gold(), {16, 16}, 13, body);
    seal->setObjectName("trophySeal");
    titleLine->addWidget(seal, 0, Qt::AlignTop);
  } else {
    auto* percent = textLabel(row.percentText, monoFont(11, QFont::Bold), row.next ? gold() : muted(), body);
    percent->setObjectName("trophyPercent");
    titleLine->addWidget(percent, 0, Qt::AlignTop);
  }
  text->addLayout(titleLine);
  auto* detail = textLabel(row.achievement.detail, systemFont(11, QFont::Normal), muted(), body);
  detail->setWordWrap(true);
  text->addWidget(detail);
  if (row.unlocked) {
    auto* unlocked = textLabel("Unlocked", systemFont(10, QFont::DemiBold), gold(), body);
    unlocked->setObjectName("trophyUnlocked");
    text->addWidget(unlocked);
  } else {
    text->addWidget(new ProgressCapsule(row.fraction, body));
    auto* counts = new QHBoxLayout;
    auto* progress = textLabel(row.progressText, monoFont(10, QFont::Normal), muted(), body);
    progress->setObjectName("trophyProgress");
    counts->addWidget(progress);
    counts->addStretch(1);
    auto* remaining = textLabel(row.remainingText, monoFont(10, QFont::Normal), muted(), body);
    remaining->setObjectName("trophyRemaining");
    counts->addWidget(remaining);
    text->addLayout(counts);
  }
  h->addLayout(text, 1);

  frame->setMinimumHeight(0);
  frame->layout()->addWidget(body);
  body->show();
}

}  // namespace

struct TrophiesPanel::LazyRow {
  Frame* frame;
  trophies::TrophyRow row;
  bool built = false;
};

TrophiesPanel::TrophiesPanel(GameViewModel& vm, BossFightState& state, QWidget* parent)
    : QWidget(parent), vm_(vm), state_(state), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("TrophiesPanel");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  scroll_ = screenScrollArea(this);
  scroll_->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
  outer->addWidget(scroll_);

  auto* content = new QWidget;
  content->setObjectName("trophyContent");
  auto* v = new QVBoxLayout(content);
  v->setContentsMargins(14, 14, 14, 14);
  v->setSpacing(12);
  roomHost_ = new QWidget(content);
  auto* hostLayout = new QVBoxLayout(roomHost_);
  hostLayout->setContentsMargins(0, 0, 0, 0);
  v->addWidget(roomHost_);

  // The disclosure lives outside what a model change rebuilds, so it keeps
  // its state and its motion. Its text is made on the first opening.
  auto* aboutLabel = new QWidget;
  auto* labelLayout = new QHBoxLayout(aboutLabel);
  labelLayout->setContentsMargins(0, 0, 0, 0);
  labelLayout->setSpacing(5);
  labelLayout->addWidget(new SymbolView("info.circle", muted(), {12, 12}, 11, aboutLabel));
  labelLayout->addWidget(textLabel("About trophies", systemFont(11, QFont::Normal), muted(), aboutLabel));
  auto* aboutContent = new QWidget;
  auto* aboutLayout = new QVBoxLayout(aboutContent);
  aboutLayout->setContentsMargins(0, 5, 0, 0);
  about_ = new ui::FullRowDisclosure(aboutLabel, aboutContent, false, content);
  about_->setObjectName("aboutDisclosure");
  about_->setReduceMotion([&vm] { return vm.reduceMotion && vm.reduceMotion(); });
  // On the header itself: the scroll area's style sheet stops a parent's
  // palette from reaching it.
  QPalette tint = about_->header()->palette();
  tint.setColor(QPalette::Highlight, muted());
  about_->header()->setPalette(tint);
  about_->header()->setObjectName("aboutTrophies");
  about_->header()->setAccessibleName("About trophies");
  about_->header()->setCursor(Qt::PointingHandCursor);
  connect(about_->header(), &QAbstractButton::clicked, this, [aboutContent, aboutLayout] {
    if (!aboutLayout->isEmpty()) return;
    auto* text = textLabel(trophies::kAboutTrophies, systemFont(10, QFont::Normal), muted(), aboutContent);
    text->setObjectName("aboutText");
    text->setWordWrap(true);
    aboutLayout->addWidget(text);
  });
  // The content spans the row, so the text wraps at the panel's width.
  v->addWidget(about_);
  if (auto* column = qobject_cast<QBoxLayout*>(about_->layout())) column->setAlignment(aboutContent, {});
  v->addStretch(1);
  scroll_->setWidget(content);

  QScrollBar* bar = scroll_->verticalScrollBar();
  connect(bar, &QScrollBar::valueChanged, this, [this] { buildVisibleRows(); });
  connect(bar, &QScrollBar::rangeChanged, this, [this] { buildVisibleRows(); });
  // A hidden panel reads nothing and so follows nothing: typing all day with
  // the window closed costs no rebuilds. Showing it reads everything afresh.
  feed_->set(
      [this] {
        stale_ = !isVisible();
        if (!stale_) rebuild();
      },
      false);
}

TrophiesPanel::~TrophiesPanel() { feed_.reset(); }

int TrophiesPanel::rowCount() const { return int(rows_.size()); }

int TrophiesPanel::builtRowCount() const {
  return int(std::count_if(rows_.begin(), rows_.end(), [](const LazyRow& r) { return r.built; }));
}

void TrophiesPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  buildVisibleRows();
}

void TrophiesPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) feed_->refresh();
  buildVisibleRows();
}

void TrophiesPanel::buildVisibleRows() {
  if (filling_ || rows_.empty() || !isVisible()) return;
  // While the panel is being shown its rows have no places yet: once the
  // show is over they have, and the visible ones are built then.
  if (!rows_.front().frame->isVisible()) {
    if (!retryPosted_) {
      retryPosted_ = true;
      QTimer::singleShot(0, this, [this] {
        retryPosted_ = false;
        buildVisibleRows();
      });
    }
    return;
  }
  filling_ = true;
  QWidget* content = scroll_->widget();
  QScrollBar* bar = scroll_->verticalScrollBar();
  // Each pass settles the layout, then builds the rows that now start above
  // the bottom of the view; a built row may be shorter than its estimate and
  // pull the next ones in, so passes repeat until none is left.
  for (bool grew = true; grew;) {
    grew = false;
    // A row's new height would reach the scroll area only through posted
    // layout requests, too late for this pass: the layouts are worked out
    // now, the content resized to them, and the rows placed.
    QWidget* list = rows_.front().frame->parentWidget();
    for (QWidget* w : {list, roomHost_, content}) w->layout()->invalidate();
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(scroll_, &request);
    for (QWidget* w : {content, roomHost_, list}) w->layout()->activate();
    const int bottom = bar->value() + scroll_->viewport()->height();
    for (LazyRow& lazy : rows_) {
      if (lazy.built) continue;
      if (lazy.frame->mapTo(content, QPoint(0, 0)).y() >= bottom) break;
      buildTrophyRow(lazy.row, lazy.frame);
      lazy.built = true;
      grew = true;
    }
  }
  filling_ = false;
}

void TrophiesPanel::rebuild() {
  const AchievementFilter filter = state_.achievementFilter.get();
  const bool showingUnlocked = state_.showingUnlockedAchievements.get();
  trophies::TrophyRoom room = trophies::trophyRoom(trophies::trophyInputs(vm_), filter, showingUnlocked);

  const int scrolled = scroll_->verticalScrollBar()->value();
  auto* part = new QWidget;
  auto* v = new QVBoxLayout(part);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(12);

  // 1. Header.
  auto* header = new QHBoxLayout;
  auto* title = textLabel("Trophy Room", serifFont(21, QFont::Bold), Qt::white, part);
  title->setAccessibleName("Trophy Room");
  header->addWidget(title);
  header->addStretch(1);
  header->addWidget(new SymbolView("trophy.fill", gold(), {14, 14}, 12, part));
  auto* count = textLabel(room.headerText, monoFont(12, QFont::Bold), gold(), part);
  count->setObjectName("trophyCount");
  count->setAccessibleName(qstr(room.headerAccessibility));
  header->addWidget(count);
  v->addLayout(header);

  // 2. Collection bar.
  auto* collection = new ProgressCapsule(trophies::progressFraction(room.unlockedCount, room.total), part);
  collection->setObjectName("trophyCollection");
  collection->setAccessibleName("Trophy collection");
  collection->setAccessibleDescription(QString("%1 of %2").arg(room.unlockedCount).arg(room.total));
  v->addWidget(collection);

  // 3. View switch.
  auto* views = new QHBoxLayout;
  views->setSpacing(6);
  for (bool value : {false, true}) {
    const bool selected = value == showingUnlocked;
    const int n = value ? room.unlockedInCategory : room.inProgressCount;
    const char* name = value ? "Unlocked" : "In progress";
    auto* l = new QHBoxLayout;
    l->setContentsMargins(0, 8, 0, 8);
    l->setSpacing(5);
    auto* face = new Frame(selected ? gold(0.12) : black(0.18), selected ? gold(0.5) : border(), 7, l);
    l->addStretch(1);
    l->addWidget(textLabel(name, systemFont(12, QFont::DemiBold), selected ? gold() : muted(), face));
    auto* badgeLayout = new QHBoxLayout;
    badgeLayout->setContentsMargins(5, 1, 5, 1);
    auto* badge = new Frame(gold(selected ? 0.18 : 0.06), Qt::transparent, 7, badgeLayout, face);
    badgeLayout->addWidget(textLabel(std::to_string(n), systemFont(10, QFont::Bold), selected ? gold() : muted(), badge));
    l->addWidget(badge);
    l->addStretch(1);
    auto* button = flatButton(face, part);
    button->setObjectName(value ? "showUnlocked" : "showInProgress");
    button->setAccessibleName(QString("%1, %2 trophies").arg(name).arg(n));
    button->setCheckable(true);
    button->setChecked(selected);
    connect(button, &QPushButton::clicked, this, [this, value] { state_.showingUnlockedAchievements.set(value); });
    views->addWidget(button, 1);
  }
  v->addLayout(views);

  // 4. Category chips.
  auto* chipsLayout = new QHBoxLayout;
  chipsLayout->setContentsMargins(3, 3, 3, 3);
  chipsLayout->setSpacing(3);
  auto* chips = new Frame(black(0.25), border(), 8, chipsLayout, part);
  chips->setAccessibleName("Trophy category");
  for (AchievementFilter f : trophies::kAllFilters) {
    const bool selected = f == filter;
    const QColor tint = selected ? gold() : muted();
    auto* l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    auto* face = new Frame(selected ? gold(0.15) : Qt::transparent, selected ? gold(0.35) : Qt::transparent, 5, l);
    face->setFixedHeight(28);
    l->addStretch(1);
    const std::string symbol(trophies::filterSymbol(f));
    l->addWidget(iconView(symbol, tint, {12, 12}, 11, face));
    l->addWidget(textLabel(trophies::filterLabel(f), systemFont(11, QFont::DemiBold), tint, face));
    l->addStretch(1);
    auto* chip = flatButton(face, chips);
    chip->setObjectName(QString("chip-%1").arg(qstr(trophies::filterLabel(f))));
    chip->setAccessibleName(qstr(trophies::filterLabel(f)) + " trophies");
    chip->setCheckable(true);
    chip->setChecked(selected);
    connect(chip, &QPushButton::clicked, this, [this, f] { state_.achievementFilter.set(f); });
    chipsLayout->addWidget(chip, 1);
  }
  v->addWidget(chips);

  // 5. Subheading.
  auto* sub = new QHBoxLayout;
  sub->addWidget(textLabel(room.subheading, systemFont(10, QFont::Normal), muted(), part));
  sub->addStretch(1);
  if (!room.hiddenText.empty()) {
    auto* hidden = textLabel(room.hiddenText, systemFont(10, QFont::Normal), muted(), part);
    hidden->setObjectName("hiddenCount");
    sub->addWidget(hidden);
  }
  v->addLayout(sub);

  // 6. Rows, built as they come into view, or the empty state.
  rows_.clear();
  if (!room.rows.empty()) {
    auto* list = new QVBoxLayout;
    list->setSpacing(9);
    for (trophies::TrophyRow& row : room.rows) {
      Frame* frame = trophyRowShell(row, part);
      list->addWidget(frame);
      rows_.push_back(LazyRow{frame, std::move(row)});
    }
    v->addLayout(list);
  } else {
    auto* e = new QVBoxLayout;
    e->setContentsMargins(12, 30, 12, 30);
    e->setSpacing(9);
    auto* icon = new SymbolView(room.emptySymbol, gold(), {32, 32}, 28, part);
    icon->setObjectName("emptySymbol");
    e->addWidget(icon, 0, Qt::AlignHCenter);
    auto* emptyTitle = textLabel(room.emptyTitle, serifFont(15, QFont::Bold), Qt::white, part);
    emptyTitle->setObjectName("emptyTitle");
    e->addWidget(emptyTitle, 0, Qt::AlignHCenter);
    auto* message = textLabel(room.emptyMessage, systemFont(11, QFont::Normal), muted(), part);
    message->setObjectName("emptyMessage");
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignHCenter);
    e->addWidget(message);
    v->addLayout(e);
  }

  replaceContent(roomHost_, part);
  // Shown now, not on the next turn, so the rows have their places when the
  // visible ones are built.
  if (roomHost_->isVisible()) part->show();
  buildVisibleRows();
  scroll_->verticalScrollBar()->setValue(scrolled);
  buildVisibleRows();
}

}  // namespace tarnwick::mainwindow
