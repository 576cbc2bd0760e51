#include "raid/rules/DungeonRule.h"

#include <initializer_list>

#include "heroes/RunTexts.h"

namespace tarnwick {

namespace {

// The gaps the rules' texts show, written as the player's locale writes a
// plain number.
std::string gapText(double seconds) { return formatDecimal(seconds, 3, currentNumberMarks()); }

const KeyCondition& hushPause() {
  static const KeyCondition pause = KeyCondition::afterPause(3.0);
  return pause;
}

}  // namespace

const NameMap<DungeonRule>& DungeonRule::byRealm() {
  static const NameMap<DungeonRule> table = [] {
    NameMap<DungeonRule> built;
    const auto add = [&built](DungeonRule rule, std::initializer_list<const char*> ids) {
      for (const char* id : ids) built.emplace(id, rule);
    };
    add(hush, {"forgotten-catacomb", "frozen-wastes", "crystal-caverns", "clockwork-citadel", "giants-peak",
               "fallen-cathedral"});
    add(rot, {"cursed-tree", "steaming-jungle", "sunken-depths", "fey-wildwood", "serpent-temple"});
    add(heat, {"dragons-volcano", "scorched-sands", "goblin-warrens", "nine-hells", "whispering-savanna"});
    add(nightfall, {"haunted-moor", "the-underdark", "witchwood-hollow", "starless-void"});
    return built;
  }();
  return table;
}

std::optional<DungeonRule> DungeonRule::ofRealm(std::string_view realmID) {
  const auto& table = byRealm();
  const auto found = table.find(realmID);
  if (found == table.end()) return std::nullopt;
  return found->second;
}

const KeyCondition& DungeonRule::condition() const {
  // Built once so that judging a stroke never allocates.
  static const std::array<KeyCondition, 4> conditions{
      KeyCondition::flowing(0.2),
      KeyCondition::vowels(),
      KeyCondition::flowing(0.25),
      KeyCondition::clock(1200, 360),
  };
  return conditions[static_cast<std::size_t>(value_)];
}

double DungeonRule::factor(const KeyContext& context) const noexcept {
  if (!condition().matches(context)) return 1.0;
  switch (value_) {
    case hush: return 0.85;
    case rot: return 1.2;
    case heat: return 1.3;
    case nightfall: return 1.25;
  }
  return 1.0;
}

double DungeonRule::keystrokeCriticalBonus(const KeyContext& context) const noexcept {
  return value_ == hush && hushPause().matches(context) ? 0.15 : 0.0;
}

double DungeonRule::foeBlowFactor() const noexcept { return value_ == rot ? 1.15 : 1.0; }

double DungeonRule::blowIntervalDivisor() const noexcept { return value_ == heat ? 1.3 : 1.0; }

std::string DungeonRule::summary() const {
  switch (value_) {
    case hush:
      return "Fast strokes (under " + gapText(0.2) + "s apart) hit 15% softer. The first stroke after a " +
             std::to_string(3) + "s pause has +15% crit chance.";
    case rot:
      return "The enemy's blows hurt " + std::to_string(15) + "% more. Vowels hit 20% harder.";
    case heat:
      return "Fast strokes (under " + gapText(0.25) + "s apart) hit 30% harder. The enemy strikes " +
             std::to_string(30) + "% more often.";
    case nightfall:
      return "Between 20:00 and 06:00 every stroke hits 25% harder.";
  }
  return {};
}

}  // namespace tarnwick
