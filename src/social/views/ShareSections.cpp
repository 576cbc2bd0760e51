#include "social/views/ShareSections.h"

#include <QVBoxLayout>

#include "heroes/HeroClassKit.h"
#include "model/GameViewModel.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "social/views/RunShareCardPicture.h"
#include "social/views/VictoryShareSection.h"
#include "support/Analytics.h"

namespace tarnwick::social::views {

namespace {

// The raid run's link, only when it was made for this run.
std::optional<WebURL> linkOfRun(const std::optional<RunShareLink>& stored, const RoguelikeRun& run) {
  if (stored && stored->runStartedAt == run.startedAt) return stored->url;
  return std::nullopt;
}

std::optional<WebURL> rushLink(const std::optional<std::string>& stored) {
  return stored ? WebURL::parse(*stored) : std::nullopt;
}

void fill(QWidget* host, VictoryShareSection* section) {
  auto* v = new QVBoxLayout(host);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(section);
}

}  // namespace

ClassicShareValues classicShareValues(const GameViewModel& vm) {
  ClassicShareValues values;
  values.isComplete = vm.isComplete.peek();
  values.classicTest = vm.classicTest.peek();
  values.classicHeroID = vm.classicHeroID.peek();
  values.pet = vm.legacy.peek().chosenPet();
  values.encounterNames = vm.encounterNames.peek();
  values.availableWeapons = vm.availableWeapons.peek();
  values.equippedWeaponID = vm.equippedWeaponID.peek();
  values.currentDamage = vm.currentDamage.peek();
  values.classicElapsed = vm.classicElapsed();
  return values;
}

RunShareSection::RunShareSection(GameViewModel& vm, RoguelikeRun run, QWidget* parent, std::optional<ShareArt> art)
    : QWidget(parent) {
  setObjectName("RunShareSection");
  const ShareArt shareArt = art ? std::move(*art) : sharedShareArt();
  auto makePayload = [run, shareArt](std::string name) { return makeRaidSharePayload(run, std::move(name), shareArt); };
  auto onShared = [&vm, startedAt = run.startedAt, hero = heroDefinition(run.heroID).id,
                   level = run.level](const WebURL& url) {
    vm.sharedRunLink.set(RunShareLink{startedAt, url});
    if (Analytics::isEnabled()) Analytics::capture("run_shared", {{"hero", hero}, {"level", level}});
  };
  section_ = new VictoryShareSection(vm, linkOfRun(vm.sharedRunLink.peek(), run), std::move(makePayload),
                                     std::move(onShared), this);
  fill(this, section_);
  linkWatch_ = vm.sharedRunLink.observe([this, &vm, startedAt = run.startedAt] {
    const auto& stored = vm.sharedRunLink.peek();
    section_->setLink(stored && stored->runStartedAt == startedAt ? std::optional<WebURL>(stored->url) : std::nullopt);
  });
}

ClassicShareSection::ClassicShareSection(GameViewModel& vm, QWidget* parent, std::optional<ShareArt> art)
    : QWidget(parent) {
  setObjectName("ClassicShareSection");
  const ShareArt shareArt = art ? std::move(*art) : sharedShareArt();
  // The model is read when the share starts, after any registration.
  auto makePayload = [&vm, shareArt](std::string name) {
    return makeClassicSharePayload(classicShareValues(vm), std::move(name), shareArt);
  };
  auto onShared = [&vm](const WebURL& url) {
    vm.sharedRushLink.set(url.text);
    if (Analytics::isEnabled())
      Analytics::capture("rush_shared", {{"hero", vm.classicHeroID.peek().value_or("knight")}});
  };
  section_ = new VictoryShareSection(vm, rushLink(vm.sharedRushLink.peek()), std::move(makePayload),
                                     std::move(onShared), this);
  fill(this, section_);
  linkWatch_ = vm.sharedRushLink.observe([this, &vm] { section_->setLink(rushLink(vm.sharedRushLink.peek())); });
}

}  // namespace tarnwick::social::views
