#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/Json.h"

namespace tarnwick {
namespace {

enum class Slot { weapon, ring };
constexpr EnumName<Slot> kSlotNames[] = {{Slot::weapon, "weapon"}, {Slot::ring, "ring"}};
std::span<const EnumName<Slot>> jsonEnumNames(Slot) { return kSlotNames; }

struct Record {
  std::string name;
  int32_t level = 0;
  uint64_t big = 0;
  double ratio = 0;
  std::optional<std::string> note;
  std::vector<int64_t> counts;
  Slot slot = Slot::weapon;
  Date seen;
  bool operator==(const Record&) const = default;
};

void toJson(Json& out, const Record& r) {
  JsonObjectBuilder(out)
      .field("name", r.name)
      .field("level", r.level)
      .field("big", r.big)
      .field("ratio", r.ratio)
      .optional("note", r.note)
      .field("counts", r.counts)
      .field("slot", r.slot)
      .field("seen", r.seen);
}

bool fromJson(const Json& in, Record& r, JsonDecoder& d) {
  return d.object(in) && d.required(in, "name", r.name) && d.required(in, "level", r.level) &&
         d.required(in, "big", r.big) && d.required(in, "ratio", r.ratio) && d.optional(in, "note", r.note) &&
         d.optionalOr(in, "counts", r.counts) && d.optionalOr(in, "slot", r.slot) &&
         d.optionalOr(in, "seen", r.seen);
}

struct DecodeCase {
  const char* what;
  const char* text;
  const char* errorPath;  // nullptr: decodes
};

TEST(JsonTest, DecodeTable) {
  const DecodeCase cases[] = {
      {"all keys", R"({"name":"a","level":2,"big":1,"ratio":0.5,"note":"n","counts":[1],"slot":"ring","seen":5})",
       nullptr},
      {"missing required key", R"({"level":2,"big":1,"ratio":0.5})", "name"},
      {"null required key", R"({"name":null,"level":2,"big":1,"ratio":0.5})", "name"},
      {"null optional reads as absent", R"({"name":"a","level":2,"big":1,"ratio":0.5,"note":null})", nullptr},
      {"fraction in an integer field", R"({"name":"a","level":2.5,"big":1,"ratio":0.5})", "level"},
      {"integral float accepted", R"({"name":"a","level":2.0,"big":1,"ratio":0.5})", nullptr},
      {"integer out of int32 range", R"({"name":"a","level":4294967296,"big":1,"ratio":0.5})", "level"},
      {"negative into unsigned", R"({"name":"a","level":1,"big":-1,"ratio":0.5})", "big"},
      {"integer accepted as double", R"({"name":"a","level":1,"big":1,"ratio":3})", nullptr},
      {"bool is not a number", R"({"name":"a","level":true,"big":1,"ratio":0.5})", "level"},
      {"bad element reports its index", R"({"name":"a","level":1,"big":1,"ratio":0.5,"counts":[1,"x"]})",
       "counts[1]"},
      {"unknown enum name", R"({"name":"a","level":1,"big":1,"ratio":0.5,"slot":"hat"})", "slot"},
      {"not an object", R"([1,2])", ""},
      {"not JSON", R"({"name":)", ""},
  };
  for (const auto& c : cases) {
    auto result = decodeJsonText<Record>(c.text);
    if (!c.errorPath) {
      EXPECT_TRUE(result.ok()) << c.what << ": " << (result.ok() ? "" : result.error().describe());
    } else {
      ASSERT_FALSE(result.ok()) << c.what;
      EXPECT_EQ(result.error().path, c.errorPath) << c.what << ": " << result.error().describe();
    }
  }
}

TEST(JsonTest, RoundTripKeepsFieldOrderAnd64BitIntegersExact) {
  Record r;
  r.name = "Ogr\xC3\xA9moch";
  r.level = 7;
  r.big = (uint64_t{1} << 53) + 1;  // not representable as a double
  r.ratio = 0.1;
  r.counts = {std::numeric_limits<int64_t>::max(), -3};
  r.slot = Slot::ring;
  r.seen = Date{123.25};
  auto text = encodeJsonText(r);
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(*text,
            R"({"name":"Ogrémoch","level":7,"big":9007199254740993,"ratio":0.1,"counts":[9223372036854775807,-3],)"
            R"("slot":"ring","seen":123.25})");
  auto back = decodeJsonText<Record>(*text);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(*back, r);
  // Same value, same bytes.
  EXPECT_EQ(*encodeJsonText(*back), *text);
}

TEST(JsonTest, NonFiniteNumbersAreRefusedAtEncode) {
  Record r;
  r.ratio = std::nan("");
  auto text = encodeJsonText(r);
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error().path, "ratio");

