// A raid run: the whole state of one run, from the hero and its setup through
// the realms entered, the phase, the foes on offer and the one being fought,
// the hero's health, level and gear, to the statistics the run-end screen and
// the legacy read.
//
// The run is a plain value. Every engine operation takes a run and changes it
// in place; the game model keeps one optional run and stores it after each
// change. A run has no id field: it is identified by `startedAt`.
//
// The engine draws no random numbers. Operations that need chance take a
// list of rolls (`Rolls`) from the caller and read them by position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/ClassMechanics.h"
#include "heroes/HeroClassKit.h"
#include "heroes/HeroClassState.h"
#include "heroes/KeyContext.h"
#include "heroes/SongRule.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicItem.h"
#include "raid/catalogue/RelicLedger.h"
#include "raid/engine/Journey.h"
#include "raid/engine/RaidDifficulty.h"
#include "raid/engine/RunCurves.h"
#include "raid/engine/RunLength.h"
#include "raid/engine/RunPhase.h"
#include "raid/engine/RunPowerSheet.h"
#include "raid/engine/RunValues.h"
#include "raid/engine/StrokeOutcome.h"
#include "raid/rules/Boon.h"
#include "raid/rules/DungeonRule.h"
#include "raid/rules/FoeOffer.h"
#include "raid/rules/FoeSkill.h"
#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick {

// The class-mechanic fields (the evoker's doors through the bard's song) are
// those of `HeroClassState`, which the classic hero shares, so one set of
// class rules serves both modes. Fields ending in `Stored` came after the
// record's first release: like every optional field they are written only
// when present, and an older save without them still loads.
struct RoguelikeRun : HeroClassState {
  using Phase = RunPhase;

  // ---- identity and setup
  std::string heroID;  // an unknown id reads as the default hero
  RunLength length = RunLength::full;
  Date startedAt;  // the run's identity

  // ---- realm path
  std::vector<std::string> realmIDs;         // entered, in order; the last is the current realm
  std::vector<std::string> realmOffers;      // to choose from while choosing a realm
  std::vector<std::string> offeredRealmIDs;  // every realm ever offered, in order

  Phase phase = Phase::choosingRealm;
  int64_t level = 1;
  int64_t xp = 0;  // toward the next level
  std::vector<FoeOffer> offers;
  int64_t offersMade = 0;  // batches of offers drawn so far
  std::optional<FoeOffer> foe;  // the current or last fight's foe; present while fighting
  double enemyHP = 0;
  double enemyMaxHP = 0;
  double health = 0;
  std::optional<double> barrierStored;
  std::optional<double> blowClock;       // seconds toward the foe's next blow
  std::optional<double> petClock;        // seconds toward the pet's next attack
  std::optional<double> partyBlowScale;  // factor on foe blows in a world-event fight
  std::optional<std::vector<FoeOffer>> eventPendingOffers;  // set aside for a world-event fight
  std::optional<double> eventContributionStored;
  std::optional<std::string> worldEventMetID;
  std::optional<bool> resolveShaken;
  double idleSeconds = 0;  // since the hero's last stroke

  // ---- worn gear (catalogue ids)
  std::optional<std::string> weaponID;
  std::optional<std::string> armorID;
  std::optional<std::string> gearID;
  std::optional<std::string> trinketID;
  std::optional<std::string> ringID;  // the relic slot

  std::vector<Boon> boons;
  std::vector<std::string> lootIDs;  // on offer after a won fight
  std::optional<std::vector<std::string>> passedLoot;
  std::vector<std::string> news;  // the stage's lines about the latest steps
  int64_t wins = 0;
  int64_t hits = 0;
  std::vector<std::string> metNames;  // each foe fought, once, in order of meeting
  bool lastStandUsed = false;

  // (fields 37-56: the class state, from HeroClassState)

