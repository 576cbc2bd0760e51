// What the classic hero setup shows, as plain values over the chosen hero and
// its classic record (best boss, rushes cleared, bosses slain): the rush
// panel with its 33-segment bar, the crown badge of finished rushes, the
// portraits' help, and the texts that follow the pace switch. The widgets
// (raid/views/ClassicHeroSetupView.h) lay these out and bind them to the model.
//
//   const RoguelikeHero& hero = classicSetupHero(draft.classicHeroID);   // the knight for an unknown id
//   ClassicRushPanel panel = classicRushPanel(hero.name, rec.best, rec.clears, rec.slain);
//   panel.litSegments;                  // 14 for a best of 42
//   classicStartText(hero.name, true);  // "Start a test rush with the Knight"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/RoguelikeHero.h"

namespace tarnwick::screens {

inline constexpr int kClassicRushSegments = 33;
inline constexpr std::int64_t kClassicRushBosses = 99;

// The heroes the carousel offers: the roster in order without the held-back ones.
const std::vector<RoguelikeHero>& classicSetupHeroes();
// The roster hero with the draft's id (a held-back one too); the knight for an
// id the roster does not know.
const RoguelikeHero& classicSetupHero(std::string_view classicHeroID);

// floor(best ÷ 99 × 33): one segment per three bosses, 0 ... 33.
int classicLitSegments(std::int64_t best);

struct ClassicRushPanel {
  std::string heading;              // "THE RUSH · BOSS 1 → 99", "BEST · BOSS 42 OF 99"
  std::optional<std::string> tally;  // "0 CLEARED · 12 SLAIN"; none while nothing is slain
  int litSegments = 0;
  std::string line;  // under the bar
  friend bool operator==(const ClassicRushPanel&, const ClassicRushPanel&) = default;
};
// The slain count is grouped in `localeId` ("1,204").
ClassicRushPanel classicRushPanel(std::string_view heroName, std::int64_t best, std::int64_t clears,
                                  std::int64_t slain, std::string_view localeId = "en_US");

struct ClassicCrownBadge {
  std::string text;     // "×2"
  std::string tooltip;  // "Knight has finished 2 rushes"
  friend bool operator==(const ClassicCrownBadge&, const ClassicCrownBadge&) = default;
};
// None until the hero has finished a rush.
std::optional<ClassicCrownBadge> classicCrownBadge(std::string_view heroName, std::int64_t clears);

// A portrait's help: "Knight · best: boss 17", or the name alone before a best.
std::string classicRosterHelp(std::string_view heroName, std::int64_t best);

// Texts that follow the pace switch (`test`: a test rush).
std::string classicPaceCaption(bool test);
std::optional<std::string> classicTestNote(bool test);
std::string classicStartText(std::string_view heroName, bool test);

}  // namespace tarnwick::screens
