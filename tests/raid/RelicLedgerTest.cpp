#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "raid/catalogue/RelicLedger.h"
#include "support/Json.h"

namespace tarnwick {
namespace {

using Ids = std::vector<std::string>;
using Ranks = std::map<std::string, int>;

TEST(RelicLedgerTest, NormalizedRepairsOwnedIdsAndRanks) {
  const struct {
    const char* name;
    Ids owned;
    std::optional<Ranks> ranks;
    Ids expectedOwned;
    std::optional<Ranks> expectedRanks;
  } cases[] = {
      {"repeats keep the first occurrence",
       {"heart-of-the-briar", "heart-of-the-briar", "bastion-lantern"}, std::nullopt,
       {"heart-of-the-briar", "bastion-lantern"}, std::nullopt},
      {"a retired id collapses into its replacement at the first position",
       {"bastion-lantern", "coral-band", "heart-of-the-briar", "ring-of-the-abyss"}, std::nullopt,
       {"bastion-lantern", "ring-of-the-abyss", "heart-of-the-briar"}, std::nullopt},
      {"three retired rings become one relic",
       {"knucklebone-ring", "ring-of-the-howl", "ring-of-avalanches"}, std::nullopt,
       {"ring-of-the-last-clan"}, std::nullopt},
      {"the highest rank of collapsed ids wins",
       {"coral-band", "ring-of-the-abyss"}, Ranks{{"coral-band", 2}, {"ring-of-the-abyss", 4}},
       {"ring-of-the-abyss"}, Ranks{{"ring-of-the-abyss", 4}}},
      {"the higher rank wins in either order",
       {"coral-band", "ring-of-the-abyss"}, Ranks{{"coral-band", 4}, {"ring-of-the-abyss", 2}},
       {"ring-of-the-abyss"}, Ranks{{"ring-of-the-abyss", 4}}},
      {"ranks are capped at five",
       {"tidecallers-ring"}, Ranks{{"tidecallers-ring", 7}}, {"ring-of-the-abyss"}, Ranks{{"ring-of-the-abyss", 5}}},
      {"a zero rank beside a real one keeps the real one",
       {"coral-band", "ring-of-the-abyss"}, Ranks{{"coral-band", 0}, {"ring-of-the-abyss", 3}},
       {"ring-of-the-abyss"}, Ranks{{"ring-of-the-abyss", 3}}},
      {"ranks of ids not owned are dropped",
       {"bastion-lantern"}, Ranks{{"bastion-lantern", 1}, {"heart-of-the-briar", 3}},
       {"bastion-lantern"}, Ranks{{"bastion-lantern", 1}}},
      {"an only rank of zero gives absent ranks",
       {"bastion-lantern"}, Ranks{{"bastion-lantern", 0}}, {"bastion-lantern"}, std::nullopt},
      {"negative ranks are dropped",
       {"bastion-lantern"}, Ranks{{"bastion-lantern", -2}}, {"bastion-lantern"}, std::nullopt},
      {"empty ranks become absent", {"bastion-lantern"}, Ranks{}, {"bastion-lantern"}, std::nullopt},
      {"a rank of an owned id that is not retired stays",
       {"heart-of-the-briar"}, Ranks{{"heart-of-the-briar", 3}}, {"heart-of-the-briar"},
       Ranks{{"heart-of-the-briar", 3}}},
      {"unknown ids pass unchanged",
       {"no-such-relic"}, Ranks{{"no-such-relic", 2}}, {"no-such-relic"}, Ranks{{"no-such-relic", 2}}},
      {"nothing owned", {}, Ranks{{"coral-band", 2}}, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto repaired = RelicLedger::normalized(c.owned, c.ranks);
    EXPECT_EQ(repaired.owned, c.expectedOwned) << c.name;
    EXPECT_EQ(repaired.ranks, c.expectedRanks) << c.name;
  }
}

TEST(RelicLedgerTest, EqualityTellsAbsentRanksFromEmptyOnes) {
  const RelicLedger absent{{"bastion-lantern"}, std::nullopt};
  const RelicLedger empty{{"bastion-lantern"}, Ranks{}};
  EXPECT_EQ(absent, (RelicLedger{{"bastion-lantern"}, std::nullopt}));
  EXPECT_NE(absent, empty);
  EXPECT_NE(absent, (RelicLedger{{"bastion-lantern", "heart-of-the-briar"}, std::nullopt}));
  EXPECT_NE((RelicLedger{{"a", "b"}, std::nullopt}), (RelicLedger{{"b", "a"}, std::nullopt}));
  EXPECT_NE((RelicLedger{{"a"}, Ranks{{"a", 1}}}), (RelicLedger{{"a"}, Ranks{{"a", 2}}}));
}

TEST(RelicLedgerTest, JsonForm) {
  const RelicLedger ledger{{"heart-of-the-briar", "bastion-lantern"}, Ranks{{"heart-of-the-briar", 2}}};
  EXPECT_EQ(*encodeJsonText(ledger),
            R"({"owned":["heart-of-the-briar","bastion-lantern"],"ranks":{"heart-of-the-briar":2}})");
  EXPECT_EQ(*decodeJsonText<RelicLedger>(*encodeJsonText(ledger)), ledger);

  auto withoutRanks = decodeJsonText<RelicLedger>(R"({"owned":["bastion-lantern"],"extra":true})");
  ASSERT_TRUE(withoutRanks);
  EXPECT_EQ(withoutRanks->ranks, std::nullopt);
  EXPECT_EQ(*encodeJsonText(*withoutRanks), R"({"owned":["bastion-lantern"]})");
  EXPECT_EQ(decodeJsonText<RelicLedger>(R"({"owned":[],"ranks":null})")->ranks, std::nullopt);

  EXPECT_EQ(*encodeJsonText(RelicLedger{{}, Ranks{}}), R"({"owned":[],"ranks":{}})");
  EXPECT_EQ(decodeJsonText<RelicLedger>(R"({"owned":[],"ranks":{}})")->ranks, Ranks{});

  for (const char* bad : {R"({"ranks":{}})", R"({"owned":null})", R"({"owned":"bastion-lantern"})",
                          R"({"owned":[1]})", R"({"owned":[],"ranks":[]})", R"({"owned":[],"ranks":{"a":"2"}})",
                          R"({"owned":[],"ranks":{"a":1.5}})", "[]"})
    EXPECT_FALSE(decodeJsonText<RelicLedger>(bad)) << bad;
}

TEST(RelicLedgerTest, RanksRiseOnlyForOwnedIdsAndCapAtFive) {
  using Ranks = std::optional<std::map<std::string, int>>;
  struct Case {
    const char* label;
    std::string id;
    int rank;
    Ranks expected;
  };
  const Case cases[] = {
      {"a first rank creates the map", "a", 1, std::map<std::string, int>{{"a", 1}}},
      {"capped at 5", "a", 9, std::map<std::string, int>{{"a", 5}}},
      {"not owned", "z", 3, std::nullopt},
      {"not above 0", "a", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    RelicLedger ledger{{"a", "b"}, std::nullopt};
    ledger.raiseRank(c.id, c.rank);
    EXPECT_EQ(ledger.ranks, c.expected) << c.label;
  }
  RelicLedger ledger{{"a"}, std::map<std::string, int>{{"a", 3}}};
  ledger.raiseRank("a", 2);  // never lowers
  EXPECT_EQ(ledger.rank("a"), 3);

  // Lowering takes one rank back; the last one leaves absent ranks, the
  // form a repaired ledger has.
  ledger.lowerRank("a");
  EXPECT_EQ(ledger.rank("a"), 2);
  ledger.lowerRank("a");
  ledger.lowerRank("a");
  EXPECT_EQ(ledger, (RelicLedger{{"a"}, std::nullopt}));
  ledger.lowerRank("a");
  EXPECT_EQ(ledger, (RelicLedger{{"a"}, std::nullopt}));

  // Adding is once; removing takes every occurrence and the rank.
  RelicLedger owned{{"a", "b", "a"}, std::map<std::string, int>{{"a", 2}, {"b", 1}}};
  owned.add("b");
  owned.add("c");
  EXPECT_EQ(owned.owned, (std::vector<std::string>{"a", "b", "a", "c"}));
  owned.remove("a");
  EXPECT_EQ(owned, (RelicLedger{{"b", "c"}, std::map<std::string, int>{{"b", 1}}}));
  owned.remove("b");
  EXPECT_EQ(owned, (RelicLedger{{"c"}, std::nullopt}));
}

}  // namespace
}  // namespace tarnwick
