#include "services/HttpsURL.h"

#include "server/WebURL.h"

namespace tarnwick {

bool isHTTPSURL(const std::optional<std::string>& text) {
  // WebURL lower-cases the scheme; the rule wants it exactly as "https".
  if (!text || !text->starts_with("https:")) return false;
  const auto url = WebURL::parse(*text);
  return url && url->scheme == "https" && url->host && !url->host->empty();
}

}  // namespace tarnwick
