#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cloudsave/SaveSnapshot.h"
#include "model/RaidState.h"
#include "model/SavedGame.h"
#include "server/ServerDate.h"
#include "support/Hashing.h"
#include "support/PreferencesStore.h"

namespace tarnwick {
namespace {

SaveSnapshot::Bytes bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Every synced preference stored in its own kind, under the names the
// game model writes them with.
void fillStore(PreferencesStore& store) {
  store.setData(kSavedGameKey, bytes(R"({"gold":12})"));
  store.setData(kRunKey, bytes(R"({"hero":"knight"})"));
  store.setData(kLegacyKey, bytes(R"({"heirlooms":["a"]})"));
  store.setDouble(kLegacyConcludedKey, 819000000.5);
  store.setData(kCreatureBestiaryKey, bytes(R"({"seen":[]})"));
  store.setString(kModeKey, "roguelike");
}

Date at(std::string_view text) { return *parseServerDate(text); }

TEST(SaveSnapshotTest, CaptureTakesEachSyncedPreferenceAsStored) {
  MemoryPreferencesStore store;
  fillStore(store);
  store.setString("Mirefold.savedGame.test", "not carried");
  const SaveSnapshot snapshot = SaveSnapshot::capture(&store);
  EXPECT_EQ(snapshot, (SaveSnapshot{.schema = 1,
                                    .classic = bytes(R"({"gold":12})"),
                                    .run = bytes(R"({"hero":"knight"})"),
                                    .legacy = bytes(R"({"heirlooms":["a"]})"),
                                    .legacyConcluded = 819000000.5,
                                    .bestiary = bytes(R"({"seen":[]})"),
                                    .mode = "roguelike"}));
  EXPECT_EQ(decodeJsonText<SaveSnapshot>(*snapshot.canonicalText()).value(), snapshot);
}

TEST(SaveSnapshotTest, AValueOfAnotherKindIsLeftOut) {
  struct Case {
    const char* name;
    std::string_view key;
    PrefValue value;
    std::optional<SaveSnapshot::Bytes> SaveSnapshot::*bytesField;
  };
  const Case cases[] = {
      {"a saved game stored as a string", kSavedGameKey, PrefValue("{\"gold\":12}"), &SaveSnapshot::classic},
      {"a run stored as a number", kRunKey, PrefValue(3), &SaveSnapshot::run},
      {"a bestiary stored as a list", kCreatureBestiaryKey, PrefValue(PrefValue::Array{}), &SaveSnapshot::bestiary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryPreferencesStore store;
    fillStore(store);
    store.set(c.key, c.value);
    const SaveSnapshot snapshot = SaveSnapshot::capture(&store);
    EXPECT_FALSE(snapshot.*c.bytesField);
    EXPECT_TRUE(snapshot.legacy);
  }

  MemoryPreferencesStore store;
  fillStore(store);
  store.setString(kLegacyConcludedKey, "819000000.5");
  store.setInt(kModeKey, 1);
  const SaveSnapshot snapshot = SaveSnapshot::capture(&store);
  EXPECT_FALSE(snapshot.legacyConcluded);
  EXPECT_FALSE(snapshot.mode);

  store.setInt(kLegacyConcludedKey, 819000000);  // a whole number is still a time
  EXPECT_EQ(SaveSnapshot::capture(&store).legacyConcluded, 819000000.0);
}

TEST(SaveSnapshotTest, TheCanonicalTextSortsItsKeysAndLeavesAbsentFieldsOut) {
  EXPECT_EQ(SaveSnapshot::capture(nullptr).canonicalText(), R"({"schema":1})");

  const SaveSnapshot snapshot{
      .classic = bytes("{}"), .legacyConcluded = 1.5, .bestiary = bytes("ab"), .mode = "free"};
  EXPECT_EQ(snapshot.canonicalText(), R"({"bestiary":"YWI=","classic":"e30=","legacyConcluded":1.5,"mode":"free","schema":1})");
  // The JSON form keeps the declared order; only the canonical text sorts.
  EXPECT_EQ(encodeJsonText(snapshot).value(),
            R"({"schema":1,"classic":"e30=","legacyConcluded":1.5,"bestiary":"YWI=","mode":"free"})");

  // Keys inside nested values are sorted too, so one content has one text.
  EXPECT_EQ(canonicalJsonText(*parseJson(R"({"b":[{"z":1,"a":2}],"a":null})")), R"({"a":null,"b":[{"a":2,"z":1}]})");

  const SaveSnapshot notFinite{.legacyConcluded = std::numeric_limits<double>::infinity()};
  EXPECT_FALSE(notFinite.canonicalText());
}

TEST(SaveSnapshotTest, TheFingerprintDependsOnlyOnTheContent) {
  MemoryPreferencesStore store;
  fillStore(store);
  const std::string canonical = *SaveSnapshot::capture(&store).canonicalText();
  const std::optional<std::string> print = SaveSnapshot::fingerprint(canonical);
  ASSERT_TRUE(print);
  EXPECT_EQ(*print, sha256Hex(canonical).value());
  EXPECT_EQ(print->size(), 64u);
  EXPECT_EQ(print->find_first_not_of("0123456789abcdef"), std::string::npos);

  // The server's re-serialisation: another key order, spaces, the same values.
  Json reordered = Json::object();
  const Json parsed = *parseJson(canonical);
  for (auto it = parsed.rbegin(); it != parsed.rend(); ++it) reordered[it.key()] = it.value();
  const std::string spaced = reordered.dump(2);
  ASSERT_NE(spaced, canonical);
  EXPECT_EQ(SaveSnapshot::fingerprint(spaced), print);

  store.setString(kModeKey, "free");
  EXPECT_NE(SaveSnapshot::fingerprint(*SaveSnapshot::capture(&store).canonicalText()), print);
}

TEST(SaveSnapshotTest, APayloadThatIsNotASnapshotHasNoFingerprint) {
  const char* const payloads[] = {
      R"({"gold":12,"hero":"knight"})",         // foreign keys only
      R"({"classic":"e30=","mode":"free"})",    // no schema
      R"({"schema":1,"classic":"e30*"})",       // a foreign character
      R"({"schema":1,"classic":"e30"})",        // padding missing
      R"({"schema":1,"classic":"YR=="})",       // bits set under the padding
      R"({"schema":"1"})",                      // a schema that is not a number
      R"([{"schema":1}])",
      "not json",
      "",
  };
  for (const char* payload : payloads) {
    SCOPED_TRACE(payload);
    EXPECT_FALSE(SaveSnapshot::fingerprint(std::string_view(payload)));
  }
  // Null reads as absent, so it fingerprints as the field left out.
  EXPECT_EQ(SaveSnapshot::fingerprint(std::string_view(R"({"schema":1,"mode":null})")),
            SaveSnapshot::fingerprint(std::string_view(R"({"schema":1})")));
}

// ------------------------------------------------------------ summary

SaveSnapshotSummary summary(std::int64_t level, std::optional<std::int64_t> heirlooms, std::int64_t gold,
                            std::string_view updatedAt = "2026-12-19T11:00:00.500Z") {
  SaveSnapshotSummary s{.classic = {.bossLevel = level, .bossName = "Mossback", .gold = gold},
                        .raid = std::nullopt,
                        .updatedAt = at(updatedAt)};
  if (heirlooms) s.raid = SaveSnapshotSummary::Raid{.heroClass = "knight", .realm = "Fen", .heirlooms = *heirlooms};
  return s;
}

TEST(SaveSnapshotSummaryTest, AbsentPartsAreNotWrittenAndReadBackAbsent) {
  const SaveSnapshotSummary bare = summary(12, std::nullopt, 300);
  EXPECT_EQ(encodeJsonText(bare).value(),
            R"({"classic":{"bossLevel":12,"bossName":"Mossback","gold":300},"updatedAt":"2026-12-19T11:00:00.500Z"})");
  EXPECT_EQ(decodeJsonText<SaveSnapshotSummary>(encodeJsonText(bare).value()).value(), bare);

  SaveSnapshotSummary full = summary(12, 4, 300);
  full.classic.creatureID = "Mossback";
  full.classic.heroID = "ranger";
  full.raid->foeName = "Bog Wisp";
  const std::string text = encodeJsonText(full).value();
  EXPECT_EQ(text,
            R"({"classic":{"bossLevel":12,"bossName":"Mossback","creatureID":"Mossback","gold":300,"heroID":"ranger"},)"
            R"("raid":{"heroClass":"knight","realm":"Fen","foeName":"Bog Wisp","heirlooms":4},)"
            R"("updatedAt":"2026-12-19T11:00:00.500Z"})");
  EXPECT_EQ(decodeJsonText<SaveSnapshotSummary>(text).value(), full);
}

TEST(SaveSnapshotSummaryTest, ASummaryWithoutItsRequiredPartsDoesNotDecode) {
  const char* const classic = R"("classic":{"bossLevel":3,"bossName":"Mossback","gold":1})";
  const std::string cases[] = {
      R"({"updatedAt":"2026-12-19T11:00:00.500Z"})",
      std::string("{") + classic + "}",
      std::string("{") + classic + R"(,"updatedAt":"yesterday"})",
      std::string("{") + classic + R"(,"updatedAt":819000000})",
      R"({"classic":{"bossLevel":3,"gold":1},"updatedAt":"2026-12-19T11:00:00.500Z"})",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(decodeJsonText<SaveSnapshotSummary>(text));
  }
  const auto unreadable = decodeJsonText<SaveSnapshotSummary>(cases[2]);
  EXPECT_NE(unreadable.error().describe().find("date"), std::string::npos);

  const auto whole = decodeJsonText<SaveSnapshotSummary>(std::string("{") + classic + R"(,"updatedAt":"2026-12-19T11:00:00Z"})");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->updatedAt, at("2026-12-19T11:00:00.000Z"));
}

TEST(SaveSnapshotSummaryTest, FurtherAlongGoesByBossLevelThenHeirloomsThenGoldThenDate) {
  struct Case {
    const char* name;
    SaveSnapshotSummary a;
    SaveSnapshotSummary b;
    bool aFurther;
    bool bFurther;
  };
  const Case cases[] = {
      {"a raid of 0 heirlooms beats no raid, whatever the gold", summary(12, std::nullopt, 90'000), summary(12, 0, 5),
       false, true},
      {"the boss level decides before heirlooms", summary(13, std::nullopt, 0), summary(12, 40, 90'000), true, false},
      {"heirlooms decide before gold", summary(12, 3, 0), summary(12, 2, 90'000), true, false},
      {"gold decides last of the keys", summary(12, 2, 501), summary(12, 2, 500), true, false},
      {"equal keys: the later copy", summary(12, 2, 500, "2026-12-19T11:00:00.501Z"), summary(12, 2, 500), true,
       false},
      {"an exact tie is further on neither side", summary(12, 2, 500), summary(12, 2, 500), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a.isFurther(c.b), c.aFurther);
    EXPECT_EQ(c.b.isFurther(c.a), c.bFurther);
  }
  EXPECT_EQ(summary(12, std::nullopt, 7).progressKey(), (std::array<std::int64_t, 3>{12, -1, 7}));
}

}  // namespace
}  // namespace tarnwick
