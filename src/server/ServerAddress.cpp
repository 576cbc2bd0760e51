#include "server/ServerAddress.h"

#include "support/BuildInfo.h"
#include "support/Text.h"

namespace tarnwick {

namespace {

WebURL builtInURL(BuildInfoKey key, std::string_view fallback) {
  if (auto text = buildInfoValue(key)) {
    if (auto url = WebURL::parse(*text); url && url->scheme == "https" && url->host && !url->host->empty()) {
      return *url;
    }
  }
  return *WebURL::parse(fallback);
}

}  // namespace

const WebURL& productionURL() {
  static const WebURL url = builtInURL(BuildInfoKey::productionServerURL, "https://game.tarnwick.invalid");
  return url;
}

const WebURL& betaURL() {
  static const WebURL url = builtInURL(BuildInfoKey::betaServerURL, "https://beta.game.tarnwick.invalid");
  return url;
}

std::optional<WebURL> validatedURL(std::string_view text) {
  std::optional<WebURL> url = WebURL::parse(trimmedWhitespace(text));
  if (!url || !url->host || url->host->empty()) return std::nullopt;
  if (url->scheme == "https") return url;
  if (url->scheme == "http" && isLoopbackHost(*url->host)) return url;
  return std::nullopt;
}

std::string serverStorageSuffix(const WebURL& url) {
  if (url.host == productionURL().host) return "";
  std::string suffix = "." + url.host.value_or("custom");
  if (url.port) suffix += ":" + std::to_string(*url.port);
  return suffix;
}

void setServerOverride(const std::optional<WebURL>& url, PreferencesStore* defaults) {
  if (!defaults) return;
  if (url && *url != productionURL()) {
    defaults->setString(kServerOverrideKey, url->text);
  } else {
    defaults->remove(kServerOverrideKey);
  }
}

std::string serverLabel(const WebURL& url) {
  if (url == productionURL()) return "Production";
  if (url == betaURL()) return "Beta";
  if (!url.host) return url.text;
  std::string label = *url.host;
  if (url.port) label += ":" + std::to_string(*url.port);
  return label;
}

}  // namespace tarnwick
