#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heroes/ItemEffect.h"
#include "raid/rules/Boon.h"
#include "support/Json.h"

namespace tarnwick {
namespace {

using E = ItemEffect;
using V = std::vector<ItemEffect>;

TEST(BoonTest, TitlesUseTheTitleNameAndAClampedNumeral) {
  const struct {
    Boon boon;
    const char* title;
  } cases[] = {
      {{BoonKind::fury, 2}, "Fury II"},          {{BoonKind::flask, 1}, "Mending I"},
      {{BoonKind::might, 9}, "Might VII"},       {{BoonKind::vigor, 0}, "Vigor I"},
      {{BoonKind::patience, -3}, "Patience I"},  {{BoonKind::grit, 4}, "Grit IV"},
      {{BoonKind::might, 3}, "Might III"},       {{BoonKind::might, 5}, "Might V"},
      {{BoonKind::might, 6}, "Might VI"},        {{BoonKind::might, 7}, "Might VII"},
      {{BoonKind::grit, 12}, "Grit VII"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.boon.title(), c.title);
}

TEST(BoonTest, EffectsGrowWithTheUnclampedRank) {
  EXPECT_EQ((Boon{BoonKind::might, 2}.effects()), V{E::damageMultiplier(0.04 * 2)});
  EXPECT_EQ((Boon{BoonKind::fury, 3}.effects()), V{E::critical(0.015 * 3, 2)});
  EXPECT_DOUBLE_EQ((Boon{BoonKind::fury, 3}.effects()[0].chance()), 0.045);
  EXPECT_EQ((Boon{BoonKind::vigor, 2}.effects()), V{E::maxHealth(16)});
  EXPECT_EQ((Boon{BoonKind::patience, 1}.effects()), V{E::blowSlow(0.04)});
  EXPECT_EQ((Boon{BoonKind::grit, 3}.effects()), V{E::blowResist(0.04 * 3)});
  EXPECT_EQ((Boon{BoonKind::flask, 3}.effects()), (V{E::maxHealth(4), E::strokeRegen(12)}));

  EXPECT_DOUBLE_EQ((Boon{BoonKind::might, 12}.effects()[0].value()), 0.48);
  EXPECT_EQ((Boon{BoonKind::vigor, 0}.effects()), V{E::maxHealth(0)});
  EXPECT_EQ((Boon{BoonKind::flask, 0}.effects()), (V{E::maxHealth(4), E::strokeRegen(0)}));
}

TEST(BoonTest, JsonUsesTheKindsRawValue) {
  std::vector<std::string> raw;
  for (auto kind : allBoonKinds) raw.emplace_back(rawValue(kind));
  EXPECT_EQ(raw, (std::vector<std::string>{"might", "fury", "vigor", "patience", "grit", "flask"}));

  EXPECT_EQ(*encodeJsonText(Boon{BoonKind::flask, 2}), R"({"kind":"flask","rank":2})");
  auto decoded = decodeJsonText<Boon>(R"({"rank":2,"kind":"flask"})");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, (Boon{BoonKind::flask, 2}));
  EXPECT_EQ(decoded->title(), "Mending II");
  EXPECT_NE((Boon{BoonKind::flask, 2}), (Boon{BoonKind::flask, 3}));
  EXPECT_NE((Boon{BoonKind::flask, 2}), (Boon{BoonKind::grit, 2}));

  for (const char* bad : {R"({"kind":"Mending","rank":2})", R"({"kind":"mending","rank":2})",
                          R"({"kind":"flask"})", R"({"rank":2})", R"({"kind":"flask","rank":1.5})"})
    EXPECT_FALSE(decodeJsonText<Boon>(bad)) << bad;
}

}  // namespace
}  // namespace tarnwick
