// The bug-report upload of the game server client: a finished report, with
// its attachment, sent under the player's identity.
#include "bugreport/BugReport.h"
#include "server/LeaderboardService.h"
#include "server/ServiceReplies.h"
#include "server/SystemVersion.h"
#include "support/Base64.h"
#include "support/Text.h"

namespace tarnwick {

namespace {

using Outcome = BugReportOutcome::Kind;

constexpr double kReportTimeout = 60;
constexpr double kVideoReportTimeout = 180;
constexpr std::size_t kAppVersionCharacters = 32;
constexpr std::size_t kOSVersionCharacters = 64;

// The request body, in its fixed key order.
struct Payload {
  BugReport::Category category;
  std::string title;
  std::string message;
  std::string appVersion;
  std::string osVersion;
  std::optional<std::string> media;
};
void toJson(Json& out, const Payload& p) {
  JsonObjectBuilder(out)
      .field("category", p.category)
      .field("title", p.title)
      .field("message", p.message)
      .field("appVersion", p.appVersion)
      .field("osVersion", p.osVersion)
      .optional("media", p.media);
}

// "<short version> (<build>)", "dev" and "0" standing in for what the
// bundle lacks.
std::string appVersionText(const BundleInfo& bundle) {
  const std::string text = bundle.string(kBundleShortVersionKey).value_or("dev") + " (" +
                           bundle.string(kBundleVersionKey).value_or("0") + ")";
  return std::string(graphemePrefix(text, kAppVersionCharacters));
}

}  // namespace

Async<BugReportOutcome> LeaderboardService::sendReport(BugReport report, BundleInfo bundle) {
  if (!report.isValid()) {
    co_return BugReportOutcome::rejected("Add a short title and a few words about what happened.");
  }
  const std::optional<std::string> token = co_await installToken();
  if (!token) co_return BugReportOutcome::of(Outcome::notRegistered);

  const bool video = report.attachment && report.attachment->isVideo;
  Payload payload{report.category,
                  std::string(trimmedWhitespace(report.title)),
                  std::string(trimmedWhitespace(report.message)),
                  appVersionText(bundle),
                  std::string(graphemePrefix(systemDescription(), kOSVersionCharacters)),
                  std::nullopt};
  if (report.attachment) payload.media = base64Encode(report.attachment->data);
  // The attachment's bytes are in the payload now; the report's copy can go.
  report.attachment.reset();

  Json body;
  toJson(body, payload);
  auto request = makeRequest({.method = "POST", .path = "v1/reports", .bearer = token, .body = std::move(body)});
  if (!request) co_return BugReportOutcome::of(Outcome::failed);
  auto reply = co_await send(std::move(request).value(), video ? kVideoReportTimeout : kReportTimeout);
  if (!reply) co_return BugReportOutcome::of(Outcome::failed);
  const int status = reply->status;
  if (replies::isSuccess(status)) co_return BugReportOutcome::of(Outcome::sent);
  switch (status) {
    case 401:
      co_return BugReportOutcome::of(Outcome::notRegistered);
    case 403:
      co_return BugReportOutcome::of(Outcome::banned);
    case 429:
      co_return BugReportOutcome::of(Outcome::rateLimited);
    case 422: {
      // The server's reason, word for word.
      std::string reason = co_await readReply(std::move(*reply), [](const HttpResponse& response) {
        return replies::rejectionReason(response, "The attachment was not accepted.");
      });
      co_return BugReportOutcome::rejected(std::move(reason));
    }
    default:
      co_return BugReportOutcome::of(Outcome::failed);
  }
}

}  // namespace tarnwick