  // Carried unchanged by the record and its JSON; nothing reads it.
  std::optional<std::map<std::string, std::string>> heroGear;
  std::optional<std::vector<std::string>> heirloomOffers;
  std::optional<std::string> heirloomFoundID;
  std::optional<RelicLedger> heirloomLedger;
  std::optional<int64_t> relicWinStored;  // wins from which the run's relic can turn up
  std::optional<std::string> petStored;   // the pet walking along; unknown reads as none
  std::optional<std::string> petDropStored;  // the pet that can be found in this run
  std::optional<int64_t> petWinStored;       // wins needed before it can be found
  std::optional<std::string> petFoundStored;
  std::optional<bool> petFindAcknowledgedStored;
  std::optional<int64_t> fightStrokes;
  std::optional<double> fightXP;
  std::optional<int64_t> fightStartLevel;
  std::optional<int64_t> healthCurve;  // version of the foe-health curve of the fight
  std::optional<RunRecap> recapStored;
  std::optional<bool> prologueStored;
  std::optional<CombatPace> pastPace;
  std::optional<std::vector<SlainFoe>> slainStored;
  std::optional<CombatPace> fightPace;
  std::optional<RaidDifficulty> difficultyStored;  // absent: a run without a difficulty
  std::optional<int64_t> realmsStored;  // realm steps counting the prologue slot; absent: 6
  std::optional<int64_t> climbStored;   // the level the band starts at
  std::optional<std::string> dungeonBossStored;
  std::optional<std::vector<std::string>> nemesesStored;
  std::optional<std::vector<std::string>> avengedStored;
  std::optional<std::vector<std::string>> staleStored;
  std::optional<double> foeSeedStored;
  // Worn qualities by slot name ("weapon", "armor", "gear", "trinket");
  // a missing entry means standard.
  std::optional<std::map<std::string, ItemQuality>> gearQualityStored;
  std::optional<std::map<std::string, ItemQuality>> lootQualityStored;
  std::optional<std::string> lootUpgradeStored;
  std::optional<std::vector<std::string>> lootUpgradesStored;

  // ---- phase

  // "choosingRealm", "choosingFoe", "fighting", "looting", "dead", "cleared".
  static std::string_view phaseName(Phase phase);
  // A stored phase: a known name; "retired" as `cleared`; any other text as
  // `dead`, so a run of an unknown phase loads as an ended one.
  static Phase phaseFromStored(std::string_view text);

  bool isOver() const { return phase == Phase::dead || phase == Phase::cleared; }
  bool isFighting() const { return phase == Phase::fighting; }

  // Whether the counters of a stored run lie where a played run can take
  // them: level, wins, hits, experience, offers made and fight strokes in
  // 0 ... 10^6, a climb start in 1 ... 300, realm steps in 2 ... the longest
  // route and the relic's win in 1 ... the run's fights. A copy outside them
  // is refused at load, as a run that fails the load checks, so that no later
  // step overflows or loops over a huge count.
  bool storedCountersInRange() const;
  // The most a stored counter (level, wins, hits, experience, offers made,
  // fight strokes) may hold; play never raises the level past it.
  static constexpr int64_t counterCeiling = 1'000'000;
  // The most realm steps a run has: those of a run stored without a count.
  static constexpr int64_t longestRoute = 6;
  // A choice is awaited: always while looting; while choosing a realm or a
  // foe once the run has a win.
  bool awaitsChoice() const;

  // ---- shape of the run

  bool hasPrologue() const { return prologueStored.value_or(false); }
  // Realm steps counting the prologue slot (`realmsStored`, 6 when absent).
  int64_t realmCount() const { return realmsStored.value_or(longestRoute); }
  // Realms after the prologue.
  int64_t totalRealms() const { return realmCount() - 1; }
  // Rows of the journey: the realms after the prologue, plus the prologue.
  int64_t realmRows() const { return totalRealms() + (hasPrologue() ? 1 : 0); }
  // Full fights, the prologue's left out: 3 × (realm count − 1).
  int64_t totalFights() const { return 3 * totalRealms(); }
  // Realms cleared for the sheet's depth power: wins / 3, less one with a
  // prologue, never below 0.
  int64_t realmsCleared() const;
  bool isInLastRealm() const { return static_cast<int64_t>(realmIDs.size()) >= realmRows(); }
  bool isInPrologueRealm() const { return realmIDs.size() == 1 && hasPrologue(); }
  // The realm of the last entered id (the first realm when none is entered).
  const RoguelikeDungeon& currentDungeon() const;

  // ---- powers and health

