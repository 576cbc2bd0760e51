#include "raid/screens/RaidTiers.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "raid/screens/RaidPalette.h"

namespace tarnwick::screens {
namespace {

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

const RaidDifficultyArt& raidDifficultyArt(RaidDifficulty difficulty) {
  static const std::array<RaidDifficultyArt, 5> table{{
      {"raid_difficulty_normal", layers::Color{0.52, 0.81, 0.52, 1}},
      {"raid_difficulty_nightmare", layers::Color{0.73, 0.65, 0.99, 1}},
      {"raid_difficulty_hell", layers::Color{1.0, 0.43, 0.36, 1}},
      {"raid_difficulty_inferno", paletteGold()},
      {"raid_difficulty_abyss", layers::Color{0.40, 0.83, 0.96, 1}},
  }};
  return table[static_cast<std::size_t>(difficulty.rank)];
}

RaidTierLine raidTierLine(RaidDifficulty tier, const HeroRunRecord& record) {
  RaidTierLine line;
  line.heroLevel = record.effectiveLevel();
  const std::vector<int> unlocked = record.unlockedDifficulties();
  line.unlocked = std::find(unlocked.begin(), unlocked.end(), tier.rank) != unlocked.end();
  const std::optional<int> highest = record.highestCleared();
  line.cleared = highest && *highest >= tier.rank;
  line.inBand = line.heroLevel >= tier.bandStart() &&
                (tier.rank == RaidDifficulty::maxRank || line.heroLevel < RaidDifficulty(tier.rank + 1).bandStart());
  line.name = upper(std::string(tier.name()));
  line.band = std::to_string(tier.bandStart()) + "\u2013" + std::to_string(tier.plainBandEnd());

  const layers::Color& tint = raidDifficultyArt(tier).tint;
  RaidTierStatus& status = line.status;
  if (line.cleared) {
    status = {RaidTierStanding::cleared, "checkmark.seal.fill", "CLEARED", paletteGold(), 1};
  } else if (!line.inBand && line.unlocked) {
    status = {RaidTierStanding::open, "", "OPEN", tint, 0.8};
  } else if (!line.inBand) {
    status = {RaidTierStanding::locked, "lock.fill", upper(record.requirementText(tier.rank).value_or("Locked")),
              paletteMuted(), 0.8};
  } else {
    status = {RaidTierStanding::inBand, "arrowtriangle.left.fill", "LV " + std::to_string(line.heroLevel), tint, 1};
  }
  return line;
}

RaidTierRowLook raidTierRowLook(RaidDifficulty tier, const RaidTierLine& line, bool selected, bool compact) {
  const layers::Color& tint = raidDifficultyArt(tier).tint;
  RaidTierRowLook look;
  if (selected) {
    look.fill = {tint, 0.16};
    look.outline = {tint, 1};
  } else if (compact && line.inBand) {
    look.fill = {tint, 0.12};
    look.outline = {tint, 0.6};
  } else if (line.unlocked) {
    look.fill = {paletteNight(), 1};
    look.outline = {paletteSteel(), 0.6};
  } else {
    look.fill = {paletteDeep(), 1};
    look.outline = {paletteSteel(), 0.3};
  }
  look.iconOpacity = line.unlocked ? 1 : 0.4;
  look.nameColour = line.unlocked ? ShadedColour{layers::Color::white(), 1} : ShadedColour{paletteMuted(), 1};
  return look;
}

}  // namespace tarnwick::screens
