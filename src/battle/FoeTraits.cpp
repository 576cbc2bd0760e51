#include "battle/FoeTraits.h"

#include "raid/catalogue/RealmCatalogue.h"
#include "raid/rules/FoeSkill.h"

namespace tarnwick::battle {

std::string_view dungeonRuleName(DungeonRule rule) {
  switch (rule.value()) {
    case DungeonRule::hush: return "Hush of the Dead";
    case DungeonRule::rot: return "Creeping Rot";
    case DungeonRule::heat: return "Fever Pitch";
    case DungeonRule::nightfall: return "Nightfall";
  }
  return "";
}

std::vector<FoeTrait> ruleTrait(DungeonRule rule, const RoguelikeDungeon& dungeon) {
  FoeTrait trait;
  trait.icon = "scroll";
  trait.title = dungeon.title + ": " + std::string(dungeonRuleName(rule));
  trait.blurb = rule.summary();
  return {trait};
}

namespace {

bool skillActive(FoeSkill::Case which, const FightStage& stage) {
  switch (which) {
    case FoeSkill::Case::regenerating: return stage.foeMending;
    case FoeSkill::Case::frenzied: return stage.foeFrenzied;
    default: return false;
  }
}

std::optional<FoeTrait::Lit> litState(std::size_t position, FoeSkillHits lit) {
  // The hit sets have one bit per skill position, eight in all.
  if (position >= 8) return std::nullopt;
  const unsigned bit = 1u << position;
  if (lit.exploited & bit) return FoeTrait::Lit::exploited;
  if (lit.blunted & bit) return FoeTrait::Lit::blunted;
  return std::nullopt;
}

}  // namespace

std::vector<FoeTrait> foeTraits(const FoeOffer& offer, const RoguelikeDungeon& dungeon, const FightStage& stage,
                                FoeSkillHits lit) {
  std::vector<FoeTrait> out;
  const std::vector<FoeSkill>& skills = FoeSkill::dealt(offer.name, FoeSkill::count(offer.level, offer.threat));
  for (std::size_t i = 0; i < skills.size(); ++i) {
    const FoeSkill& skill = skills[i];
    FoeTrait trait;
    trait.icon = std::string(skill.icon());
    trait.title = std::string(skill.title());
    trait.blurb = skill.summary(stage.skillWard);
    trait.active = skillActive(skill.which(), stage);
    trait.lit = litState(i, lit);
    out.push_back(std::move(trait));
  }
  const auto& table = DungeonRule::byRealm();
  if (auto it = table.find(dungeon.id); it != table.end()) {
    std::vector<FoeTrait> rule = ruleTrait(it->second, dungeon);
    out.insert(out.end(), rule.begin(), rule.end());
  }
  return out;
}

std::string foeTraitTooltip(const FoeTrait& trait) {
  return trait.title + (trait.active ? " (active)" : "") + ": " + trait.blurb;
}

std::string foeTraitCardTitle(const FoeTrait& trait) { return trait.title + (trait.active ? " · active" : ""); }

}  // namespace tarnwick::battle