  PowerKey powerKey() const;
  // The run's sheet, from the process-wide cache or freshly built. Shared: it
  // stays valid however the cache changes.
  std::shared_ptr<const PowerSheet> powerSheet() const;
  // The hero's base health: by the roster hero of `heroID` (the default hero
  // for an unknown id).
  double baseHealth() const;
  // 1 without a difficulty, else 1 + 0.04 × (max(level, 1) − 1).
  double difficultyHealthFactor() const;
  // (base health + the sheet's maximum health bonus) × the difficulty factor.
  double unroundedMaxHealth() const;
  int64_t maxHealth() const;
  // 0.3 × the unrounded maximum health once the sheet has barrier regeneration
  // or overheal, else 0.
  double barrierCapacity() const;
  // The stored barrier, at least 0 and at most the capacity, rounded.
  int64_t barrier() const;
  // Fighting below 30 % of the unrounded maximum health.
  bool isWounded() const;
  // The level curve of the fight: taken at the level the fight began at.
  double fightLevelCurve() const;
  // Foe health at the hero's level in fight units.
  double levelFoeHealth() const;

  // The current foe's skills, none without a foe; from the process-wide
  // skill cache.
  std::span<const FoeSkill> foeSkills() const;
  struct SkillStrength {
    double untouched = 1;  // 1 − the effective strength
    double strength = 0.5;  // before the hero's ward
    friend bool operator==(const SkillStrength&, const SkillStrength&) = default;
  };
  // The strength of the current foe's skills at its level (the run's level
  // without a foe), and the share the hero's skill ward leaves untouched.
  SkillStrength foeSkillStrength() const;

  // ---- realm entry and foe offers

  // The reward stage of a realm index: a run of four realms after the
  // prologue maps 0 ... 4 to 0, 1, 2, 4, 5; otherwise the index itself.
  int64_t rewardStage(int64_t realmIndex) const;

  // Enters the next realm of the difficulty's path and draws its first
  // offers; without a difficulty offers up to three realms to choose.
  void enterRealm(Rolls rolls);
  // While choosing a realm: enters offer `index` and goes on.
  void chooseRealm(std::size_t index, Rolls rolls, Date now);
  // After a realm choice, a loot choice or a won fight: the set-aside offers,
  // the realm's next offers, the next realm, or the cleared dungeon.
  void nextChoice(Rolls rolls, Date now);
  // Brings back the offers set aside for a world-event fight.
  void restorePendingOffers(Rolls rolls);
  // Replaces `offers` with the next fight's: a lone guardian every third
  // fight of a realm, else a standard foe beside an elite or challenge foe.
  void makeFoeOffers(Rolls rolls);
  // While choosing a foe: starts the fight with offer `index`.
  void chooseFoe(std::size_t index);
  // The dungeon boss fell, or no realm is left: the run is cleared.
  void clearDungeon(Date now);

  // ---- loot (taking the offered loot; only while looting)
  // Takes loot `id` (none takes nothing), carries (`keep`) or leaves an
  // offered relic that was not chosen, then goes on to the next choice with
  // `rolls`.
  void takeLoot(const std::optional<std::string>& id, bool keep, Rolls rolls, Date now);
  // Draws the loot of a won fight (tier, threat, an optional least quality):
  // looting when anything was drawn, else choosing a foe.
  void resolveLoot(int64_t tier, FoeThreat threat, Rolls rolls, std::optional<ItemQuality> minimum);
  // The experience `foe` is worth at `heroLevel` (the run's level when none).
  int64_t foeExperience(const FoeOffer& foe, std::optional<int64_t> heroLevel) const;
  // Before or after a run: claims heirloom offer `id` (worn when `wear`);
  // none when it was not offered. `leaveRelics` leaves every offer.
  std::optional<RelicItem> claimHeirloom(std::string_view id, bool wear);
  void leaveRelics();

