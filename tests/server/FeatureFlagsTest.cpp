#include "server/FeatureFlags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "server/ClientFixture.h"
#include "server/SystemVersion.h"

namespace tarnwick {
namespace {

using Values = std::map<std::string, FlagValue>;

class FeatureFlagsTest : public testing::ClientFixture {
 protected:
  std::shared_ptr<LeaderboardService> shared() { return std::shared_ptr<LeaderboardService>(std::move(service)); }

  std::optional<std::string> cache(const std::string& key) {
    auto data = prefs.dataValue(key);
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
  }
  void putCache(const std::string& key, const std::string& text) {
    prefs.setData(key, PrefValue::Data(text.begin(), text.end()));
  }
  void refresh(FeatureFlags& flags) { finish(flags.refresh(FlagContext{})); }

  const std::string cacheKey = key(kFeatureFlagsKey);  // before shared() takes the service
};

TEST_F(FeatureFlagsTest, AFreshInstallReadsEveryFlagOffAndLeavesAnEmptyObject) {
  FeatureFlags flags(shared(), &prefs);
  for (FeatureFlag flag : kAllFeatureFlags) {
    EXPECT_FALSE(flags.isOn(flag)) << rawValue(flag);
    EXPECT_EQ(flags.value(flag), FlagValue(false));
  }
  EXPECT_EQ(cache(cacheKey), "{}");
  EXPECT_FALSE(flags.lastRefresh.peek());

  // Without preferences nothing is read or written.
  FeatureFlags bare(flags.service(), nullptr);
  EXPECT_TRUE(bare.values.peek().empty());
}

TEST_F(FeatureFlagsTest, TheCacheIsReadOnceAndWrittenOnEveryAssignment) {
  auto svc = shared();
  putCache(cacheKey, R"({"workspaces":true,"cloud-saves":"yes"})");
  FeatureFlags flags(svc, &prefs);
  EXPECT_TRUE(flags.isOn(FeatureFlag::workspaces));
  EXPECT_EQ(flags.value(FeatureFlag::cloudSaves), FlagValue("yes"));

  // An equal assignment tells nobody, but still writes the key back.
  int changes = 0;
  auto sub = flags.values.observe([&] { ++changes; });
  prefs.remove(cacheKey);
  flags.values.set(flags.values.peek());
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(cache(cacheKey), R"({"cloud-saves":"yes","workspaces":true})");

  // An unreadable cache counts as empty and is overwritten at start.
  for (const char* unreadable : {"not json", R"({"workspaces":null})", R"(["workspaces"])", R"({"a":{"b":1}})"}) {
    SCOPED_TRACE(unreadable);
    putCache(cacheKey, unreadable);
    FeatureFlags reread(svc, &prefs);
    EXPECT_TRUE(reread.values.peek().empty());
    EXPECT_EQ(cache(cacheKey), "{}");
  }
}

TEST_F(FeatureFlagsTest, OnlyTheBooleanTrueTurnsAFlagOnAndUndecodableEntriesDropAlone) {
  struct Case {
    const char* name;
    nlohmann::json answer;
    Values values;
  };
  const Case cases[] = {
      {"true and the number 1",
       {{"workspaces", true}, {"cloud-saves", 1}},
       {{"workspaces", FlagValue(true)}, {"cloud-saves", FlagValue(1)}}},
      {"a text that reads true", {{"share-runs", "true"}}, {{"share-runs", FlagValue("true")}}},
      {"null and an object drop only their flag",
       {{"workspaces", nullptr}, {"world-event", {{"on", true}}}, {"share-runs", true}},
       {{"share-runs", FlagValue(true)}}},
      {"an unknown name is not stored",
       {{"dark-mode", true}, {"workspace-teams", false}},
       {{"workspace-teams", FlagValue(false)}}},
  };
  auto svc = shared();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FeatureFlags flags(svc, &prefs);
    game.flags.answerFlags(c.answer);
    clock.advanceTo(clock.uptime() + 1);
    refresh(flags);
    EXPECT_EQ(flags.values.peek(), c.values);
    EXPECT_EQ(flags.lastRefresh.peek(), clock.now());
    EXPECT_EQ(cache(cacheKey), encodeJsonText(c.values).value());
    for (FeatureFlag flag : kAllFeatureFlags) {
      auto found = c.values.find(std::string(rawValue(flag)));
      EXPECT_EQ(flags.isOn(flag), found != c.values.end() && found->second == FlagValue(true)) << rawValue(flag);
    }
  }
}

TEST_F(FeatureFlagsTest, AnAnswerReplacesTheFlagsAndAFailureChangesNothing) {
  FeatureFlags flags(shared(), &prefs);
  game.flags.answerFlags({{"workspaces", true}, {"cloud-saves", true}});
  refresh(flags);
  ASSERT_TRUE(flags.isOn(FeatureFlag::workspaces));
  const std::optional<Date> refreshed = flags.lastRefresh.peek();
  const std::optional<std::string> cached = cache(cacheKey);

  struct Failure {
    const char* name;
    int status;
    std::optional<std::string> body;
  };
  const Failure failures[] = {{"no flags member", 200, "{}"},
                              {"flags not an object", 200, R"({"flags":[true]})"},
                              {"not JSON", 200, "<html>"},
                              {"404", 404, std::nullopt},
                              {"500", 500, R"({"flags":{"workspaces":false}})"}};
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    server.clearSwitches("/v1/flags");
    if (f.body) {
      server.answerBody("/v1/flags", f.status, *f.body);
    } else {
      server.answerStatus("/v1/flags", f.status);
    }
    refresh(flags);
    EXPECT_TRUE(flags.isOn(FeatureFlag::workspaces));
    EXPECT_EQ(flags.lastRefresh.peek(), refreshed);
    EXPECT_EQ(cache(cacheKey), cached);
  }

