#include "server/ServerAddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "server/LeaderboardService.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

std::optional<std::string> validatedText(std::string_view text) {
  auto url = validatedURL(text);
  return url ? std::optional<std::string>(url->text) : std::nullopt;
}

TEST(ServerAddressTest, ACustomAddressIsHttpsOrHttpToThisMachine) {
  struct Case {
    const char* typed;
    std::optional<std::string> accepted;
  };
  const Case cases[] = {
      {"  https://game.example.org/api \n", "https://game.example.org/api"},
      {"http://localhost:1337", "http://localhost:1337"},
      {"http://127.0.0.1/v", "http://127.0.0.1/v"},
      {"http://[::1]:8080", "http://[::1]:8080"},
      {"http://192.168.1.20:1337", std::nullopt},
      {"http://localhost.example.org", std::nullopt},
      {"ftp://localhost", std::nullopt},
      {"https://", std::nullopt},
      {"https:///path", std::nullopt},
      {"game.example.org", std::nullopt},
      {"https://game example.org", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(validatedText(c.typed), c.accepted) << c.typed;
}

TEST(ServerAddressTest, StorageSuffixesKeepEachServerApart) {
  const std::string production = *productionURL().host;
  struct Case {
    std::string url;
    std::string suffix;
  };
  const Case cases[] = {
      {productionURL().text, ""},
      {"http://" + production + ":8443/other/path", ""},
      {betaURL().text, "." + *betaURL().host},
      {"http://localhost:1337", ".localhost:1337"},
      {"http://127.0.0.1", ".127.0.0.1"},
      {"http://[::1]:9000/", ".::1:9000"},
      {"tarnwick:/no/host", ".custom"},
  };
  for (const Case& c : cases) {
    auto url = WebURL::parse(c.url);
    ASSERT_TRUE(url) << c.url;
    EXPECT_EQ(serverStorageSuffix(*url), c.suffix) << c.url;
  }
}

TEST(ServerAddressTest, LabelsNameTheBuiltInServersAndOtherwiseTheHost) {
  EXPECT_EQ(serverLabel(productionURL()), "Production");
  EXPECT_EQ(serverLabel(betaURL()), "Beta");
  EXPECT_EQ(serverLabel(*WebURL::parse("http://localhost:1337/api")), "localhost:1337");
  EXPECT_EQ(serverLabel(*WebURL::parse("https://game.example.org")), "game.example.org");
  EXPECT_EQ(serverLabel(*WebURL::parse(productionURL().text + "/deeper")), *productionURL().host);
  EXPECT_EQ(serverLabel(*WebURL::parse("tarnwick:/no/host")), "tarnwick:/no/host");
}

TEST(ServerAddressTest, TheOverrideIsStoredOrRemoved) {
  MemoryPreferencesStore prefs;
  setServerOverride(WebURL::parse("http://localhost:1337"), &prefs);
  EXPECT_EQ(prefs.stringValue(kServerOverrideKey), "http://localhost:1337");
  setServerOverride(productionURL(), &prefs);
  EXPECT_FALSE(prefs.contains(kServerOverrideKey));
  setServerOverride(betaURL(), &prefs);
  setServerOverride(std::nullopt, &prefs);
  EXPECT_FALSE(prefs.contains(kServerOverrideKey));
  setServerOverride(betaURL(), nullptr);  // nothing to write into, nothing happens
}

TEST(ServerAddressTest, TheBaseURLComesFromTheEnvironmentThenTheBetaOverrideThenProduction) {
  MemoryPreferencesStore withOverride;
  withOverride.setString(kServerOverrideKey, " https://mine.example.org ");
  MemoryPreferencesStore withPlainOverride;
  withPlainOverride.setString(kServerOverrideKey, "http://10.0.0.5:1337");
  const std::optional<std::string> beta = "beta";
  struct Case {
    const char* name;
    std::optional<std::string> environment;
    std::optional<std::string> channel;
    PreferencesStore* defaults;
    std::string chosen;
  };
  const Case cases[] = {
      {"environment wins on beta", "http://127.0.0.1:1337", beta, &withOverride, "http://127.0.0.1:1337"},
      {"environment wins elsewhere", "https://env.example.org/x", std::nullopt, &withOverride,
       "https://env.example.org/x"},
      {"unparsable environment falls to the override", "not a url", beta, &withOverride, "https://mine.example.org"},
      {"plain http elsewhere is not used", "http://10.0.0.5:1337", beta, &withOverride, "https://mine.example.org"},
      {"plain http elsewhere is not used, even off beta", "http://game.example.org", std::nullopt, &withOverride,
       productionURL().text},
      {"off beta the override is ignored", std::nullopt, "stable", &withOverride, productionURL().text},
      {"a channel only counts as beta exactly", std::nullopt, "Beta", &withOverride, productionURL().text},
      {"a plain-http override elsewhere is refused", std::nullopt, beta, &withPlainOverride, productionURL().text},
      {"no preferences, no override", std::nullopt, beta, nullptr, productionURL().text},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeaderboardService::chooseBaseURL(c.environment, c.channel, c.defaults).text, c.chosen) << c.name;
  }
}

TEST(ServerAddressTest, AnExplicitBaseURLIgnoresTheEnvironmentAndTheOverride) {
  ::setenv("MIREFOLD_LEADERBOARD_URL", "https://env.example.org", 1);
  MemoryPreferencesStore prefs;
  prefs.setString(kServerOverrideKey, "https://mine.example.org");
  ManualScheduler clock;
  LeaderboardService service(clock, {.baseURL = WebURL::parse("http://localhost:1337"),
                                     .tokens = std::make_shared<InMemoryTokenStore>(),
                                     .defaults = &prefs});
  EXPECT_EQ(service.baseURL().text, "http://localhost:1337");
  EXPECT_EQ(service.storageSuffix(), ".localhost:1337");
  LeaderboardService chosen(clock, {.tokens = std::make_shared<InMemoryTokenStore>(), .defaults = &prefs});
  EXPECT_EQ(chosen.baseURL().text, "https://env.example.org");
  ::unsetenv("MIREFOLD_LEADERBOARD_URL");
}

}  // namespace
}  // namespace tarnwick
