#include "battle/BossIntro.h"

#include <algorithm>

#include "battle/BattleTab.h"
#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick::battle {

std::optional<BossIntroContent> bossIntroContent(const FightStage& stage) {
  if (!stage.dungeonID || !stage.foe) return std::nullopt;
  const RoguelikeDungeon& realm = RoguelikeDungeon::named(*stage.dungeonID);
  BossIntroContent out;
  out.rank = stage.bossRank;
  out.rankText = std::string(introRankText(stage.bossRank));
  out.name = stage.name;
  out.motto = introMotto(stage.bossRank, realm.title);
  out.levelLine = introLevelLine(stage.foe->level, stage.realmLine);
  out.tint = rankTint(stage.bossRank);
  return out;
}

std::string bossIntroAccessibleText(const BossIntroContent& content) {
  return content.rankText + ", " + content.name + ", " + content.motto + ", " + content.levelLine;
}

IntroFade IntroFade::in(double now, double current) { return {current, 1, now, kIntroFadeIn, true}; }

IntroFade IntroFade::out(double now, double current) { return {current, 0, now, kIntroFadeOut, false}; }

double IntroFade::valueAt(double t) const {
  if (!(duration > 0) || isFinished(t)) return to;
  const double p = std::clamp((t - start) / duration, 0.0, 1.0);
  // Quadratic easing: fast then slow on the way in, slow then fast on the way out.
  const double eased = easeOut ? 1 - (1 - p) * (1 - p) : p * p;
  return from + (to - from) * eased;
}

double introScale(double v, bool reduceMotion) {
  if (reduceMotion) return 1;
  return kIntroStartScale + (1 - kIntroStartScale) * std::clamp(v, 0.0, 1.0);
}

}  // namespace tarnwick::battle