  // A flag the next answer leaves out turns off.
  server.clearSwitches("/v1/flags");
  game.flags.answerFlags({{"cloud-saves", true}});
  refresh(flags);
  EXPECT_FALSE(flags.isOn(FeatureFlag::workspaces));
  EXPECT_TRUE(flags.isOn(FeatureFlag::cloudSaves));
}

TEST_F(FeatureFlagsTest, TheRequestOffersAllFiveAsFalseWithTheServicesInstallID) {
  auto svc = shared();
  FeatureFlags flags(svc, &prefs);
  FlagContext context;
  context.level = 7;
  context.installId = "someone-else";
  finish(flags.refresh(context));

  auto requests = server.requests("/v1/flags");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].header("content-type"), "application/json");
  EXPECT_FALSE(requests[0].header("authorization"));  // no token, still sent
  const nlohmann::json expected = {{"flags",
                                    {{"cloud-saves", false},
                                     {"share-runs", false},
                                     {"workspace-teams", false},
                                     {"workspaces", false},
                                     {"world-event", false}}},
                                   {"context", {{"installId", svc->installID()}, {"level", 7}}}};
  EXPECT_EQ(nlohmann::json::parse(requests[0].body), expected);
  EXPECT_EQ(timeouts, std::vector<double>{15});

  // An absent install id is filled too, and a token goes as the bearer.
  tokens->save("tw_token");
  finish(flags.refresh(FlagContext{}));
  requests = server.requests("/v1/flags");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].header("authorization"), "Bearer tw_token");
  EXPECT_EQ(nlohmann::json::parse(requests[1].body)["context"],
            (nlohmann::json{{"installId", svc->installID()}}));
}

TEST_F(FeatureFlagsTest, ABodyThatCannotBeWrittenIsLeftOff) {
  auto answered = run(service->fetchFlags({{"workspaces", FlagValue(std::numeric_limits<double>::infinity())}}, {}));
  EXPECT_EQ(answered, std::nullopt);
  const auto requests = server.requests("/v1/flags");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].body, "");
  EXPECT_EQ(requests[0].header("content-type"), "application/json");
  // The server has no use for a flag request without its body: it refuses it.
  ASSERT_EQ(game.refusals().size(), 1u);
  EXPECT_NE(game.refusals()[0].find(": body: "), std::string::npos) << game.refusals()[0];
  game.clearRefusals();
}

TEST_F(FeatureFlagsTest, EachServerKeepsItsOwnCache) {
  auto here = shared();
  auto there = std::shared_ptr<LeaderboardService>(
      noting(&prefs, WebURL::parse("https://localhost:" + std::to_string(server.port()))));
  ASSERT_NE(here->storageSuffix(), there->storageSuffix());
  {
    FeatureFlags flags(here, &prefs);
    flags.values.set({{"workspaces", FlagValue(true)}});
  }
  FeatureFlags other(there, &prefs);
  EXPECT_FALSE(other.isOn(FeatureFlag::workspaces));
  FeatureFlags same(here, &prefs);
  EXPECT_TRUE(same.isOn(FeatureFlag::workspaces));
}

// ---------------------------------------------------------------- records

