#include "raid/views/RaidStandIns.h"

#include <QApplication>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "heroes/RoguelikeHero.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"

namespace tarnwick::ui {

void perform(GameViewModel& vm, const screens::StageOperation& o) {
  using Kind = screens::StageOperation::Kind;
  switch (o.kind) {
    case Kind::startRaidRun: vm.startRaidRun(RoguelikeHero::lookup(o.heroID), o.length, o.difficulty); return;
    case Kind::requestModePick: vm.requestModePick(); return;
    case Kind::keepOfferedRelic: vm.keepOfferedRelic(o.relicID, o.wear); return;
    case Kind::leaveOfferedRelics: vm.leaveOfferedRelics(); return;
    case Kind::chooseRealm: vm.chooseRealm(o.index); return;
    case Kind::chooseFoeOffer: vm.chooseFoeOffer(o.index); return;
    case Kind::abandonRun: vm.abandonRun(); return;
  }
}

RaidStandInView::RaidStandInView(GameViewModel& vm, Source source, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      source_(std::move(source)),
      feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  feed_->set([this] { apply(); }, false);
}

RaidStandInView::~RaidStandInView() { feed_.reset(); }

void RaidStandInView::refresh() { feed_->refresh(); }

void RaidStandInView::apply() {
  screens::StandInScreen next = source_();
  if (shown_ == next) return;
  shown_ = next;
  ReadTracker quiet;
  QWidget* card = mainwindow::standInCard(next.title, next.typeName);
  for (const screens::StandInAction& action : next.actions)
    mainwindow::addStandInAction(card, action.label, action.objectName.c_str(),
                                 [this, operation = action.operation] { perform(vm_, operation); });
  // The card being replaced may hold the button just pressed, and with it
  // the keyboard: it stays here rather than passing on to the window's
  // next control.
  if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) setFocus(Qt::OtherFocusReason);
  mainwindow::replaceContent(this, card);
  card->show();
}

}  // namespace tarnwick::ui
