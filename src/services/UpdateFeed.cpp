#include "services/UpdateFeed.h"

#include <openssl/evp.h>

#include <memory>

#include "support/Base64.h"
#include "support/CryptoLibrary.h"
#include "support/Json.h"

namespace tarnwick {

std::optional<UpdatePublicKey> UpdatePublicKey::fromBase64(std::string_view text) {
  const auto bytes = base64DecodeStrict(text);
  if (!bytes || bytes->size() != 32) return std::nullopt;
  UpdatePublicKey key;
  std::copy(bytes->begin(), bytes->end(), key.bytes.begin());
  return key;
}

std::string UpdateFeedError::message() const {
  switch (kind) {
    case Kind::notSigned: return "the update feed is not signed";
    case Kind::badSignature: return "the update feed's signature does not match";
    case Kind::malformedPayload: return "the update feed cannot be read";
    case Kind::verifierUnavailable: return "signatures cannot be checked on this system";
  }
  return "the update feed cannot be read";
}

Result<bool, UpdateFeedError> verifyEd25519(const UpdatePublicKey& key, std::span<const std::uint8_t> message,
                                            std::span<const std::uint8_t> signature) {
  if (signature.size() != 64) return false;
  const CryptoLibrary* crypto = CryptoLibrary::shared();
  if (!crypto) return fail(UpdateFeedError{UpdateFeedError::Kind::verifierUnavailable});
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
      crypto->pkeyNewRawPublicKey(EVP_PKEY_ED25519, nullptr, key.bytes.data(), key.bytes.size()), crypto->pkeyFree);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(crypto->mdContextNew(), crypto->mdContextFree);
  if (!pkey || !context || crypto->digestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
    return fail(UpdateFeedError{UpdateFeedError::Kind::verifierUnavailable});
  return crypto->digestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

namespace {

std::optional<UpdateItem> decodeItem(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto version = entry.find("version");
  const auto build = entry.find("build");
  const auto page = entry.find("downloadPage");
  if (version == entry.end() || !version->is_string() || version->get<std::string>().empty()) return std::nullopt;
  if (build == entry.end() || !build->is_number_integer()) return std::nullopt;
  if (page == entry.end() || !page->is_string() || !isHTTPSURL(page->get<std::string>())) return std::nullopt;
  UpdateItem item;
  item.version = version->get<std::string>();
  item.build = build->get<std::int64_t>();
  item.downloadPage = page->get<std::string>();
  if (const auto channel = entry.find("channel"); channel != entry.end() && !channel->is_null()) {
    if (!channel->is_string()) return std::nullopt;
    item.channel = channel->get<std::string>();
  }
  if (const auto notes = entry.find("notes"); notes != entry.end() && notes->is_string()) item.notes = *notes;
  return item;
}

}  // namespace

Result<std::vector<UpdateItem>, UpdateFeedError> readSignedFeed(std::string_view document,
                                                                const UpdatePublicKey& key) {
  using Kind = UpdateFeedError::Kind;
  const Result<Json, DecodeError> parsedEnvelope = parseJson(document);
  if (!parsedEnvelope || !parsedEnvelope->is_object()) return fail(UpdateFeedError{Kind::notSigned});
  const Json& envelope = *parsedEnvelope;
  const auto payloadText = envelope.find("payload");
  const auto signatureText = envelope.find("signature");
  if (payloadText == envelope.end() || !payloadText->is_string() || signatureText == envelope.end() ||
      !signatureText->is_string())
    return fail(UpdateFeedError{Kind::notSigned});
  const auto payload = base64DecodeStrict(payloadText->get<std::string>());
  const auto signature = base64DecodeStrict(signatureText->get<std::string>());
  if (!payload || !signature) return fail(UpdateFeedError{Kind::notSigned});

  const Result<bool, UpdateFeedError> verified = verifyEd25519(key, *payload, *signature);
  if (!verified) return fail(verified.error());
  if (!*verified) return fail(UpdateFeedError{Kind::badSignature});

  // Only now is anything of the payload believed.
  const Result<Json, DecodeError> parsedFeed =
      parseJson(std::string_view(reinterpret_cast<const char*>(payload->data()), payload->size()));
  if (!parsedFeed || !parsedFeed->is_object() || !parsedFeed->contains("items") || !(*parsedFeed)["items"].is_array())
    return fail(UpdateFeedError{Kind::malformedPayload});
  std::vector<UpdateItem> items;
  for (const Json& entry : (*parsedFeed)["items"]) {
    if (auto item = decodeItem(entry)) items.push_back(std::move(*item));
  }
  return items;
}

std::optional<UpdateItem> pickUpdate(const std::vector<UpdateItem>& items, std::int64_t currentBuild,
                                     const std::set<std::string>& allowedChannels) {
  const UpdateItem* best = nullptr;
  for (const UpdateItem& item : items) {
    if (item.build <= currentBuild) continue;
    if (item.channel && !allowedChannels.contains(*item.channel)) continue;
    if (!best || item.build > best->build) best = &item;
  }
  return best ? std::optional(*best) : std::nullopt;
}

}  // namespace tarnwick