TEST(FlagValueTest, DecodesBooleanThenNumberThenTextAndComparesByKind) {
  struct Case {
    const char* json;
    std::optional<FlagValue> value;
  };
  const Case cases[] = {{"true", FlagValue(true)},  {"0", FlagValue(0)},       {"2.5", FlagValue(2.5)},
                        {R"("on")", FlagValue("on")}, {"null", std::nullopt},    {"{}", std::nullopt},
                        {"[true]", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto decoded = decodeJsonText<FlagValue>(c.json);
    ASSERT_EQ(decoded.ok(), c.value.has_value());
    if (c.value) {
      EXPECT_EQ(*decoded, *c.value);
      EXPECT_EQ(encodeJsonText(*decoded).value(), nlohmann::json::parse(c.json).dump());
    }
  }
  EXPECT_EQ(FlagValue(1), FlagValue(1.0));
  EXPECT_NE(FlagValue(true), FlagValue(1));
  EXPECT_NE(FlagValue("1"), FlagValue(1));
  EXPECT_NE(FlagValue("true"), FlagValue(true));
}

TEST(FlagContextTest, TheBundleGivesVersionBuildAndChannelOnlyWhenTheyHaveTheirType) {
  struct Case {
    const char* name;
    BundleInfo::Values bundle;
    std::optional<std::string> appVersion;
    std::optional<std::int64_t> appBuild;
    std::string channel;
  };
  const Case cases[] = {
      {"a whole build", {{"CFBundleShortVersionString", "1.4.0"}, {"CFBundleVersion", "42"}}, "1.4.0", 42, "stable"},
      {"a dotted build", {{"CFBundleVersion", "1.2"}}, std::nullopt, std::nullopt, "stable"},
      {"signs", {{"CFBundleVersion", "-7"}}, std::nullopt, -7, "stable"},
      {"plus sign", {{"CFBundleVersion", "+7"}}, std::nullopt, 7, "stable"},
      {"empty build", {{"CFBundleVersion", ""}}, std::nullopt, std::nullopt, "stable"},
      {"a lone sign", {{"CFBundleVersion", "-"}}, std::nullopt, std::nullopt, "stable"},
      {"beyond 64 bits", {{"CFBundleVersion", "9223372036854775808"}}, std::nullopt, std::nullopt, "stable"},
      {"numbers under text keys", {{"CFBundleShortVersionString", 1.4}, {"CFBundleVersion", 12}}, std::nullopt,
       std::nullopt, "stable"},
      {"beta", {{"MirefoldReleaseChannel", "beta"}}, std::nullopt, std::nullopt, "beta"},
      {"Beta", {{"MirefoldReleaseChannel", "Beta"}}, std::nullopt, std::nullopt, "stable"},
      {"beta with a space", {{"MirefoldReleaseChannel", "beta "}}, std::nullopt, std::nullopt, "stable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FlagContext context = FlagContext::forBundle(BundleInfo(c.bundle));
    EXPECT_EQ(context.appVersion, c.appVersion);
    EXPECT_EQ(context.appBuild, c.appBuild);
    EXPECT_EQ(context.channel, c.channel);
    EXPECT_FALSE(context.installId || context.mode || context.level || context.onboarded);
  }

  // The system's part: this distribution's version and a locale tag.
  const FlagContext context = FlagContext::forBundle(BundleInfo());
  EXPECT_EQ(context.osVersion, osReleaseMajorMinor(systemOSRelease()));
  ASSERT_TRUE(context.locale);
  EXPECT_EQ(context.locale->find('_'), std::string::npos) << *context.locale;
}

TEST(FlagContextTest, AbsentFieldsAreLeftOutOfTheJSON) {
  FlagContext context;
  EXPECT_EQ(encodeJsonText(context).value(), "{}");
  context.appBuild = 3;
  context.classicComplete = false;
  context.onboarded = true;
  EXPECT_EQ(encodeJsonText(context).value(), R"({"appBuild":3,"classicComplete":false,"onboarded":true})");
  EXPECT_EQ(decodeJsonText<FlagContext>(*encodeJsonText(context)).value(), context);
}

TEST(SystemVersionTest, TheDistributionVersionIsMajorDotMinor) {
  struct Case {
    const char* osRelease;
    std::optional<std::string> version;
  };
  const Case cases[] = {{"NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n", "12.0"},
                        {"VERSION_ID=22.04\n", "22.04"},
                        {"# a comment\nVERSION_ID='3.18.4'\n", "3.18"},
                        {"VERSION=\"12 (bookworm)\"\n", std::nullopt},
                        {"", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.osRelease);
    EXPECT_EQ(osReleaseMajorMinor(c.osRelease), c.version);
  }
  EXPECT_EQ(systemDescription("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n", "6.1.0-18-amd64"),
            "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64");
  EXPECT_EQ(systemDescription("", "6.1.0"), "Linux 6.1.0");
}

}  // namespace
}  // namespace tarnwick
