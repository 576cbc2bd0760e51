// Fuzz-style: every reader of JSON from outside (server replies, stored
// records, the upload queue, flags, the artwork manifest, the update feed)
// is fed a nest of 100,000 arrays or objects followed by another member.
// Each must refuse it as undecodable, never overflow the stack: the parser
// copies a value recursively when the object around it grows, and the
// readers walk what they parsed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "art/sprites/HeroSpriteCatalog.h"
#include "art/store/ArtworkManifest.h"
#include "cloudsave/SaveSnapshot.h"
#include "cloudsave/SaveTransport.h"
#include "common/ScratchFolder.h"
#include "leaderboard/GroupRecords.h"
#include "server/FlagRecords.h"
#include "server/LeaderboardBatcher.h"
#include "server/LeaderboardBoard.h"
#include "server/LeaderboardService.h"
#include "services/UpdateFeed.h"
#include "social/WorldEventSnapshot.h"
#include "support/JsonPreferences.h"
#include "support/PreferencesStore.h"

namespace tarnwick {
namespace {

std::string deepNest(bool objects) {
  constexpr std::size_t kDepth = 100'000;
  std::string text;
  text.reserve(kDepth * 6 + 1);
  for (std::size_t i = 0; i < kDepth; ++i) text += objects ? "{\"a\":" : "[";
  text += "1";
  for (std::size_t i = 0; i < kDepth; ++i) text += objects ? '}' : ']';
  return text;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

struct Reader {
  const char* name;
  // The document around the nest, where the reader would take a value.
  std::function<std::string(const std::string& nest)> document;
  // Whether the reader took the document.
  std::function<bool(const std::string& text)> reads;
};

TEST(NestedJson, EveryReaderOfOutsideJsonRefusesAHundredThousandLevels) {
  testing::ScratchFolder folder;
  const std::vector<Reader> readers{
      {"cloud copy (its payload)",
       [](const std::string& nest) { return R"({"revision":1,"deviceId":"d","payload":)" + nest + R"(,"after":1})"; },
       [](const std::string& text) {
         return LeaderboardSaveTransport::parseServerSave(bytesOf(text), Date{}).has_value();
       }},
      {"cloud copy (the payload alone)", [](const std::string& nest) { return nest; },
       [](const std::string& text) {
         // Wrapped as the server would re-write it, with a member after.
         const std::string copy = R"({"revision":1,"deviceId":"d","payload":[)" + text + R"(,2]})";
         return LeaderboardSaveTransport::parseServerSave(bytesOf(copy), Date{}).has_value();
       }},
      {"snapshot fingerprint", [](const std::string& nest) { return R"({"schema":1,"classic":)" + nest + R"(,"x":1})"; },
       [](const std::string& text) { return SaveSnapshot::fingerprint(std::string_view(text)).has_value(); }},
      {"world event", [](const std::string& nest) { return R"({"id":"e","members":)" + nest + R"(,"seed":1})"; },
       [](const std::string& text) { return decodeWorldEventSnapshot(text).ok(); }},
      {"flags", [](const std::string& nest) { return R"({"a":)" + nest + R"(,"b":true})"; },
       [](const std::string& text) { return decodeJsonText<std::map<std::string, FlagValue>>(text).ok(); }},
      {"groups", [](const std::string& nest) { return R"({"groups":)" + nest + R"(,"after":[]})"; },
       [](const std::string& text) { return decodeJsonText<LeaderboardGroupList>(text).ok(); }},
      {"board", [](const std::string& nest) { return R"({"entries":)" + nest + R"(,"after":[]})"; },
       [](const std::string& text) { return decodeJsonText<LeaderboardBoard>(text).ok(); }},
      {"upload queue", [](const std::string& nest) { return R"([{"id":)" + nest + R"(,"after":1},{}])"; },
       [&folder, files = 0](const std::string& text) mutable {
         const auto file = folder.path() / ("leaderboard-queue-" + std::to_string(++files) + ".json");
         testing::writeBytes(file, bytesOf(text));
         const bool read = !LeaderboardBatcher::loadQueue(file).empty();
         return read || std::filesystem::exists(file);  // an unreadable queue is moved aside
       }},
      {"stored record", [](const std::string& nest) { return R"({"id":)" + nest + R"(,"name":"Rowan"})"; },
       [](const std::string& text) {
         MemoryPreferencesStore store;
         store.setData("record", bytesOf(text));
         return readJsonData<LeaderboardAccount>(store, "record").has_value();
       }},
      {"artwork manifest",
       [](const std::string& nest) {
         return R"({"baseURL":"https://h/a","release":"r","assets":{"a":)" + nest +
                R"(,"b":{"path":"b.png","sha256":"ab","byteCount":1}}})";
       },
       [](const std::string& text) { return decodeArtworkManifest(text).ok(); }},
      {"hero sprite catalogue", [](const std::string& nest) { return R"({"heroes":)" + nest + R"(,"after":1})"; },
       [](const std::string& text) { return decodeHeroSpriteCatalog(text).ok(); }},
      {"update feed", [](const std::string& nest) { return R"({"payload":)" + nest + R"(,"signature":"AA=="})"; },
       [](const std::string& text) { return readSignedFeed(text, UpdatePublicKey{}).ok(); }},
  };
  for (const bool objects : {false, true}) {
    const std::string nest = deepNest(objects);
    for (const Reader& reader : readers) {
      EXPECT_FALSE(reader.reads(reader.document(nest))) << reader.name << (objects ? ", objects" : ", arrays");
    }
  }
}

TEST(NestedJson, TheRefusalSaysWhy) {
  const auto refused = decodeJsonText<LeaderboardGroupList>(R"({"groups":)" + deepNest(false) + "}");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().describe(), "nested deeper than 128 levels");
}

}  // namespace
}  // namespace tarnwick
