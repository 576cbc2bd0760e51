#include "services/UpdateFeed.h"

#include <gtest/gtest.h>

#include "services/TestSigningKey.h"
#include "support/Base64.h"

namespace tarnwick {
namespace {

using testing::TestSigningKey;

const char* kFeed = R"({"items":[
  {"version":"1.0.5","build":105,"notes":"Stable five.","downloadPage":"https://tarnwick.example/1.0.5"},
  {"version":"1.1.0-beta","build":110,"channel":"beta","notes":"Beta.","downloadPage":"https://tarnwick.example/b"},
  {"version":"1.0.6","build":106,"channel":null,"notes":"Stable six.","downloadPage":"https://tarnwick.example/1.0.6"},
  {"version":"2.0-nightly","build":200,"channel":"nightly","downloadPage":"https://tarnwick.example/n"},
  {"version":"9.9","build":999,"downloadPage":"http://tarnwick.example/plain"},
  {"version":"","build":998,"downloadPage":"https://tarnwick.example/unnamed"},
  {"version":"0.9","build":90,"downloadPage":"https://tarnwick.example/old"}
]})";

TEST(Base64, DecodingIsStrict) {
  EXPECT_EQ(base64DecodeStrict(""), std::vector<std::uint8_t>{});
  EXPECT_EQ(base64DecodeStrict("AAEC"), (std::vector<std::uint8_t>{0, 1, 2}));
  EXPECT_EQ(base64DecodeStrict("AAE="), (std::vector<std::uint8_t>{0, 1}));
  EXPECT_EQ(base64DecodeStrict("AA=="), (std::vector<std::uint8_t>{0}));
  for (const char* bad : {"AAE", "AAE=\n", " AAA", "AA=A", "A===", "====", "AB==", "AAF=", "-_-_", "AA A"}) {
    EXPECT_EQ(base64DecodeStrict(bad), std::nullopt) << bad;
  }
  const std::vector<std::uint8_t> bytes = {0xfb, 0xff, 0x00, 0x10, 0x83};
  EXPECT_EQ(base64DecodeStrict(base64Encode(bytes)), bytes);
}

TEST(UpdatePublicKey, IsExactlyThirtyTwoBytesOfBase64) {
  const std::vector<std::uint8_t> k31(31, 1), k32(32, 1), k33(33, 1);
  EXPECT_TRUE(UpdatePublicKey::fromBase64(base64Encode(k32)));
  EXPECT_FALSE(UpdatePublicKey::fromBase64(base64Encode(k31)));
  EXPECT_FALSE(UpdatePublicKey::fromBase64(base64Encode(k33)));
  EXPECT_FALSE(UpdatePublicKey::fromBase64("not base64 at all, not at all, no!!"));
}

TEST(IsHTTPSURL, WantsTheSchemeHttpsAndAHost) {
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {std::nullopt, false},
      {"https://updates.tarnwick.example/feed.json", true},
      {"https://127.0.0.1:8443/feed", true},
      {"https://[::1]/feed", true},
      {"http://updates.tarnwick.example/feed.json", false},
      {"HTTPS://updates.tarnwick.example/", false},
      {"https://", false},
      {"https:///feed.json", false},
      {"https://user@:443/feed", false},
      {"https://exa mple/", false},
      {"updates.tarnwick.example", false},
      {"", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(isHTTPSURL(text), expected) << text.value_or("(none)");
}

TEST(SignedFeed, ItemsAreReadOnlyAfterTheSignatureChecksOut) {
  const TestSigningKey signer;
  const auto key = UpdatePublicKey::fromBase64(signer.publicKeyBase64());
  ASSERT_TRUE(key);

  const auto items = readSignedFeed(signer.signedFeed(kFeed), *key);
  ASSERT_TRUE(items);
  // The plain-http page and the unnamed version are left out.
  ASSERT_EQ(items->size(), 5u);
  EXPECT_EQ((*items)[0], (UpdateItem{"1.0.5", 105, std::nullopt, "Stable five.", "https://tarnwick.example/1.0.5"}));
  EXPECT_EQ((*items)[1].channel, "beta");
  EXPECT_EQ((*items)[2].channel, std::nullopt);

  using Kind = UpdateFeedError::Kind;
  std::string tampered = kFeed;
  tampered.replace(tampered.find("105"), 3, "999");
  const std::pair<std::string, Kind> refused[] = {
      {TestSigningKey::envelope(tampered, signer.sign(kFeed)), Kind::badSignature},
      {TestSigningKey(99).signedFeed(kFeed), Kind::badSignature},
      {TestSigningKey::envelope(kFeed, {}), Kind::badSignature},
      {kFeed, Kind::notSigned},
      {R"({"payload":"e30=","signature":"%%%"})", Kind::notSigned},
      {"<html>not json</html>", Kind::notSigned},
      {signer.signedFeed(R"({"things":[]})"), Kind::malformedPayload},
      {signer.signedFeed("not json"), Kind::malformedPayload},
  };
  for (const auto& [document, kind] : refused) {
    const auto result = readSignedFeed(document, *key);
    ASSERT_FALSE(result) << document;
    EXPECT_EQ(result.error().kind, kind) << document;
  }
}

TEST(PickUpdate, OffersTheNewestNewerItemOfTheAllowedChannels) {
  const TestSigningKey signer;
  const auto items = *readSignedFeed(signer.signedFeed(kFeed), *UpdatePublicKey::fromBase64(signer.publicKeyBase64()));
  struct Case {
    std::int64_t build;
    std::set<std::string> channels;
    std::optional<std::string> offered;
  };
  const Case cases[] = {
      {100, {}, "1.0.6"},
      {100, {"beta"}, "1.1.0-beta"},
      {106, {}, std::nullopt},
      {110, {"beta"}, std::nullopt},
      {105, {"nightly"}, "2.0-nightly"},
  };
  for (const Case& c : cases) {
    const auto picked = pickUpdate(items, c.build, c.channels);
    EXPECT_EQ(picked ? std::optional(picked->version) : std::nullopt, c.offered) << c.build;
  }
}

}  // namespace
}  // namespace tarnwick
