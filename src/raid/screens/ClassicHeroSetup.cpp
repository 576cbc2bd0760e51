#include "raid/screens/ClassicHeroSetup.h"

#include <algorithm>

#include "support/Text.h"

namespace tarnwick::screens {

const std::vector<RoguelikeHero>& classicSetupHeroes() { return RoguelikeHero::selectable(); }

const RoguelikeHero& classicSetupHero(std::string_view classicHeroID) {
  return RoguelikeHero::lookup(classicHeroID);
}

int classicLitSegments(std::int64_t best) {
  const std::int64_t bosses = std::clamp<std::int64_t>(best, 0, kClassicRushBosses);
  return static_cast<int>(bosses * kClassicRushSegments / kClassicRushBosses);
}

ClassicRushPanel classicRushPanel(std::string_view heroName, std::int64_t best, std::int64_t clears,
                                  std::int64_t slain, std::string_view localeId) {
  ClassicRushPanel panel;
  if (best < 1) {
    panel.heading = "THE RUSH · BOSS 1 → 99";
    panel.line = std::string(heroName) +
                 " has not fought in Classic yet. One hero for the whole rush; a restart lets you choose again.";
  } else {
    panel.heading = "BEST · BOSS " + std::to_string(best) + " OF 99";
    panel.line =
        "One hero for the whole rush. Their class shapes every hit of your weapon; a restart lets you choose again.";
  }
  if (slain >= 1)
    panel.tally = std::to_string(clears) + " CLEARED · " + formatGroupedInteger(slain, localeId) + " SLAIN";
  panel.litSegments = classicLitSegments(best);
  return panel;
}

std::optional<ClassicCrownBadge> classicCrownBadge(std::string_view heroName, std::int64_t clears) {
  if (clears < 1) return std::nullopt;
  const std::string count = std::to_string(clears);
  return ClassicCrownBadge{"×" + count,
                           std::string(heroName) + " has finished " + count + " rush" + (clears == 1 ? "" : "es")};
}

std::string classicRosterHelp(std::string_view heroName, std::int64_t best) {
  std::string help(heroName);
  if (best > 0) help += " · best: boss " + std::to_string(best);
  return help;
}

std::string classicPaceCaption(bool test) { return test ? "bosses fall in seconds" : "the rush at its own pace"; }

std::optional<std::string> classicTestNote(bool test) {
  if (!test) return std::nullopt;
  return "A test rush: trophies, missions, records and the bestiary stay as they are. End it from Settings.";
}

std::string classicStartText(std::string_view heroName, bool test) {
  return (test ? "Start a test rush with the " : "Start the rush with the ") + std::string(heroName);
}

}  // namespace tarnwick::screens