  Json nested = {{"a", {{"b", Json::array({1.0, std::numeric_limits<double>::infinity()})}}}};
  auto nestedText = serializeJson(nested);
  ASSERT_FALSE(nestedText.ok());
  EXPECT_EQ(nestedText.error().path, "a.b[1]");
}

// `depth` arrays (or objects under "a") one inside the other, around 0.
std::string nestOf(std::size_t depth, bool objects) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
  text += "0";
  for (std::size_t i = 0; i < depth; ++i) text += objects ? "}" : "]";
  return text;
}

TEST(JsonTest, NestingIsBoundedWhenReadAndCountsNoBracketInAString) {
  for (const bool objects : {false, true}) {
    EXPECT_TRUE(parseJson(nestOf(kMaxJsonDepth, objects)).ok()) << objects;
    const auto deeper = parseJson(nestOf(kMaxJsonDepth + 1, objects));
    ASSERT_FALSE(deeper.ok()) << objects;
    EXPECT_EQ(deeper.error().message, "nested deeper than 128 levels");
    // Followed by another member: the parser would copy the deep value as
    // the object grew, recursively, if it were let in.
    EXPECT_FALSE(parseJson("{\"deep\":" + nestOf(100'000, objects) + ",\"after\":1}").ok()) << objects;
  }
  // Brackets inside strings, escaped quotes and backslashes among them, are text.
  const std::string brackets(1000, '[');
  const auto quoted = parseJson("[\"" + brackets + "\", \"\\\"" + brackets + "\", \"\\\\\", " +
                                nestOf(kMaxJsonDepth - 1, false) + "]");
  ASSERT_TRUE(quoted.ok()) << quoted.error().describe();
  EXPECT_EQ((*quoted)[1].get<std::string>(), "\"" + brackets);
}

TEST(JsonTest, TheWriterRefusesWhatTheReaderWouldAndWalksAnyDepthWithoutRecursion) {
  // Built in code, 100,000 deep, with a non-finite number at the bottom.
  Json deep = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 100'000; ++i) {
    Json outer = Json::array();
    outer.push_back(std::move(deep));
    deep = std::move(outer);
  }
  const std::optional<std::string> path = findNonFiniteNumber(deep);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->size(), 300'000u);  // "[0]" 100,000 times
  const auto written = serializeJson(deep);
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().message, "nested deeper than 128 levels");

  // What the writer lets out, the reader takes back.
  auto exact = parseJson(nestOf(kMaxJsonDepth, true));
  ASSERT_TRUE(exact.ok());
  const auto text = serializeJson(*exact);
  ASSERT_TRUE(text.ok());
  EXPECT_TRUE(parseJson(*text).ok());
  Json over = Json::array();
  over.push_back(std::move(*exact));
  EXPECT_FALSE(serializeJson(over).ok());
}

TEST(JsonTest, InvalidUtf8IsReplacedNotFatal) {
  Json value = {{"name", std::string("bad\xFF")}};
  auto text = serializeJson(value);
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(*text, "{\"name\":\"bad\xEF\xBF\xBD\"}");
}

}  // namespace
}  // namespace tarnwick
