// A store over the local https host: a fixture manifest, a hero catalogue of
// its own, a disk cache in a scratch folder, recorded analytics and a network
// gate the test answers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/PngSamples.h"
#include "art/sprites/HeroSpriteCatalog.h"
#include "art/store/ArtworkStore.h"
#include "common/RunAsync.h"
#include "common/ScratchFolder.h"
#include "common/server/TestHttpsServer.h"
#include "server/HttpTransport.h"
#include "support/Analytics.h"
#include "support/Hashing.h"
#include "support/ManualScheduler.h"
#include "support/PreferencesStore.h"

namespace tarnwick::testing {

// The network gate of a prefetch: counts its questions and gives the answer set.
struct FakeGate {
  bool answer = true;
  int asks = 0;
  std::vector<double> askedAt;  // uptime of each question
  ManualScheduler* clock = nullptr;

  static Async<bool> ask(FakeGate* gate) {
    ++gate->asks;
    gate->askedAt.push_back(gate->clock->uptime());
    co_return gate->answer;
  }
  ArtworkStore::PrefetchGate function() {
    return [this] { return ask(this); };
  }
};

// A catalogue with two hero sheets: "knight-sheet" (the manifest may list it)
// and "bundle-sheet" (shipped only in the bundle images).
inline HeroSpriteCatalog twoSheetCatalog() {
  HeroSpriteCatalog catalog;
  const HeroSheetLayout layout{32, 32, 16, 30, 24, {{"idle", 4, 0.8, std::nullopt}}};
  catalog.sheets = {{"knight-sheet", layout}, {"bundle-sheet", layout}};
  catalog.heroes["knight"] = {std::nullopt, {{"default", "Knight", "knight-sheet"}}};
  return catalog;
}

class ArtworkStoreFixture : public ::testing::Test {
 protected:
  ArtworkStoreFixture() {
    server->serveFolder("/art", host.path());
    PreferencesStore::setStandard(prefs);
    Analytics::setClient(analytics);
    gate.clock = &clock;
    manifest.baseURL = server->url("/art");
    manifest.release = "r7";
  }
  ~ArtworkStoreFixture() override {
    store.reset();
    Analytics::setClient(nullptr);
    PreferencesStore::setStandard(nullptr);
  }

  // Publishes a distinct picture under `name` on the host and in the manifest.
  const ArtworkResource& publish(const std::string& name, int width = 12) {
    std::vector<std::uint8_t> png = coordinatePng(width + static_cast<int>(manifest.assets.size()), 9);
    const ArtworkResource resource{name + ".png", *sha256Hex(png), static_cast<std::int64_t>(png.size())};
    writeBytes(host.path() / "r7" / resource.path, png);
    return manifest.assets[name] = resource;
  }
  std::string pathOf(const std::string& name) const { return "/art/r7/" + manifest.assets.at(name).path; }
  std::filesystem::path cachedFile(const std::string& name) const {
    return cacheFolder / (manifest.assets.at(name).sha256 + ".png");
  }

  // Downloads give up after `requestTimeout` seconds without a byte: long
  // enough for a loaded machine or a sanitizer build, where a few TLS
  // handshakes side by side can take more than a second.
  ArtworkStore& makeStore(double requestTimeout = 10.0) {
    ArtworkStore::Services services;
    services.disk = std::make_unique<ArtworkDiskCache>(clock, cacheFolder, transport, requestTimeout);
    services.allowsPrefetch = gate.function();
    services.catalog = &catalog;
    services.bundleImages = bundle.path();
    services.environment = [this](const char* name) -> const char* {
      return std::string_view(name) == "HOME" ? home.c_str() : nullptr;
    };
    store = std::make_unique<ArtworkStore>(clock, manifest, std::move(services));
    return *store;
  }

  // Loads `names` and runs until the load has ended.
  void load(std::vector<std::string> names) {
    ASSERT_TRUE(runToEnd(clock, [](ArtworkStore& s, std::vector<std::string> n) -> Async<bool> {
      co_await s.load(std::move(n));
      co_return true;
    }(*store, std::move(names))));
  }

  std::vector<std::string> recentNames() const {
    std::vector<std::string> names;
    for (const auto& [name, box] : store->recentImages()) names.push_back(name);
    return names;
  }

  ManualScheduler clock;
  ScratchFolder host;
  ScratchFolder local;
  ScratchFolder bundle;
  std::unique_ptr<TestHttpsServer> server = std::make_unique<TestHttpsServer>();
  HttpTransport transport{clock, {.extraCaFile = server->caFile().string()}};
  const std::string home = (local.path() / "home").string();
  const std::filesystem::path cacheFolder = local.path() / "cache";
  std::shared_ptr<MemoryPreferencesStore> prefs = std::make_shared<MemoryPreferencesStore>();
  std::shared_ptr<RecordingAnalyticsClient> analytics = std::make_shared<RecordingAnalyticsClient>();
  FakeGate gate;
  HeroSpriteCatalog catalog = twoSheetCatalog();
  ArtworkManifest manifest;
  std::unique_ptr<ArtworkStore> store;
};

}  // namespace tarnwick::testing
