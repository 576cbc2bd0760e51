// The trait row of a raid foe: one entry per skill the foe was dealt, in its
// skill order, then the standing rule of the realm it stands in. Each entry
// says which symbol to draw, what to call it, what it does at the hero's
// current ward, whether its effect is in force and whether the last stroke
// lit it. The row widget (battle/views/FoeTraitIcons.h) only draws these.
//
//   auto row = battle::foeTraits(*stage.foe, RoguelikeDungeon::named(*stage.dungeonID), stage, vm.litFoeSkills.get());
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ModelRecords.h"
#include "raid/engine/RunValues.h"
#include "raid/rules/DungeonRule.h"

namespace tarnwick {
struct RoguelikeDungeon;
}

namespace tarnwick::battle {

struct FoeTrait {
  // How the last stroke met this skill.
  enum class Lit { blunted, exploited };

  std::string icon;   // a symbol name
  std::string title;
  std::string blurb;  // the effect sentence
  bool active = false;
  std::optional<Lit> lit;

  friend bool operator==(const FoeTrait&, const FoeTrait&) = default;
};

// "Hush of the Dead", "Creeping Rot", "Fever Pitch", "Nightfall".
std::string_view dungeonRuleName(DungeonRule rule);

// The rule's entry: "scroll", "<realm title>: <rule name>" and the rule's text.
std::vector<FoeTrait> ruleTrait(DungeonRule rule, const RoguelikeDungeon& dungeon);

// The foe's skills (from the process-wide memo of dealt skills, so the row
// shows the skills the fight really uses), then the realm's rule when it has
// one. Only the first eight skills can be lit; exploited wins over blunted.
std::vector<FoeTrait> foeTraits(const FoeOffer& offer, const RoguelikeDungeon& dungeon, const FightStage& stage,
                                FoeSkillHits lit);

// What a trait's tooltip says: "<title>[ (active)]: <blurb>".
std::string foeTraitTooltip(const FoeTrait& trait);
// The card's heading: "<title>[ · active]".
std::string foeTraitCardTitle(const FoeTrait& trait);

}  // namespace tarnwick::battle