  // Up to three gear items of the draw tier for the hero, one per gear slot
  // but the one the first roll leaves out, then the tier upgrades or reforges
  // of the worn items in the slots drawn. `excluded` starts with the worn
  // ids; `qualityRolls` are the four clamped quality rolls.
  static std::vector<std::string> drawLoot(int tier, std::string_view heroID, std::span<const std::string> excluded,
                                           std::span<const std::string> passed,
                                           std::span<const std::string> reforgeable,
                                           std::span<const double> qualityRolls);
  // A copy of the run wearing pending loot `id` (a relic also joins its
  // ledger); none outside looting or for an id not on offer.
  std::optional<RoguelikeRun> previewWearing(std::string_view id) const;
  // "Reforged <name>: <old> → <new>".
  static std::string reforgeNews(ItemQuality before, const RelicItem& item);
  // The relic `beaten` carried, at its new rank, for a clamped roll; none
  // before the run's relic may turn up, once one was found, or when every
  // relic is owned at rank 5.
  std::optional<RelicItem> dropRelic(const FoeOffer& beaten, double roll);
  // The relic a foe of the realm drops: one not owned yet, else a stronger
  // copy of an owned one.
  std::optional<std::string> relicToDrop(std::string_view realmID, double roll) const;
  std::optional<std::string> strongerCopyToDrop(std::string_view realmID, double roll) const;
  // The inventory note on the relic found this run, none for any other item
  // and in a test run.
  std::optional<std::string> foundRelicNote(const std::optional<std::string>& id) const;
  struct RelicStatus {
    std::string headline;
    std::string text;
    bool found = false;
    friend bool operator==(const RelicStatus&, const RelicStatus&) = default;
  };
  // Where the run's relic hunt stands.
  RelicStatus relicStatus() const;

  // ---- the bard's song and the world event in a run
  // The run's song over `seconds` of singing, by the classic hero's rule at
  // the run's song hits (raised by the sheet's song power).
  SongAdvance advanceSong(Date now, double seconds);
  SongAdvance advanceSong(Date now, double seconds, const LocalCalendar& calendar);
  // The song over `seconds` of singing: advances it, heals, and strikes the
  // current foe with the beats reached; none when no blow happened. Outside
  // a fight, without a foe or with the foe at 0 the song does not move.
  // `rolls` go on to the victory step.
  std::optional<StrokeOutcome> songStrike(Date now, Rolls rolls, double seconds);
  std::optional<StrokeOutcome> songStrike(Date now, Rolls rolls, double seconds, const LocalCalendar& calendar);
  // The phase is fighting and the current foe carries a world-event tag.
  bool isFightingWorldEventFoe() const;
  // Whether a world event's foe may join the offers now: choosing a foe
  // outside the prologue, no event met yet in this run, an ordinary pair on
  // offer and no guardian of the realm.
  bool canOfferWorldEventFoe() const;
  // Offers the event's boss (a guardian at the hero's level, tier 3 loot)
  // after the ordinary offers, replacing an earlier event offer; false, and
  // nothing changed, when it may not be offered.
  bool offerWorldEventFoe(const WorldEventTag& tag, std::string_view bossName);
  // While choosing a foe: removes every world-event offer.
  void dropWorldEventOffers();
  // The event's day ended during its fight: the foe withdraws and the
  // set-aside offers come back (new ones when none were set aside).
  void withdrawWorldEventFoe(Rolls rolls);
  // The event's boss fell for the party while the hero fought it: the hero is
  // paid five times the foe's experience times `share` (never less than the
  // fight already gave), then the guardian's loot of at least superior
  // quality or the set-aside offers. A share that is not a finite number of
  // 0 or more counts as 0.
  void worldEventVictory(Rolls rolls, double share);

  // The guardian of the current realm; none when no name can be found.
  std::optional<std::string> guardianName() const;
  // The foe level the run gives fight n (from 0, prologue fights included).
  int64_t baseFoeLevel(int64_t fight) const;
  // The hero level a run without a difficulty expects after n fights.
  int64_t projectedLevel(int64_t fights) const;
  // The level of an offer of the threat for the current fight.
  int64_t offerLevel(FoeThreat threat, int64_t bonus) const;
  // The level of an offer in an upward set.
  int64_t surgeLevel(FoeThreat threat, double y) const;

  // Estimated minutes to beat an offer, and left in the current fight, from
  // the pace measured so far; none before 40 strokes were measured.
  std::optional<double> minutesToBeat(const FoeOffer& offer, const KeyContext& context) const;
  std::optional<double> minutesLeft(const KeyContext& context) const;

