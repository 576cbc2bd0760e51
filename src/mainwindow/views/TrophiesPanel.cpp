#include "mainwindow/views/TrophiesPanel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "art/layers/ModelFeed.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/BossFightState.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "trophies/TrophyRoom.h"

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

QWidget* trophyRow(const trophies::TrophyRow& row, QWidget* parent) {
  const bool lit = row.highlighted();
  auto* h = new QHBoxLayout;
  h->setContentsMargins(11, 11, 11, 11);
  h->setSpacing(10);
  auto* frame = new Frame(lit ? gold(0.05) : black(0.22), row.next ? gold(0.5) : border(), 8, h, parent);
  frame->setObjectName("trophyRow");
  frame->setAccessibleName(qstr(row.achievement.title));
  frame->setAccessibleDescription(qstr(row.accessibilityValue));

  auto* tileLayout = new QHBoxLayout;
  tileLayout->setContentsMargins(8, 8, 8, 8);
  auto* tile = new Frame(gold(lit ? 0.12 : 0.04), Qt::transparent, 8, tileLayout, frame);
  tile->setFixedSize(36, 36);
  tileLayout->addWidget(iconView(row.achievement.icon, lit ? gold() : muted(), {20, 20}, 20, tile));
  h->addWidget(tile, 0, Qt::AlignTop);

  auto* text = new QVBoxLayout;
  text->setSpacing(6);
  if (row.next) text->addWidget(textLabel("NEXT MILESTONE", monoFont(8, QFont::Black, 1), gold(), frame));
  auto* titleLine = new QHBoxLayout;
  auto* title = textLabel(row.achievement.title, serifFont(14, QFont::Bold), Qt::white, frame);
  title->setWordWrap(true);
  titleLine->addWidget(title, 1, Qt::AlignTop);
  titleLine->addSpacing(4);
  if (row.unlocked)
    titleLine->addWidget(new SymbolView("checkmark.seal.fill", gold(), {16, 16}, 13, frame), 0, Qt::AlignTop);
  else
    titleLine->addWidget(textLabel(row.percentText, monoFont(11, QFont::Bold), row.next ? gold() : muted(), frame), 0,
                         Qt::AlignTop);
  text->addLayout(titleLine);
  auto* detail = textLabel(row.achievement.detail, systemFont(11, QFont::Normal), muted(), frame);
  detail->setWordWrap(true);
  text->addWidget(detail);
  if (row.unlocked) {
    text->addWidget(textLabel("Unlocked", systemFont(10, QFont::DemiBold), gold(), frame));
  } else {
    text->addWidget(new ProgressCapsule(row.fraction, frame));
    auto* counts = new QHBoxLayout;
    counts->addWidget(textLabel(row.progressText, monoFont(10, QFont::Normal), muted(), frame));
    counts->addStretch(1);
    counts->addWidget(textLabel(row.remainingText, monoFont(10, QFont::Normal), muted(), frame));
    text->addLayout(counts);
  }
  h->addLayout(text, 1);
  return frame;
}

}  // namespace

TrophiesPanel::TrophiesPanel(GameViewModel& vm, BossFightState& state, QWidget* parent)
    : QWidget(parent), vm_(vm), state_(state), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("TrophiesPanel");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(this);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
  outer->addWidget(scroll_);
  feed_->set([this] { rebuild(); }, false);
}

TrophiesPanel::~TrophiesPanel() { feed_.reset(); }

