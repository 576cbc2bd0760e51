#include "raid/views/RoguelikeStageView.h"

#include <QApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "art/layers/ModelFeed.h"
#include "art/store/ArtworkStore.h"
#include "battle/views/BattlefieldView.h"
#include "model/GameViewModel.h"
#include "raid/views/CelebrationCards.h"
#include "raid/views/LootChoiceView.h"
#include "raid/views/FoeChoiceView.h"
#include "raid/views/HeroVitalityBar.h"
#include "raid/views/RunEndView.h"
#include "raid/views/WorldEventPartyStrip.h"
#include "raid/views/RealmChoiceView.h"

namespace tarnwick::ui {

RoguelikeStageView::RoguelikeStageView(GameViewModel& vm, QWidget* parent)
    : RoguelikeStageView(
          vm, [](GameViewModel& model) -> QWidget* { return new battle::BattlefieldView(model); }, parent) {}

RoguelikeStageView::RoguelikeStageView(GameViewModel& vm, BattlefieldFactory battlefield, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      battlefield_(std::move(battlefield)),
      feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("RoguelikeStageView");
  setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  partyStrip_ = new WorldEventPartyStrip(vm, this);
  feed_->set([this] { route(); }, false);
}

RoguelikeStageView::~RoguelikeStageView() { feed_.reset(); }

void RoguelikeStageView::route() {
  ++evaluations_;
  const std::optional<RoguelikeRun::Phase> phase = vm_.runPhase.get();
  // A fight reads nothing more: its strokes change the run, not the stage.
  const RoguelikeRun* run = phase == RoguelikeRun::Phase::fighting ? nullptr : vm_.activeRun();
  const screens::StageChoice choice =
      screens::stageChoice(phase, run, [this] { return vm_.bossFall.get().has_value(); });

  ReadTracker quiet;  // the screens follow the model themselves
  if (run) run_ = *run;
  if (screen_ && choice.screen == shown_.screen) {
    shown_ = choice;
    if (runEnd_ && run_) runEnd_->setRun(*run_);
    if (loot_ && run_) loot_->setRun(*run_);
    if (foeChoice_ && run_) foeChoice_->setRun(*run_);
    if (realmChoice_ && run_) realmChoice_->setRun(*run_);
    placeBossFallCard();
    return;
  }

  if (screen_) {
    // A player typing on as the screen changes keeps the keyboard on the
    // stage: were the focus to pass on to the next control of the window
    // (a header button), Space would press it.
    if (QWidget* focused = QApplication::focusWidget(); focused && (focused == this || isAncestorOf(focused)))
      setFocus(Qt::OtherFocusReason);
    // Its last button may still be on the stack.
    screen_->hide();
    screen_->deleteLater();
  }
  screen_ = nullptr;
  runEnd_ = nullptr;
  loot_ = nullptr;
  realmChoice_ = nullptr;
  foeChoice_ = nullptr;
  vitality_ = nullptr;
  shown_ = choice;
  switch (choice.screen) {
    case screens::StageScreen::nothing: return;
    case screens::StageScreen::battlefield:
      screen_ = battlefield_(vm_);
      // The strip sits above the hero's vitality panel, which lies along the
      // fight's bottom edge; it follows the panel as the fight lays it out.
      if (auto* field = dynamic_cast<battle::BattlefieldView*>(screen_); field && field->vitality()) {
        vitality_ = field->vitality();
        vitality_->installEventFilter(this);
      }
      break;
    case screens::StageScreen::foeChoice:
      foeChoice_ = new FoeChoiceView(vm_, run_ ? *run_ : RoguelikeRun{});
      screen_ = foeChoice_;
      break;
    case screens::StageScreen::lootChoice:
      screen_ = loot_ = new LootChoiceView(vm_, run_.value_or(RoguelikeRun{}));
      break;
    case screens::StageScreen::realmChoice:
      if (!run_) return;
      realmChoice_ = new RealmChoiceView(vm_, *run_);
      screen_ = realmChoice_;
      break;
    case screens::StageScreen::runEnd:
      if (!run_) return;
      runEnd_ = new RunEndStageView(vm_, *run_);
      screen_ = runEnd_;
      break;
  }
  screen_->setParent(this);
  layout()->addWidget(screen_);
  screen_->show();
  placeBossFallCard();
  placeStrip();
}

// Over the loot while the fallen realm boss waits; "Open the chest" clears
// the record, and the stage's next evaluation takes the card away.
void RoguelikeStageView::placeBossFallCard() {
  const std::optional<BossFall>& fall = vm_.bossFall.peek();
  const bool wanted = shown_.bossFallCard && loot_ && fall;
  if (bossCard_ && (!wanted || bossCard_->fall() != *fall)) {
    bossCard_->hide();
    bossCard_->deleteLater();
    bossCard_ = nullptr;
  }
  if (!wanted || bossCard_) return;
  bossCard_ = new BossFallCard(
      *fall, [&vm = vm_] { vm.bossFall.set(std::nullopt); }, vm_.reduceMotion, ArtworkStore::shared(), loot_);
  bossCard_->show();
}

void RoguelikeStageView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeStrip();
}

// Over the battlefield along its bottom edge, inset 10 pt at the sides and
// 4 pt below; it shows itself only during a world-event fight.
void RoguelikeStageView::placeStrip() {
  const QSize hint = partyStrip_->sizeHint();
  int bottom = height() - 4;
  if (vitality_ && vitality_->isVisible()) bottom = vitality_->mapTo(this, QPoint(0, 0)).y() - 4;
  partyStrip_->setGeometry(10, bottom - hint.height(), std::max(0, width() - 20), hint.height());
  partyStrip_->raise();
}

bool RoguelikeStageView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == vitality_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                               event->type() == QEvent::Show || event->type() == QEvent::Hide))
    placeStrip();
  return QWidget::eventFilter(watched, event);
}

}  // namespace tarnwick::ui