  // The current foe's name, else the first offer's, else "".
  std::string foeName() const;
  int foeClassicLevel() const;
  bool isFoeFrenzied() const;
  // Fighting a regenerating foe whose mending is building up but not at its cap.
  bool isFoeRegenerating() const;
  // Whether the offer is the dungeon boss: a guardian without a world-event
  // tag once the run has entered its last realm.
  bool isDungeonBoss(const FoeOffer& offer) const;

  // ---- gear

  // The item worn in the slot at its recorded quality (the relic at its rank);
  // none for an empty slot or an id the catalogue lacks.
  std::optional<RelicItem> wornItem(ItemSlot slot) const;
  // Weapon, armor, gear, trinket, relic; empty slots left out.
  std::vector<RelicItem> wornItems() const;
  std::vector<std::string> wornItemIDs() const;
  // Wears the item in its slot and records its quality (standard removes the
  // entry); a relic goes into `ringID` without a quality.
  void wearItem(const RelicItem& item);
  // The loot on offer, at its rolled qualities; unknown ids left out.
  std::vector<RelicItem> lootItems() const;
  std::optional<RelicItem> lootItem(std::string_view id) const;
  // Whether an offered item is an upgrade of the item worn in its slot.
  bool isLootUpgrade(std::string_view id) const;

  // ---- pets, nemeses, progress

  // After a win over `beaten`: finds the run's guarded pet when its time has
  // come and the guardian of the last realm fell.
  void findGuardedPet(const FoeOffer& beaten);
  // The stored nemeses not yet avenged, in stored order.
  std::vector<std::string> openNemeses() const;
  // The share of the run done, 0 ... 1.
  double progress() const;
  // Seconds from `startedAt` to the recap's end date; 0 without a recorded
  // end, and never below 0.
  double elapsedSeconds() const;
  // The journey map, one row per realm.
  std::vector<JourneyRealm> journey() const;
  // A wounded knight's resolve shrinks to the roster kit's share.
  void shakeResolve();

  // ---- texts

  // "Prologue", or "Realm 2 of 4".
  std::string realmLabel() const;
  // The share of the next level gathered; 1 at the cap of a run with a difficulty.
  double experienceFraction() const;
  // "12 / 72 XP", or "Max level reached".
  std::string experienceShort() const;
  // "Experience 12 of 72 toward level 2.", or "Maximum level reached."
  std::string experienceLine() const;


  // ---- class kits in a run

  // The roster kits of the run's hero adjusted by the run's sheet; none for a
  // class the hero lacks (and then the sheet is not asked).
  std::optional<Fury> fury() const;
  std::optional<Stances> stances() const;
  std::optional<ArcaneCraft> arcane() const;
  std::optional<Evocation> evocation() const;
  std::optional<Chivalry> chivalry() const;
  std::optional<Flamecraft> flame() const;
  std::optional<Marksmanship> marksmanship() const;
  std::optional<Daylight> daylight() const;
  std::optional<Balladry> ballad() const;

  // The roster record of `heroID` (the knight's for an unknown id). A stroke
  // reads it a dozen times and more; it is looked up in the roster once per
  // change of the id (`heroMemo`), and each read only checks the id.
  const RoguelikeHero& hero() const {
    if (heroMemo == nullptr || heroMemo->id != heroID) heroMemo = &heroDefinition(heroID);
    return *heroMemo;
  }
  HeroClassState& classState() noexcept { return *this; }
  const HeroClassState& classState() const noexcept { return *this; }

  // One stroke through the run's kits: advances the class state and returns
  // what the kits add to the blow. A monk's katas grow with the burst power.
  ClassStrokeYield applyClassKits(const KeyContext& context, double base);

  // ---- the keystroke blow

