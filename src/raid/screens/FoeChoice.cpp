#include "raid/screens/FoeChoice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/layers/Palette.h"
#include "heroes/KeyContext.h"
#include "progress/CreatureBestiary.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/engine/RunCurves.h"
#include "raid/screens/DurationText.h"
#include "raid/screens/Paging.h"
#include "raid/screens/RaidPalette.h"
#include "support/Calendar.h"
#include "support/DateText.h"
#include "support/NumberFormat.h"
#include "support/Text.h"

namespace tarnwick::screens {

namespace {

constexpr std::array<std::int64_t, 5> kDungeonBossLevels{60, 120, 180, 240, 300};
// The most heroes a world event takes.
constexpr int kPartyLimit = 3;
// The world-event boss pays this many times an ordinary foe's experience.
constexpr double kWorldEventExperience = 5;
// The strokes a minute and the health per stroke the game is tuned for.
constexpr double kDesignHealthPerMinute = 120;

bool isWorldEvent(const FoeOffer& offer) { return offer.worldEvent.has_value(); }

std::string str(std::int64_t n) { return std::to_string(n); }

// Rounded to the nearest whole percent, halves away from zero.
std::int64_t percent(double share) { return roundToInt64(share * 100); }

}  // namespace

// ---------------------------------------------------------------- screen

std::string foeChoiceTitle(const RoguelikeRun& run) {
  if (!run.offers.empty() && run.isDungeonBoss(run.offers.front())) return "Face the Dungeon Boss";
  if (run.offers.size() == 1) return "Your next enemy";
  return "Choose your enemy";
}

std::optional<FoeDifficultyLine> foeDifficultyLine(const RoguelikeRun& run) {
  if (!run.difficultyStored) return std::nullopt;
  const RaidDifficulty d = *run.difficultyStored;
  const std::int64_t total = run.realmCount() - (run.hasPrologue() ? 0 : 1);
  const std::int64_t entered = static_cast<std::int64_t>(run.realmIDs.size());
  const std::int64_t bossLevel = kDungeonBossLevels[static_cast<std::size_t>(d.rank)];
  FoeDifficultyLine line{d, {}, "LV " + str(bossLevel), {}};
  line.text = uppercased(d.name()) + " · " + str(entered) + "/" + str(total) + " · " +
              uppercased(run.currentDungeon().title);
  if (entered < total) {
    const auto& route = RoguelikeDungeon::routes()[static_cast<std::size_t>(d.rank)];
    line.crownHelp = "The dungeon boss waits in " + RoguelikeDungeon::named(route.back()).title + ", at level " +
                     str(bossLevel);
  } else {
    line.crownHelp = "The dungeon boss waits here, at level " + str(bossLevel);
  }
  return line;
}

bool FoeChoicePage::step(int by, std::size_t count) {
  if (count < 2) return false;
  const std::int64_t before = index;
  index = static_cast<std::int64_t>(wrappedIndex(base(count), by, count));
  return index != before;
}

bool FoeChoicePage::select(std::size_t tab, std::size_t count) {
  if (tab >= count) return false;
  const std::int64_t before = index;
  index = static_cast<std::int64_t>(tab);
  return index != before;
}

void FoeChoicePage::afterFight(const std::vector<FoeOffer>& drawn) {
  if (isValid(drawn.size()) && isWorldEvent(drawn[static_cast<std::size_t>(index)])) return;
  index = 0;
}

FightButton fightButton(const RoguelikeRun& run, std::int64_t page, bool joining) {
  if (!FoeChoicePage{page}.isValid(run.offers.size())) return {"Choose an enemy", false};
  const FoeOffer& offer = run.offers[static_cast<std::size_t>(page)];
  if (!isWorldEvent(offer)) return {"Fight " + offer.name, !joining};
  if (joining) return {"Joining the World Event…", false};
  return {"Join the World Event", true};
}

std::optional<std::string> noFoeNote(const RoguelikeRun& run) {
  if (!run.offers.empty()) return std::nullopt;
  return "No enemy waits here, so this journey cannot go on. Begin a new one to play again.";
}

// ---------------------------------------------------------------- an offer

std::int64_t levelGap(const RoguelikeRun& run, const FoeOffer& offer) { return offer.level - run.level; }

bool isOpenNemesis(const RoguelikeRun& run, const FoeOffer& offer) {
  const std::vector<std::string> open = run.openNemeses();
  return std::find(open.begin(), open.end(), offer.name) != open.end();
}

const WorldEventSnapshot* foeWorldEventSnapshot(const FoeOffer& offer, const std::optional<WorldEventSnapshot>& today) {
  if (!offer.worldEvent || !today || today->id != offer.worldEvent->id) return nullptr;
  return &*today;
}

std::int64_t shownExperience(const RoguelikeRun& run, const FoeOffer& offer) {
  const std::int64_t x = run.foeExperience(offer, run.level);
  if (!isWorldEvent(offer)) return x;
  return roundToInt64(kWorldEventExperience * static_cast<double>(x));
}

layers::Color foeAccent(const RoguelikeRun& run, const FoeOffer& offer) {
  using layers::SystemColor;
  if (isWorldEvent(offer)) return {0.35, 0.78, 0.95, 1};
  if (run.isDungeonBoss(offer)) return paletteRelic();
  switch (offer.threat) {
    case FoeThreat::standard:
      return layers::systemColor(levelGap(run, offer) < 3 ? SystemColor::green : SystemColor::orange);
    case FoeThreat::elite: return paletteGold();
    case FoeThreat::challenge: return layers::systemColor(SystemColor::red);
    case FoeThreat::guardian: return paletteRelic();
  }
  return paletteGold();
}

std::string foeTag(const RoguelikeRun& run, const FoeOffer& offer) {
  if (isWorldEvent(offer)) return "WORLD EVENT";
  if (run.isDungeonBoss(offer)) return "DUNGEON BOSS";
  switch (offer.threat) {
    case FoeThreat::elite: return "ELITE";
    case FoeThreat::challenge: return "CHALLENGER";
    case FoeThreat::guardian: return "REALM BOSS";
    case FoeThreat::standard: break;
  }
  return levelGap(run, offer) < 3 ? "SAFE" : "TOUGH";
}

std::string levelGapSuffix(const RoguelikeRun& run, const FoeOffer& offer) {
  const std::int64_t g = levelGap(run, offer);
  if (g == 0) return {};
  return g < 0 ? " · " + str(g) : " · +" + str(g);
}

std::string threatLine(const RoguelikeRun& run, const FoeOffer& offer) {
  if (isWorldEvent(offer))
    return "Shared with your workspace: up to " + str(kPartyLimit) +
           " heroes fight it together, each in their own run. No retreat, and its blows grow while the whole "
           "party is silent.";
  if (run.isDungeonBoss(offer)) return "The last fight: defeat it to clear the dungeon.";
  if (offer.threat == FoeThreat::standard && levelGap(run, offer) >= 3)
    return "Above your level: its blows land much harder. The safer of the two, still a risk.";
  return summary(offer.threat);
}

std::string flavourLine(const RoguelikeRun& run, const FoeOffer& offer, const WorldEventSnapshot* snapshot,
                        std::string_view localeId) {
  if (isWorldEvent(offer)) {
    if (snapshot && !snapshot->members.empty()) {
      std::vector<std::string> names;
      for (const WorldEventSnapshot::Member& member : snapshot->members) names.push_back(member.name);
      return "Fought by " + formatConjunctionList(names, localeId) + ".";
    }
    return "Today's shared foe. Be the first of your workspace.";
  }
  if (run.isDungeonBoss(offer)) return "Master of the dungeon. Fell it and the run is won.";
  if (isOpenNemesis(run, offer)) return "It killed you once. Make it pay.";
  switch (offer.threat) {
    case FoeThreat::elite: return "Hardened and hungry. A boon lies in its hoard.";
    case FoeThreat::challenge: return "Far above you. Glory, if you live.";
    case FoeThreat::guardian:
      return "Keeper of " + RoguelikeDungeon::named(offer.realmID).title + ". Nothing passes it.";
    case FoeThreat::standard: break;
  }
  return "A fair fight, blade to blade.";
}

const std::vector<FoeSkill>& foeSkills(const FoeOffer& offer) {
  return FoeSkill::dealt(offer.name, FoeSkill::count(offer.level, offer.threat));
}

double foeSkillWard(const RoguelikeRun& run, const FoeOffer& offer) {
  const double q = std::min(0.5 + 0.5 * static_cast<double>(std::max(offer.level - 1, 0)) / 99, 2.0);
  const auto sheet = run.powerSheet();
  const double ward = sheet ? sheet->skillWard : 0;
  return 1 - (1 - ward) * q;
}

double faceOffScale(double stageHeight, double foeHeight) {
  const double s = (stageHeight - 14 - 6) / std::max(foeHeight, 96.0);
  if (!std::isfinite(s)) return 1;
  return std::clamp(s, 0.5, 1.0);
}

bool isNewToBestiary(const CreatureBestiary& bestiary, std::string_view name) {
  return bestiary.discoveries.find(std::string(name)) == bestiary.discoveries.end();
}

// ---------------------------------------------------------------- stats

double minutesToKill(const RoguelikeRun& run, const FoeOffer& offer, Date now, const LocalCalendar& calendar) {
  if (const std::optional<double> measured = run.minutesToBeat(offer, KeyContext::atTime(now, calendar)))
    return *measured;
  // Not enough strokes measured: the pace the game is tuned for.
  const std::optional<RaidDifficulty> band =
      offer.difficulty ? std::optional<RaidDifficulty>(RaidDifficulty(*offer.difficulty)) : std::nullopt;
  const std::optional<std::int64_t> climb =
      offer.climbFrom ? std::optional<std::int64_t>(*offer.climbFrom) : std::nullopt;
  const double perMinute = kDesignHealthPerMinute * foeHealth(run.level, band, climb);
  if (!(perMinute > 0)) return 0;
  return offer.maxHealth(run.length) / perMinute;
}

std::string timeValue(double minutes) { return "~" + minutesText(minutes); }

std::string experienceHelp(const RoguelikeRun& run, const FoeOffer& offer, std::string_view localeId) {
  const std::int64_t x = run.foeExperience(offer, run.level);
  std::string text = "+" + formatGroupedInteger(x, localeId) + " XP";
  if (const double factor = offer.skillFactor(); factor != 1)
    text += " (×" + formatDecimal(factor, 2, 2, localeId) + ")";
  const double f = levelGapFactor(offer.level, run.level, run.difficultyStored.has_value());
  if (f < 1) text += ", " + formatGroupedInteger(percent(f), localeId) + "% as it is far below you";
  if (f > 1) text += ", +" + formatGroupedInteger(percent(f - 1), localeId) + "% as it stands above you";
  text += ", " + formatGroupedInteger(roundToInt64(0.6 * static_cast<double>(x)), localeId) + " on the kill";
  return text;
}

std::string experienceValue(std::int64_t experience, std::string_view localeId) {
  return "+" + formatCompactInteger(experience, localeId);
}

std::string partyText(const WorldEventSnapshot* snapshot) {
  if (!snapshot) return "—";
  const double left = snapshot->maxHealth > 0 ? std::max(1 - snapshot->dealt / snapshot->maxHealth, 0.0) : 0.0;
  return str(static_cast<std::int64_t>(snapshot->members.size())) + "/" + str(snapshot->partySize) + " · " +
         str(percent(left)) + "%";
}

std::string partyHelp(const FoeOffer& offer, std::string_view localeId, std::string_view timeZoneId) {
  const std::string ends = offer.worldEvent ? shortTimeText(offer.worldEvent->endsAt, localeId, timeZoneId) : "";
  return "Heroes already in the fight, and the shared health left. It ends at " + ends + ".";
}

LootCell lootCell(const FoeOffer& offer) {
  if (!offer.revealed) return {"Hidden loot", "questionmark.square.dashed"};
  switch (offer.reward.kind()) {
    case FoeReward::Kind::boon: {
      static constexpr std::array<std::string_view, 6> kSymbols{
          "flame.fill", "bolt.fill", "heart.fill", "hourglass", "shield.fill", "heart.text.clipboard.fill"};
      const Boon boon = *offer.reward.grantedBoon();
      return {"Boon", std::string(kSymbols[static_cast<std::size_t>(boon.kind)])};
    }
    case FoeReward::Kind::loot: return {offer.reward.summary(), "shippingbox.fill"};
    case FoeReward::Kind::lootAndBoon: return {"Gear + boon", "shippingbox.fill"};
    case FoeReward::Kind::none: break;
  }
  return {"XP only", "sparkle"};
}

// ---------------------------------------------------------------- tabs

FoeTab foeTab(const RoguelikeRun& run, const FoeOffer& offer, std::string_view localeId) {
  FoeTab tab;
  tab.tag = foeTag(run, offer);
  tab.experience = experienceValue(shownExperience(run, offer), localeId) + " XP";
  tab.level = "LV " + str(offer.level);
  tab.accessibleName = tab.tag + ", " + offer.name + ", level " + str(offer.level);
  if (isOpenNemesis(run, offer)) tab.accessibleName += ", it defeated you once";
  return tab;
}

std::string nemesisHelp() {
  return "It defeated you once. Beat it for +" + str(50) + "% experience and it stops haunting you.";
}

// ---------------------------------------------------------------- strip

std::optional<PartyStrip> partyStrip(const std::optional<WorldEventSnapshot>& party,
                                     std::optional<RoguelikeRun::Phase> phase) {
  if (!party || phase != RoguelikeRun::Phase::fighting) return std::nullopt;
  double total = 0;
  for (const WorldEventSnapshot::Member& m : party->members) total += m.contribution;
  total = std::max(total, 1.0);
  PartyStrip strip;
  strip.accessibleName = "WORLD EVENT";
  for (const WorldEventSnapshot::Member& m : party->members) {
    using Look = PartyStripEntry::Look;
    PartyStripEntry entry{m.name + " " + str(percent(m.contribution / total)) + "%",
                          m.fallen ? Look::fallen : (m.isMe ? Look::me : Look::other)};
    strip.accessibleName += ", " + entry.text;
    strip.members.push_back(std::move(entry));
  }
  const double left = party->maxHealth > 0 ? std::max(1 - party->dealt / party->maxHealth, 0.0) : 0.0;
  strip.left = str(percent(left)) + "% left";
  strip.accessibleName += ", " + strip.left;
  return strip;
}

}  // namespace tarnwick::screens
