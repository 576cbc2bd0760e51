// The outcome of a share post, and the link of a shared raid run.
#pragma once

#include <optional>
#include <utility>

#include "server/WebURL.h"
#include "support/Date.h"

namespace tarnwick {

// The result of posting a payload.
struct RunShareOutcome {
  enum class Kind {
    shared,         // the server made the page; `url` holds its link
    notRegistered,  // no install token, or 401
    banned,         // 403
    rateLimited,    // 429
    failed,         // anything else
  };
  Kind kind = Kind::failed;
  std::optional<WebURL> url;  // with `shared` only

  static RunShareOutcome of(Kind kind) { return {kind, std::nullopt}; }
  static RunShareOutcome shared(WebURL url) { return {Kind::shared, std::move(url)}; }
  friend bool operator==(const RunShareOutcome&, const RunShareOutcome&) = default;
};

// The link of a shared raid run, kept in memory so that the run end screen
// can show it again; the run is the one that started at `runStartedAt`.
struct RunShareLink {
  Date runStartedAt;
  WebURL url;
  friend bool operator==(const RunShareLink&, const RunShareLink&) = default;
};

}  // namespace tarnwick
