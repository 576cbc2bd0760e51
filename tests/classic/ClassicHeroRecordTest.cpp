#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "classic/ClassicHero.h"
#include "classic/SwingMix.h"
#include "heroes/SongState.h"
#include "support/Json.h"

namespace tarnwick {
namespace {

Json encoded(const ClassicHero& hero) {
  auto text = encodeJsonText(hero);
  EXPECT_TRUE(text);
  auto parsed = parseJson(*text);
  EXPECT_TRUE(parsed);
  return *parsed;
}

std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

// Every field holding a value.
ClassicHero populatedHero() {
  ClassicHero hero("monk");
  hero.idleSeconds = 12.5;
  hero.swapApp = "com.example.editor#4";
  hero.swapStrokes = 7;
  hero.recentApps = {"com.example.mail", "com.example.editor#2"};
  hero.fightSwitches = 3;
  hero.rageStored = 11.5;
  hero.resolveStrokes = 1234;
  hero.lineStrokes = 17;
  hero.aimStored = 0.084;
  hero.lightStored = 230;
  hero.lightAfterDusk = false;
  hero.vimMode = Stances::Mode::visual;
  hero.vimOperator = "d";
  hero.vimTextObject = true;
  hero.vimCount = 12;
  hero.vimCommandLine = "w";
  hero.vimFlow = 4;
  hero.vimLastKata = 30;
  hero.vimSelection = 2;
  hero.heatStored = 66.25;
  hero.songState = SongState{
      .singing = true, .tuning = false, .seconds = 95, .pending = 5, .encore = 2.5, .day = 8780, .daySeconds = 600};
  return hero;
}

TEST(ClassicHeroRecord, AFreshKnightEncodesToExactlyThreeKeysAndReadsBackEqual) {
  const ClassicHero fresh("knight");
  const Json json = encoded(fresh);
  EXPECT_EQ(keysOf(json), (std::vector<std::string>{"heroID", "idleSeconds", "recentApps"}));
  EXPECT_EQ(json["heroID"], "knight");
  EXPECT_EQ(json["idleSeconds"], 0);
  EXPECT_TRUE(json["recentApps"].is_array() && json["recentApps"].empty());

  auto decoded = decodeJsonValue<ClassicHero>(json);
  ASSERT_TRUE(decoded) << decoded.error().describe();
  EXPECT_EQ(*decoded, fresh);
}

TEST(ClassicHeroRecord, EveryFieldIsWrittenInDeclarationOrderAndRoundTrips) {
  const ClassicHero hero = populatedHero();
  const Json json = encoded(hero);
  EXPECT_EQ(keysOf(json),
            (std::vector<std::string>{
                "heroID",      "idleSeconds",    "swapApp",       "swapStrokes", "recentApps",     "fightSwitches",
                "rageStored",  "resolveStrokes", "lineStrokes",   "aimStored",   "lightStored",    "lightAfterDusk",
                "vimMode",     "vimOperator",    "vimTextObject", "vimCount",    "vimCommandLine", "vimFlow",
                "vimLastKata", "vimSelection",   "heatStored",    "songState"}));
  EXPECT_EQ(json["vimMode"], "visual");
  EXPECT_EQ(keysOf(json["songState"]),
            (std::vector<std::string>{"singing", "tuning", "seconds", "pending", "encore", "day", "daySeconds"}));
  auto decoded = decodeJsonValue<ClassicHero>(json);
  ASSERT_TRUE(decoded) << decoded.error().describe();
  EXPECT_EQ(*decoded, hero);
}

TEST(ClassicHeroRecord, AFalseFlagIsWrittenAndDiffersFromNone) {
  ClassicHero withFalse("monk");
  withFalse.vimTextObject = false;
  const ClassicHero withNone("monk");
  EXPECT_EQ(encoded(withFalse)["vimTextObject"], false);
  EXPECT_FALSE(encoded(withNone).contains("vimTextObject"));
  EXPECT_NE(withFalse, withNone);
}

TEST(ClassicHeroRecord, ReadingIsStrictAboutRequiredKeysAndTypes) {
  struct Case {
    const char* json;
    bool decodes;
  };
  const Case cases[] = {
      {R"({"heroID":"knight","idleSeconds":0})", false},                                     // no recentApps
      {R"({"heroID":"knight","recentApps":[]})", false},                                     // no idleSeconds
      {R"({"idleSeconds":0,"recentApps":[]})", false},                                       // no heroID
      {R"({"heroID":null,"idleSeconds":0,"recentApps":[]})", false},                         // null required key
      {R"({"heroID":"knight","idleSeconds":"0","recentApps":[]})", false},                   // mistyped required key
      {R"({"heroID":"knight","idleSeconds":0,"recentApps":["a",1]})", false},                // mistyped door
      {R"({"heroID":"knight","idleSeconds":0,"recentApps":[],"lineStrokes":2.5})", false},   // fraction in an Int
      {R"({"heroID":"knight","idleSeconds":0,"recentApps":[],"lineStrokes":2.0})", true},    // integral double
      {R"({"heroID":"knight","idleSeconds":0,"recentApps":[],"vimMode":"Insert"})", false},  // unknown stance
      {R"({"heroID":"knight","idleSeconds":0,"recentApps":[],"swapApp":3})", false},
      {R"({"heroID":"knight","idleSeconds":0,"recentApps":[],"lightAfterDusk":1})", false},
      {R"({"heroID":"knight","idleSeconds":0,"recentApps":[],"songState":{"singing":true}})", false},
      {R"({"heroID":"knight","idleSeconds":0,"recentApps":[],"rageStored":null,"future":{"x":1}})", true},
      {R"(["heroID","knight"])", false},
  };
  for (const Case& c : cases) {
    auto decoded = decodeJsonText<ClassicHero>(c.json);
    EXPECT_EQ(static_cast<bool>(decoded), c.decodes) << c.json;
  }
}

TEST(ClassicHeroRecord, ANullSongReadsAsNoSong) {
  auto decoded = decodeJsonText<ClassicHero>(R"({"heroID":"bard","idleSeconds":3,"recentApps":[],"songState":null})");
  ASSERT_TRUE(decoded) << decoded.error().describe();
  EXPECT_EQ(decoded->songState, std::nullopt);
  EXPECT_EQ(decoded->idleSeconds, 3);
}

TEST(ClassicHeroRecord, ASongNeedsEveryKeyButTheDay) {
  auto noDay =
      decodeJsonText<SongState>(R"({"singing":false,"tuning":true,"seconds":1,"pending":2,"encore":3,"daySeconds":4})");
  ASSERT_TRUE(noDay) << noDay.error().describe();
  EXPECT_EQ(*noDay, (SongState{.singing = false,
                               .tuning = true,
                               .seconds = 1,
                               .pending = 2,
                               .encore = 3,
                               .day = std::nullopt,
                               .daySeconds = 4}));
  EXPECT_EQ(encodeJsonText(*noDay)->find("\"day\""), std::string::npos);

  EXPECT_FALSE(
      decodeJsonText<SongState>(R"({"singing":false,"tuning":true,"seconds":1,"pending":2,"day":5,"daySeconds":4})"));
}

TEST(ClassicHeroRecord, EqualityComparesDoorsInOrderTextsCanonicallyAndNumbersByValue) {
  ClassicHero a("evoker");
  a.recentApps = {"mail", "editor"};
  ClassicHero b = a;
  b.recentApps = {"editor", "mail"};
  EXPECT_NE(a, b);

  // "é" composed and decomposed are the same text.
  ClassicHero composed("evoker");
  composed.swapApp = "caf\u00E9";
  ClassicHero decomposed("evoker");
  decomposed.swapApp = "cafe\u0301";
  EXPECT_EQ(composed, decomposed);
  decomposed.swapApp = "cafe";
  EXPECT_NE(composed, decomposed);

  ClassicHero notANumber("engineer");
  notANumber.heatStored = std::numeric_limits<double>::quiet_NaN();
  EXPECT_NE(notANumber, notANumber);

  ClassicHero bard("bard");
  bard.songState = SongState{};
  EXPECT_NE(bard, ClassicHero("bard"));
}

TEST(ClassicHeroRecord, AStoredCommandLineIsCutToItsFirstCharacterAtLoad) {
  struct Case {
    const char* stored;
    const char* kept;
  };
  const Case cases[] = {{"wq", "w"}, {"w", "w"}, {"", ""}, {"\u00E9crire", "\u00E9"}, {"\u2190x", "\u2190"}};
  for (const Case& c : cases) {
    Json json = Json::object();
    json["heroID"] = "monk";
    json["idleSeconds"] = 0;
    json["recentApps"] = Json::array();
    json["vimCommandLine"] = c.stored;
    auto decoded = decodeJsonValue<ClassicHero>(json);
    ASSERT_TRUE(decoded) << c.stored;
    EXPECT_EQ(decoded->vimCommandLine, std::optional<std::string>(c.kept)) << c.stored;
  }
}

TEST(ClassicHeroRecord, AnUnknownHeroDecodesAndReadsAsTheKnight) {
  auto decoded = decodeJsonText<ClassicHero>(R"({"heroID":"paladin","idleSeconds":0,"recentApps":[]})");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->heroID, "paladin");
  EXPECT_EQ(decoded->hero().id, "knight");
  EXPECT_TRUE(decoded->chivalry().has_value());
}

TEST(ClassicHeroRecord, ResettingForTheNextBossKeepsOnlyWhatOutlivesAFight) {
  ClassicHero hero = populatedHero();
  hero.resetFightMechanics();

  ClassicHero expected("monk");
  expected.idleSeconds = 12.5;
  expected.swapStrokes = 7;
  expected.lightStored = 230;
  expected.lightAfterDusk = false;
  expected.songState = SongState{
      .singing = true, .tuning = false, .seconds = 95, .pending = 0, .encore = 2.5, .day = 8780, .daySeconds = 600};
  EXPECT_EQ(hero, expected);
}

TEST(SwingMixTest, NeverShowsOneAttackThreeTimesInARow) {
  SwingMix mix;
  EXPECT_EQ(mix.next(0.7), HeroAttack::secondary);
  EXPECT_EQ(mix.streak, 1);
  EXPECT_EQ(mix.next(0.7), HeroAttack::secondary);
  EXPECT_EQ(mix.streak, 2);
  EXPECT_EQ(mix.next(0.7), HeroAttack::primary);
  EXPECT_EQ(mix.streak, 1);

  SwingMix low;
  EXPECT_EQ(low.next(0.2), HeroAttack::primary);
  EXPECT_EQ(low.next(0.2), HeroAttack::secondary);
  EXPECT_EQ(low.streak, 1);
}

TEST(SwingMixTest, AfterASpecialTheMixTurnsToPrimaryAndANaNRollRepeats) {
  SwingMix mix{HeroAttack::special, 1};
  EXPECT_EQ(mix.next(0.1), HeroAttack::primary);

  SwingMix repeat{HeroAttack::primary, 1};
  EXPECT_EQ(repeat.next(std::nan("")), HeroAttack::primary);
  EXPECT_EQ(repeat.next(std::nan("")), HeroAttack::secondary);  // the streak forces a switch
}

TEST(SwingMixTest, AttacksReadOnlyFromTheirExactRawValues) {
  EXPECT_EQ(heroAttackFromRawValue("special"), HeroAttack::special);
  EXPECT_EQ(heroAttackFromRawValue("Special"), std::nullopt);
  std::vector<std::string_view> names;
  for (HeroAttack attack : allHeroAttacks()) names.push_back(rawValue(attack));
  EXPECT_EQ(names, (std::vector<std::string_view>{"primary", "secondary", "special"}));
}

}  // namespace
}  // namespace tarnwick