  // The realm rule of the fight: of the foe's realm, else of the last realm
  // entered; none for a realm without a rule.
  std::optional<DungeonRule> fightRule() const;
  // One keystroke blow on the current foe. None, and the run untouched,
  // outside a fight, without a foe or with the foe at 0 health. `rolls` go on
  // to the victory step; the blow is critical when its chance exceeds
  // `criticalRoll`. `now` dates a cleared dungeon.
  std::optional<StrokeOutcome> hit(KeyContext context, Rolls rolls, double criticalRoll, Date now);
  // The damage of one plain stroke now, in any phase: no rule, skill,
  // critical hit or class kit.
  double strokeDamage() const;
  // Heals in a fight; what overflows the maximum becomes barrier at the
  // sheet's overheal share.
  void heal(double amount);
  // Adds barrier in a fight, up to the capacity.
  void gainBarrier(double amount);
  // Below 30 % health shakes the knight's resolve once per wound; back at
  // half health the mark goes.
  void noteWounds();
  // 1 − 0.25 × the effective skill strength against a hexing foe, else 1.
  double hexFactor() const;

  // ---- victory and defeat

  // Lowers the foe's health by a blow; the recap's totals, a world-event
  // foe's floor and contribution, and the share of experience earned while
  // fighting. Never changes the phase. Returns the damage as counted: an
  // infinite one as the foe's health, not a number as 0.
  double damageFoe(const FoeOffer& foe, const PowerSheet& sheet, double damage);
  // Adds experience and raises levels (healing as the maximum grows); a run
  // with a difficulty stops at level 300.
  void gainExperience(int64_t points);
  // The victory over `foe`: experience, news, nemesis, relic and pet finds,
  // the dungeon's end, the reward and the next choice.
  void winFight(const FoeOffer& foe, int64_t levelBefore, Rolls rolls, Date now);
  // The hero fell to 0: a last stand once per fight, else death.
  void fall(Date now);

  // ---- the fight clock and pet strikes

  // Time passes in a fight: idle time, the foe's mending, its blows against
  // barrier and health, falls, wounds and thorns.
  void advance(double seconds, Rolls rolls, Date now);
  // The strength of one blow of `foe` (the hero's level stands in without one).
  double blowStrength(const std::optional<FoeOffer>& foe, bool frenzied) const;
  // The current foe's, frenzied while the foe is a frenzied one below half health.
  double currentBlowStrength() const;
  struct FoeBlow {
    double damage = 0;      // before the barrier, capped at 10 % of the maximum health
    double baseHealth = 0;  // base health + the sheet's bonus, without the difficulty factor
    friend bool operator==(const FoeBlow&, const FoeBlow&) = default;
  };
  FoeBlow foeBlow() const;
  struct BlowTiming {
    double seconds = 0;  // between blows, or until the hero falls
    double venom = 1;    // the venom factor the seconds were divided by
    friend bool operator==(const BlowTiming&, const BlowTiming&) = default;
  };
  // Seconds between the foe's blows (not raised to the 0.1 s floor here).
  BlowTiming blowInterval() const;
  // The seconds the blow clock counts to: `blowInterval` raised to 0.1 s.
  double blowClockInterval() const;
  // The seconds the pet's clock counts to; none without a pet that strikes
  // on its own.
  std::optional<double> petClockInterval() const;
  // Seconds until unanswered blows would fell the hero; infinite against a
  // foe that does no harm.
  BlowTiming survivalSeconds() const;
  // The pet's strikes for `seconds` more on its clock, all in one blow.
  std::optional<StrokeOutcome> petStrike(Date now, Rolls rolls, double seconds, const LocalCalendar& calendar);
  std::optional<StrokeOutcome> petStrike(Date now, Rolls rolls, double seconds);
  // The end of a blow no key struck (a pet's, a song's): `damage` lands on
  // `struck`, the fight is won when the foe is left at 0, and the outcome
  // counts all of it as bonus damage.
  StrokeOutcome landUnkeyedBlow(const FoeOffer& struck, const PowerSheet& sheet, double damage, double foeFactor,
                                int64_t levelBefore, Rolls rolls, Date now);

  // ---- load repair of a stored run

