// The aside copy of unreadable bytes: where it goes, and when none is made.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "support/UnreadableCopy.h"

namespace tarnwick {
namespace {

constexpr std::string_view kKey = "Mirefold.record";

struct Case {
  const char* what;
  std::map<std::string, std::string> stored;  // data values already in the store
  std::optional<std::string> expectedKey;      // where the copy goes; none: no copy
};

TEST(UnreadableCopyTest, TheCopyGoesToTheFirstFreeNameUnlessTheBytesAreKeptOrGone) {
  const std::string bad = "{\"selected\":{},\"newer\":1}";
  const Case cases[] = {
      {"first copy", {{"Mirefold.record", bad}}, "Mirefold.record.unreadable"},
      {"an earlier different copy stays", {{"Mirefold.record", bad}, {"Mirefold.record.unreadable", "old"}},
       "Mirefold.record.unreadable.2"},
      {"past two different copies",
       {{"Mirefold.record", bad}, {"Mirefold.record.unreadable", "old"}, {"Mirefold.record.unreadable.2", "older"}},
       "Mirefold.record.unreadable.3"},
      {"the same bytes are kept once", {{"Mirefold.record", bad}, {"Mirefold.record.unreadable", bad}}, std::nullopt},
      {"kept once also under a later name",
       {{"Mirefold.record", bad}, {"Mirefold.record.unreadable", "old"}, {"Mirefold.record.unreadable.2", bad}},
       std::nullopt},
      {"replaced meanwhile", {{"Mirefold.record", "{\"fresh\":true}"}}, std::nullopt},
      {"removed meanwhile", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryPreferencesStore store;
    for (const auto& [key, bytes] : c.stored) store.setData(key, PrefValue::Data(bytes.begin(), bytes.end()));
    const std::optional<PreferenceChange> aside = unreadableAsideCopy(store, kKey, bad);
    ASSERT_EQ(aside.has_value(), c.expectedKey.has_value());
    if (!aside) continue;
    EXPECT_EQ(aside->key, *c.expectedKey);
    ASSERT_TRUE(aside->value);
    const std::optional<PrefValue::Data> data = aside->value->dataValue();
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(data->begin(), data->end()), bad);
  }
}

}  // namespace
}  // namespace tarnwick
