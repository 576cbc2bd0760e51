#include "mainwindow/views/FreeModeVictoryView.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadialGradient>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "art/render/ArtTask.h"
#include "art/sprites/RaidPetSheet.h"
#include "art/store/ArtworkStore.h"
#include "art/sprites/views/SpriteViews.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/VictoryCards.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WeaponArtworkView.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "raid/views/RaidTierViews.h"
#include "social/views/ShareSections.h"
#include "support/Text.h"

namespace tarnwick::mainwindow {

using layers::Palette;
using namespace battle;

namespace {


QLabel* wrapped(QLabel* label) {
  label->setWordWrap(true);
  return label;
}

// The hero with the chosen pet beside it when the pet's sheet is in memory,
// else the hero alone.
QWidget* victorySprite(GameViewModel& vm, const VictoryScreen& s, QWidget* parent) {
  std::shared_ptr<const RaidPetSheet> sheet = s.pet ? RaidPetSheet::load(*s.pet, std::nullopt) : nullptr;
  if (sheet) {
    auto* pair = new render::RaidPetPair(vm.reduceMotion, parent);
    pair->setObjectName("victoryPetPair");
    pair->set(std::move(sheet), s.heroID, RaidPetClip::victory, 396);
    // The pet's own art, keyed by its sheet: a new pet cancels the old wait.
    auto* petArt = new render::ArtTask(pair, ArtworkStore::shared());
    const std::string name = RaidPetSheet::artName(*s.pet, std::nullopt);
    petArt->setKey(name, [name] { return ArtworkStore::shared().load({name}); });
    return pair;
  }
  auto* hero = new render::HeroSpriteView(vm.reduceMotion, parent);
  hero->setObjectName("victoryHero");
  hero->set({.pose = HeroPose::victory(), .heroID = s.heroID, .centeredInFrame = false, .portraitSize = std::nullopt,
             .skinID = std::nullopt, .animates = true});
  hero->setFixedSize(126, 88);
  return hero;
}

// The final-boss card's ground: a gold glow fading out from its centre.
class BossCardGlow final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRadialGradient glow(QRectF(rect()).center(), 180);
    glow.setColorAt(0, gold(0.1));
    glow.setColorAt(1, Qt::transparent);
    p.fillRect(rect(), glow);
  }
};

// The victory sprite standing on its gold shadow, in a frame 88 pt high (or
// the sprite's own height when taller).
class SpriteStage final : public QWidget {
 public:
  SpriteStage(QWidget* sprite, QWidget* parent) : QWidget(parent) {
    setAccessibleName({});
    sprite->setParent(this);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(sprite, 0, Qt::AlignCenter);
    setFixedSize(std::max(sprite->width(), 120), std::max(sprite->height(), 88));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(gold(0.12));
    p.drawEllipse(QRectF(rect()).center() + QPointF(0, 38), 60, 6);
  }
};

// A hairline filled edge to edge (a rounded Frame would inset it to nothing).
class Rule final : public QWidget {
 public:
  Rule(QColor color, QWidget* parent) : QWidget(parent), color_(color) {}

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color_); }

 private:
  QColor color_;
};

// A 1 pt rule across the row.
QWidget* rule(QColor color, QWidget* parent) {
  auto* line = new Rule(color, parent);
  line->setFixedHeight(1);
  return line;
}

}  // namespace

FreeModeVictoryView::FreeModeVictoryView(GameViewModel& vm, std::function<void()> showTrophies, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      showTrophies_(std::move(showTrophies)),
      feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("FreeModeVictoryView");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  feed_->set([this] { rebuild(); }, false);
}

FreeModeVictoryView::~FreeModeVictoryView() { feed_.reset(); }

void FreeModeVictoryView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (appeared_) return;
  appeared_ = true;
  victoryAppeared(vm_);
}