  // A uniform draw in [0, 1), for the two refills of the repair.
  using UnitDraw = std::function<double()>;
  // A decoded stored run made sound to resume: retired item ids renamed and
  // repeats dropped, worn slots checked against the catalogue, health and
  // barrier clamped, the offers and the current foe repaired, a fight's foe
  // health brought to the current curve, met names kept to catalogue names,
  // short realm or foe offers refilled, the app-switch state cleared. The
  // refills draw from the system random source, or from `draw`. The current
  // foe of a world-event fight keeps its tag, so that the fight can still be
  // withdrawn or settled. Counters out of the stored range are never
  // looped over. The fight clocks hold at most one interval, and a blow
  // scale stays only as a finite positive factor of a world-event fight.
  static RoguelikeRun migrate(RoguelikeRun run);
  static RoguelikeRun migrate(RoguelikeRun run, const UnitDraw& draw);
  // A stored offer repaired for `run`: a catalogue name of its band not among
  // `usedNames`, a reward with loot, and no world-event tag.
  static FoeOffer repairedOffer(const FoeOffer& offer, const NameSet& usedNames, const RoguelikeRun& run);

  // All 88 fields in declared order, stopping at the first difference;
  // numbers numerically (a NaN is never equal), texts by value.
  friend bool operator==(const RoguelikeRun& a, const RoguelikeRun& b);

  // Not part of the run's value (no field, never stored or compared): the
  // last sheet found in the shared cache, with its key and the cache's
  // revision then. A stroke reads the sheet a dozen times; while the cache is
  // unchanged and the run's own fields still match the key, the sheet is the
  // one the cache would find, without a key built for every read.
  struct PowerSheetMemo {
    PowerKey key;
    std::shared_ptr<const PowerSheet> sheet;
    std::uint64_t cacheRevision = 0;
  };
  mutable std::optional<PowerSheetMemo> powerSheetMemo;
  // Not part of the run's value either: the roster record `hero()` found
  // last. Roster records live as long as the program, so a copy of the run
  // may keep the pointer.
  mutable const RoguelikeHero* heroMemo = nullptr;

 private:
  bool matchesPowerKey(const PowerKey& key) const;
};

// The stored form of a phase is its name; reading is lenient (see
// `phaseFromStored`) and fails only on a value that is not a string.
template <>
struct JsonCoding<RoguelikeRun::Phase> {
  static void encode(Json& out, RoguelikeRun::Phase phase) { out = std::string(RoguelikeRun::phaseName(phase)); }
  static bool decode(const Json& in, RoguelikeRun::Phase& out, JsonDecoder& d) {
    if (!in.is_string()) return d.fail("expected a string");
    out = RoguelikeRun::phaseFromStored(in.get_ref<const std::string&>());
    return true;
  }
};

// The 88 fields under their names in declared order. The 23 plain fields are
// always written and required; the 65 optional ones are written only when
// present and read as absent when missing or null. A foe offer's threat
// stored as an unknown word reads as a guardian.
void toJson(Json& out, const RoguelikeRun& run);
bool fromJson(const Json& in, RoguelikeRun& run, JsonDecoder& d);

// The reward of an offer of a threat at a reward stage, with the boon kind
// picked by a roll: loot of the stage's lower tier for a standard foe, loot
// and a boon for an elite or challenge foe, loot one tier higher (at most 3)
// for a guardian.
FoeReward rewardForThreat(FoeThreat threat, int64_t stage, double roll);

// The loot tiers of a reward stage 0 ... 5 (clamped): 1-1, 1-1, 1-2, 2-2, 2-3, 3-3.
struct LootTierRange {
  int low = 1;
  int high = 1;
  friend bool operator==(const LootTierRange&, const LootTierRange&) = default;
};
LootTierRange lootTierRange(int64_t stage);

// A loot quality rolled for a foe of the threat, the run's progress lifting
// the odds: the quality and the value q it was read from.
struct QualityRoll {
  ItemQuality quality = ItemQuality::standard;
  double value = 0;
  friend bool operator==(const QualityRoll&, const QualityRoll&) = default;
};
QualityRoll rollItemQuality(FoeThreat threat, double roll, double progress);

// The chance that a new run hides a pet, by the hero's clears at the chosen
// rank: 0.8, 0.3, 0.15, 0.075, then halving.
double petFindChance(int64_t clears);
// The win after which a run's relic drops: from 6 up to `fights`, picked by
// the roll.
int64_t relicDropWin(int64_t fights, double roll);

}  // namespace tarnwick
