#include "art/menubar/MenuBarStatus.h"

#include "art/store/ArtworkStore.h"

namespace tarnwick {

BitmapRef menuBarPicture(const LabelState& s, MenuBarPictures& pictures) {
  switch (s.scene) {
    case MenuBarScene::battle: return pictures.battle(s.artworkRevision, s.name, s.heroID, s.slain, s.hurt, s.won);
    case MenuBarScene::campfire: return pictures.camp(std::nullopt, 0, false);
    case MenuBarScene::heroCamp: return pictures.camp(s.heroID, 0, false);
    case MenuBarScene::loot: return pictures.camp(s.heroID, 0, true);
  }
  return nullptr;
}

Async<void> prepareMenuBarArt(LabelState state) {
  ArtworkStore& store = ArtworkStore::shared();
  if (state.scene != MenuBarScene::campfire) co_await store.prepareHero(state.heroID, std::nullopt);
  if (state.scene == MenuBarScene::battle && !state.name.empty()) {
    if (state.classic) {
      co_await store.prepareScene(state.bossLevel, state.bossName, state.nextBossName);
    } else {
      std::vector<std::string> names(1, state.name);  // no brace list: GCC 12 cannot keep one in a coroutine frame
      co_await store.prepareCreatures(std::move(names), state.name);
    }
  }
}

MenuBarStatus::MenuBarStatus(GameViewModel& model, MenuBarPictures& pictures, StatusSurface& surface,
                             Options options)
    : pictures_(pictures),
      surface_(surface),
      scheduler_(options.scheduler ? *options.scheduler : Scheduler::main()),
      prepare_(options.prepare ? std::move(options.prepare) : ArtPreparation(prepareMenuBarArt)),
      label_(model, &scheduler_, options.artwork, std::move(options.revision)),
      swing_(pictures, scheduler_, surface, [this] { return label_.reduceMotion(); }, std::move(options.roll)),
      tasks_(scheduler_) {
  label_.setStateChanged([this](const LabelState& state) {
    swing_.refresh(state);
    present(state);
  });
  label_.setStrike([this](HeroAttack attack) { swing_.strike(attack); });
  present(label_.state());  // the fresh label: the lone campfire
}

MenuBarStatus::~MenuBarStatus() { disappear(); }

void MenuBarStatus::appear() { label_.appear(); }

void MenuBarStatus::disappear() {
  label_.disappear();
  swing_.stop();
  tasks_.cancelAll();
  preparing_ = false;
}

void MenuBarStatus::present(const LabelState& state) {
  const BitmapRef picture = menuBarPicture(state, pictures_);
  if (!pictureSet_ || picture != picture_) {
    picture_ = picture;
    pictureSet_ = true;
    ++pictureUpdates_;
    surface_.setPicture(picture_);
  }
  if (state.help != help_ || state.accessibility != accessibility_) {
    help_ = state.help;
    accessibility_ = state.accessibility;
    surface_.setTexts(help_, accessibility_);
  }
  const auto key = artTaskKey(state);
  if (label_.feed().isBound() && (!preparing_ || key != preparedKey_)) {
    preparation_.cancel();
    preparedKey_ = key;
    preparing_ = true;
    preparation_ = tasks_.spawn(prepare_(state));
  }
}

}  // namespace tarnwick
