#include "battle/views/BattlefieldView.h"

#include <algorithm>

#include "art/layers/ModelFeed.h"
#include "art/layers/views/CombatEffectsHostView.h"
#include "art/store/ArtworkStore.h"
#include "battle/BattleTab.h"
#include "battle/views/BossIntroOverlay.h"
#include "battle/views/DungeonSceneView.h"
#include "battle/views/FightHeader.h"
#include "battle/views/StrikePanel.h"
#include "battle/views/WindowStrikeInput.h"
#include "model/GameViewModel.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/views/HeroVitalityBar.h"

namespace tarnwick::battle {
namespace {

constexpr int kPadding = 16;

}  // namespace

BattlefieldView::BattlefieldView(GameViewModel& vm, QWidget* parent)
    : BattlefieldView(vm, ArtworkStore::shared(), {}, parent) {}

BattlefieldView::BattlefieldView(GameViewModel& vm, ArtworkStore& store, render::LiveTiming timing, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      scene_(new DungeonSceneView(vm, store, this, timing)),
      effects_(new render::CombatEffectsView(vm, this, timing)),
      header_(new FightHeader(&vm, this, timing)),
      panel_(new StrikePanel({}, {}, this)),
      vitality_(new ui::HeroVitalityBar(vm, timing, this)),
      hiddenStrike_(new QWidget(this)) {
  setMinimumSize(320, 360);
  panel_->bind(vm);
  // The raid fight's Space: a hidden zero-size control whose shortcut
  // strikes while the window has the focus.
  hiddenStrike_->setFixedSize(0, 0);
  hiddenStrike_->setAttribute(Qt::WA_TransparentForMouseEvents);
  hiddenStrike_->setFocusPolicy(Qt::NoFocus);
  AttackSink sink = modelAttackSink(vm);
  Scheduler* scheduler = &timing.scheduler;
  new SpaceShortcut(hiddenStrike_, [sink, scheduler](const QEvent& e) {
    registerWindowStrike(sink, &e, scheduler->uptime());
  });
  // The boss intro overlay, over everything; it lets clicks through.
  bossIntro_ = new BossIntroOverlay(this);
  bossIntro_->bind(vm);

  // The feed exists before the header can report a height.
  feed_ = std::make_unique<layers::ModelFeed>(false, scheduler);
  feed_->set(
      [this] {
        const FightStage& stage = vm_.stage.get();
        const RoguelikeDungeon* dungeon = stage.dungeonID ? &RoguelikeDungeon::named(*stage.dungeonID) : nullptr;
        scene_->set(stage, dungeon, clearance());
        showStage(isRaidFight(stage));
      },
      false);
  header_->setHeightObserver([this](int h) { setHeaderHeight(h); });
  place();
}

BattlefieldView::~BattlefieldView() = default;

std::optional<double> BattlefieldView::clearance() const { return battle::clearance(headerHeight_); }

bool BattlefieldView::showsStrikePanel() const { return raid_ == false; }
bool BattlefieldView::showsVitality() const { return raid_ == true; }

void BattlefieldView::setHeaderHeight(int height) {
  if (headerHeight_ == height) return;
  headerHeight_ = height;
  feed_->refresh();
  effects_->refresh(clearance());
}

void BattlefieldView::showStage(bool raid) {
  if (raid_ == raid) return;
  raid_ = raid;
  panel_->setVisible(!raid);
  vitality_->setVisible(raid);
  hiddenStrike_->setVisible(raid);
  effects_->refresh(clearance());
  place();
}

void BattlefieldView::resizeEvent(QResizeEvent*) { place(); }

void BattlefieldView::place() {
  scene_->setGeometry(rect());
  effects_->setGeometry(rect());
  const int inner = std::max(width() - 2 * kPadding, 0);
  header_->setGeometry(kPadding, kPadding, inner, header_->heightForWidth(inner));
  panel_->setGeometry(kPadding, height() - kPadding - panel_->height(), inner, panel_->height());
  vitality_->setGeometry(kPadding, height() - kPadding - vitality_->height(), inner, vitality_->height());
  hiddenStrike_->move(kPadding, height() - kPadding);
  effects_->raise();
  header_->raise();
  panel_->raise();
  vitality_->raise();
  if (bossIntro_) {
    bossIntro_->setGeometry(rect());
    bossIntro_->raise();
  }
}

}  // namespace tarnwick::battle