void TrophiesPanel::rebuild() {
  const AchievementFilter filter = state_.achievementFilter.get();
  const bool showingUnlocked = state_.showingUnlockedAchievements.get();
  const trophies::TrophyRoom room = trophies::trophyRoom(trophies::trophyInputs(vm_), filter, showingUnlocked);

  const int scrolled = scroll_->verticalScrollBar()->value();
  auto* content = new QWidget;
  content->setObjectName("trophyContent");
  auto* v = new QVBoxLayout(content);
  v->setContentsMargins(14, 14, 14, 14);
  v->setSpacing(12);

  // 1. Header.
  auto* header = new QHBoxLayout;
  auto* title = textLabel("Trophy Room", serifFont(21, QFont::Bold), Qt::white, content);
  title->setAccessibleName("Trophy Room");
  header->addWidget(title);
  header->addStretch(1);
  header->addWidget(new SymbolView("trophy.fill", gold(), {14, 14}, 12, content));
  auto* count = textLabel(room.headerText, monoFont(12, QFont::Bold), gold(), content);
  count->setObjectName("trophyCount");
  count->setAccessibleName(qstr(room.headerAccessibility));
  header->addWidget(count);
  v->addLayout(header);

  // 2. Collection bar.
  auto* collection = new ProgressCapsule(trophies::progressFraction(room.unlockedCount, room.total), content);
  collection->setAccessibleName("Trophy collection");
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
    auto* button = flatButton(face, content);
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
  auto* chips = new Frame(black(0.25), border(), 8, chipsLayout, content);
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
  sub->addWidget(textLabel(room.subheading, systemFont(10, QFont::Normal), muted(), content));
  sub->addStretch(1);
  if (!room.hiddenText.empty()) {
    auto* hidden = textLabel(room.hiddenText, systemFont(10, QFont::Normal), muted(), content);
    hidden->setObjectName("hiddenCount");
    sub->addWidget(hidden);
  }
  v->addLayout(sub);

  // 6. Rows or the empty state.
  if (!room.rows.empty()) {
    auto* list = new QVBoxLayout;
    list->setSpacing(9);
    for (const auto& row : room.rows) list->addWidget(trophyRow(row, content));
    v->addLayout(list);
  } else {
    auto* e = new QVBoxLayout;
    e->setContentsMargins(12, 30, 12, 30);
    e->setSpacing(9);
    e->addWidget(new SymbolView(room.emptySymbol, gold(), {32, 32}, 28, content), 0, Qt::AlignHCenter);
    e->addWidget(textLabel(room.emptyTitle, serifFont(15, QFont::Bold), Qt::white, content), 0, Qt::AlignHCenter);
    auto* message = textLabel(room.emptyMessage, systemFont(11, QFont::Normal), muted(), content);
    message->setObjectName("emptyMessage");
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignHCenter);
    e->addWidget(message);
    v->addLayout(e);
  }

  // 7. About.
  auto* aboutLayout = new QHBoxLayout;
  aboutLayout->setContentsMargins(0, 0, 0, 0);
  aboutLayout->setSpacing(5);
  auto* aboutFace = new Frame(Qt::transparent, Qt::transparent, 0, aboutLayout);
  aboutLayout->addWidget(new SymbolView(aboutOpen_ ? "chevron.down" : "chevron.right", muted(), {12, 12}, 10, aboutFace));
  aboutLayout->addWidget(new SymbolView("info.circle", muted(), {12, 12}, 11, aboutFace));
  aboutLayout->addWidget(textLabel("About trophies", systemFont(11, QFont::Normal), muted(), aboutFace));
  aboutLayout->addStretch(1);
  auto* about = flatButton(aboutFace, content);
  about->setObjectName("aboutTrophies");
  connect(about, &QPushButton::clicked, this, [this] {
    aboutOpen_ = !aboutOpen_;
    feed_->refresh();
  });
  v->addWidget(about);
  if (aboutOpen_) {
    auto* text = textLabel(trophies::kAboutTrophies, systemFont(10, QFont::Normal), muted(), content);
    text->setObjectName("aboutText");
    text->setWordWrap(true);
    text->setContentsMargins(0, 5, 0, 0);
    v->addWidget(text);
  }
  v->addStretch(1);

  // The old content may hold the button being clicked: it goes once the
  // click is over.
  if (QWidget* old = scroll_->takeWidget()) old->deleteLater();
  scroll_->setWidget(content);
  scroll_->verticalScrollBar()->setValue(scrolled);
}

}  // namespace tarnwick::mainwindow