void FreeModeVictoryView::rebuild() {
  const VictoryScreen s = victoryScreen(vm_, currentLocaleId());

  auto* content = new QWidget(this);
  auto* v = new QVBoxLayout(content);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);

  // Header.
  auto* header = new QHBoxLayout;
  header->setContentsMargins(6, 0, 6, 8);
  header->addWidget(new LogoView(QSize(116, 36), content));
  header->addStretch(1);
  auto* title = textLabel(s.title, monoFont(9, QFont::Bold, 1), muted(), content);
  title->setObjectName("victoryTitle");
  header->addWidget(title);
  header->addWidget(new SettingsGearButton(vm_, content));
  v->addLayout(header);

  // Cards.
  auto* scroll = screenScrollArea(content);
  scroll->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
  auto* cards = new QWidget;
  auto* c = new QVBoxLayout(cards);
  c->setContentsMargins(6, 0, 6, 12);
  c->setSpacing(12);

  // 1. Final boss.
  auto* bossCard = new BossCardGlow(cards);
  auto* boss = new QVBoxLayout(bossCard);
  boss->setSpacing(5);
  boss->setContentsMargins(0, 6, 0, 0);
  auto* crownRow = new QHBoxLayout;
  crownRow->addStretch(1);
  crownRow->addWidget(new SymbolView("crown.fill", gold(), {12, 12}, 9, cards));
  crownRow->addWidget(textLabel("FINAL BOSS DEFEATED", monoFont(9, QFont::Black, 1), gold(), cards));
  crownRow->addStretch(1);
  boss->addLayout(crownRow);
  boss->addWidget(textLabel("Rush complete!", serifFont(30, QFont::Bold), Qt::white, cards), 0, Qt::AlignHCenter);
  auto* heroLine = wrapped(textLabel(s.heroLine, systemFont(11, QFont::Normal), muted(), cards));
  heroLine->setObjectName("heroLine");
  heroLine->setAlignment(Qt::AlignHCenter);
  boss->addWidget(heroLine);
  boss->addWidget(new SpriteStage(victorySprite(vm_, s, cards), cards), 0, Qt::AlignHCenter);
  auto* bossLine = textLabel(s.bossLine, systemFont(10, QFont::Normal), muted(), cards);
  bossLine->setObjectName("bossLine");
  boss->addWidget(bossLine, 0, Qt::AlignHCenter);
  c->addWidget(bossCard);

  // 2. Stats.
  // A gold rule over its top and bottom edges, no sides.
  auto* statsRows = new QVBoxLayout;
  statsRows->setContentsMargins(0, 0, 0, 0);
  statsRows->setSpacing(0);
  auto* statsFrame = new Frame(Qt::transparent, Qt::transparent, 0, statsRows, cards);
  statsFrame->setObjectName("statsRow");
  statsRows->addWidget(rule(gold(0.2), statsFrame));
  auto* stats = new QHBoxLayout;
  stats->setContentsMargins(0, 8, 0, 8);
  stats->setSpacing(0);
  statsRows->addLayout(stats);
  statsRows->addWidget(rule(gold(0.2), statsFrame));
  struct Cell { std::string value; const char* caption; const char* name; };
  bool first = true;
  for (const Cell& cell : {Cell{"99", "Bosses slain", "statBosses"}, Cell{s.attacksText, "Attacks landed", "statAttacks"},
                           Cell{s.rushTimeText, "Rush time", "statTime"}}) {
    if (!first) {
      auto* divider = new Rule(border(), statsFrame);
      divider->setObjectName("statsDivider");
      divider->setFixedSize(1, 42);
      stats->addWidget(divider, 0, Qt::AlignVCenter);
    }
    first = false;
    auto* l = new QVBoxLayout;
    l->setSpacing(4);
    auto* value = textLabel(cell.value, serifFont(21, QFont::Bold), Qt::white, statsFrame);
    value->setObjectName(cell.name);
    l->addWidget(value, 0, Qt::AlignHCenter);
    l->addWidget(textLabel(cell.caption, systemFont(10, QFont::Normal), muted(), statsFrame), 0, Qt::AlignHCenter);
    stats->addLayout(l, 1);
  }
  c->addWidget(statsFrame);

  // 3. The test notice, or the share section and the rush card.
  if (s.showsTestNotice) {
    auto* notice = wrapped(textLabel(kTestRushNotice, systemFont(10, QFont::Normal), muted(), cards));
    notice->setObjectName("testNotice");
    c->addWidget(notice);
  } else {
    if (s.showsShareSection) {
      c->addWidget(new social::views::ClassicShareSection(vm_, cards));
    }
    // The raid screens' gold card frame around the rush's row.
    auto* row = new QWidget;
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    QWidget* card = ui::cardBorder(row, cards);
    card->setObjectName("rushCard");
    card->setAccessibleName(qstr(s.rushTitle + ", " + s.rushSubtitle));
    l->addWidget(new SymbolView("trophy.fill", gold(), {28, 28}, 25, card));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* rushTitle = textLabel(s.rushTitle, serifFont(16, QFont::Bold), Qt::white, card);
    rushTitle->setObjectName("rushTitle");
    texts->addWidget(rushTitle);
    texts->addWidget(textLabel(s.rushSubtitle, systemFont(11, QFont::Normal), muted(), card));
    l->addLayout(texts, 1);
    l->addWidget(new SymbolView("crown.fill", gold(), {13, 13}, 11, card));
    auto* badge = textLabel(s.clearsBadge, serifFont(13, QFont::Bold), gold(), card);
    badge->setObjectName("clearsBadge");
    l->addWidget(badge);
    c->addWidget(card);
  }

  // 4. Chapter bosses.
  c->addWidget(textLabel("CHAPTER BOSSES", monoFont(8, QFont::Black, 1), muted(), cards));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(6);
  for (std::size_t i = 0; i < s.chapters.size(); ++i) {
    const ChapterBossCell& cell = s.chapters[i];
    auto* l = new QVBoxLayout;
    l->setContentsMargins(0, 4, 0, 4);
    l->setSpacing(2);
    auto* frame = new Frame(black(0.2), Qt::transparent, 6, l, cards);
    frame->setObjectName("chapterBoss");
    frame->setToolTip(qstr(cell.tooltip));
    frame->setAccessibleName(qstr(cell.accessibilityLabel));
    auto* still = new render::CreatureStillView(frame);
    still->set(cell.bossName, 40, false);
    still->setFixedSize(40, 40);
    l->addWidget(still, 0, Qt::AlignHCenter);
    auto* tag = textLabel(cell.tag, monoFont(8, QFont::Black), cell.gold ? gold() : muted(), frame);
    tag->setObjectName("chapterTag");
    l->addWidget(tag, 0, Qt::AlignHCenter);
    grid->addWidget(frame, int(i / 5), int(i % 5));
  }
  c->addLayout(grid);

  // 5. Final weapon, only when the equipped one is found.
  if (s.weapon) {
    auto* l = new QHBoxLayout;
    l->setContentsMargins(10, 10, 10, 10);
    l->setSpacing(12);
    auto* card = new Frame(black(0.2), border(), 8, l, cards);
    card->setObjectName("weaponCard");
    auto* artwork = new WeaponArtworkView(card);
    artwork->set(s.weapon->weapon, 56, false);
    l->addWidget(artwork);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(textLabel("FINAL WEAPON", monoFont(8, QFont::Black, 1), muted(), card));
    texts->addWidget(textLabel(s.weapon->weapon.name, serifFont(14, QFont::Bold), gold(), card));
    texts->addWidget(textLabel(s.weapon->detail, systemFont(10, QFont::Normal), muted(), card));
    l->addLayout(texts, 1);
    c->addWidget(card);
  }

  // 6. Gold and trophies.
  auto* totals = new QHBoxLayout;
  totals->addWidget(new SymbolView("circle.circle.fill", muted(), {12, 12}, 10, cards));
  totals->addWidget(textLabel(s.goldLine, systemFont(10, QFont::Normal), muted(), cards));
  totals->addStretch(1);
  totals->addWidget(textLabel(s.trophiesLine, systemFont(10, QFont::Normal), muted(), cards));
  c->addLayout(totals);
  c->addStretch(1);
  scroll->setWidget(cards);
  v->addWidget(scroll, 1);

  // Bottom bar, pinned below the cards.
  auto* b = new QVBoxLayout;
  b->setContentsMargins(14, 10, 14, 10);
  b->setSpacing(9);
  auto* bar = new Frame(QColor::fromRgbF(0.045f, 0.055f, 0.07f), Qt::transparent, 0, b, content);
  b->addWidget(rule(border(), bar));
  auto* note = textLabel(s.note, systemFont(10, QFont::Normal), muted(), bar);
  note->setObjectName("victoryNote");
  b->addWidget(note, 0, Qt::AlignHCenter);
  auto* primary = new QPushButton(bar);
  primary->setObjectName("victoryPrimary");
  primary->setAccessibleName(qstr(s.primaryLabel));
  primary->setMinimumHeight(38);
  // The label and its arrow after it, drawn over the button, which takes the clicks.
  auto* face = new QHBoxLayout(primary);
  face->setContentsMargins(12, 0, 12, 0);
  face->setSpacing(6);
  face->addStretch(1);
  auto* primaryLabel = textLabel(s.primaryLabel, serifFont(14, QFont::Bold), qColor(Palette::umber()), primary);
  primaryLabel->setObjectName("victoryPrimaryLabel");
  face->addWidget(primaryLabel);
  auto* arrow = new SymbolView("arrow.right", qColor(Palette::umber()), {14, 14}, 13, primary);
  arrow->setObjectName("victoryPrimaryArrow");
  face->addWidget(arrow);
  face->addStretch(1);
  for (QWidget* part : {static_cast<QWidget*>(primaryLabel), static_cast<QWidget*>(arrow)})
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
  primary->setCursor(Qt::PointingHandCursor);
  primary->setStyleSheet(QString("QPushButton { color: %1; background: %2; border: none; border-radius: 8px; }")
                             .arg(qColor(Palette::umber()).name(), gold().name()));
  // The test state is read at the tap, not when the button was drawn.
  connect(primary, &QPushButton::clicked, this, [this] { victoryPrimary(vm_); });
  b->addWidget(primary);
  auto* trophies = new QPushButton("View trophies", bar);
  trophies->setObjectName("showTrophies");
  trophies->setFont(systemFont(11, QFont::DemiBold));
  trophies->setFlat(true);
  trophies->setStyleSheet(QString("QPushButton { color: %1; background: transparent; border: none; padding: 3px 0; }")
                              .arg(gold().name()));
  connect(trophies, &QPushButton::clicked, this, [this] {
    if (showTrophies_) showTrophies_();
  });
  b->addWidget(trophies, 0, Qt::AlignHCenter);
  v->addWidget(bar);

  replaceContent(this, content);
}

}  // namespace tarnwick::mainwindow
