// The records of one HTTP transfer: the request, the answer and the error,
// apart from the client (server/HttpTransport.h), so that code which builds
// requests or reads answers needs none of the client's header.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/Result.h"

namespace tarnwick {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;  // sent as given
  std::string body;                                          // sent when not empty, or for POST and PUT
  double inactivityTimeout = 60;                             // seconds without a byte in either direction
  std::optional<std::uint64_t> maxBodyBytes;                 // a longer response body fails the transfer
};

struct HttpResponse {
  int status = 0;
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case, in arrival order
  std::vector<std::uint8_t> body;

  // The first header of that name (any case), if any.
  std::optional<std::string> header(std::string_view name) const;
};

struct HttpError {
  enum class Kind {
    invalidRequest,    // not a URL the transport speaks, or a header it will not send
    cannotConnect,     // host not found, refused, unreachable
    timedOut,          // no byte for the request's inactivity time-out
    insecure,          // certificate or TLS failure
    redirectRefused,   // a redirect to anything but https
    bodyTooLarge,      // more than the request's maxBodyBytes
    transferFailed,    // the connection broke or the answer was not HTTP
    cancelled,         // the transport was destroyed
  };
  Kind kind;
  std::string message;  // libcurl's own words, for diagnostics
  int status = 0;       // the answer's status when one had arrived, else 0
  friend bool operator==(const HttpError& a, const HttpError& b) { return a.kind == b.kind; }
};

using HttpResult = Result<HttpResponse, HttpError>;

}  // namespace tarnwick
