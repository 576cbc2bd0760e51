#include "raid/screens/HeroVitality.h"

#include "heroes/HeroClassKit.h"
#include "support/NumberFormat.h"

namespace tarnwick::screens {

std::string zeroDigits(int64_t value) {
  std::string digits = std::to_string(value);
  if (!digits.empty() && digits.front() == '-') digits.erase(0, 1);
  return std::string(digits.size(), '0');
}

VitalityTexts vitalityTexts(const RoguelikeRun& run) {
  VitalityTexts t;
  const bool wounded = run.isWounded();
  t.healthLabel = wounded ? "Wounded" : "Health";
  t.healthSymbol = wounded ? "heart.slash.fill" : "heart.fill";

  const int64_t maxHealth = run.maxHealth();
  const std::string maxText = std::to_string(maxHealth);
  t.healthSizing = zeroDigits(maxHealth) + "/" + maxText;

  const auto sheet = run.powerSheet();
  t.showsBarrier = sheet->barrierPer1000 > 0 || sheet->overheal > 0;
  const int64_t capacity = roundToInt64(run.barrierCapacity());
  t.barrierSizing = zeroDigits(capacity);

  t.levelText = "Level " + std::to_string(run.level);
  const bool capped = run.difficultyStored && run.level >= kVitalityMaxLevel;
  t.nextLevelCaption = capped ? "MAX" : "Level " + std::to_string(run.level + 1);

  t.accessibilityLabel = heroDefinition(run.heroID).name + " level " + std::to_string(run.level) + ", health " +
                         std::to_string(roundToInt64(run.health)) + " of " + maxText + ", Barrier " +
                         std::to_string(run.barrier()) + " of " + std::to_string(capacity) +
                         (wounded ? ", wounded" : "") + ". " + run.experienceLine();
  return t;
}

}  // namespace tarnwick::screens
