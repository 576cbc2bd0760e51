// Whether a text is an https URL with a host: the scheme exactly "https" as
// written, a well-formed URL (server/WebURL.h), and a host of at least one
// character. The update feed and the analytics host must both pass it.
#pragma once

#include <optional>
#include <string>

namespace tarnwick {

bool isHTTPSURL(const std::optional<std::string>& text);

}  // namespace tarnwick
