// What the operations of the game server client share in reading a reply:
// the 2xx test, a body decoded as a record, and the server's reason for a
// refusal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/HttpRecords.h"
#include "support/Json.h"

namespace tarnwick::replies {

inline bool isSuccess(int status) { return status >= 200 && status <= 299; }

// The body as a `T`, or none when it is not JSON of that shape.
template <class T>
std::optional<T> decodeReply(const HttpResponse& response) {
  auto decoded = decodeJsonText<T>(std::string_view(reinterpret_cast<const char*>(response.body.data()),
                                                    response.body.size()));
  if (!decoded) return std::nullopt;
  return std::move(decoded).value();
}

// A refusal's body: {"reason": text}, the reason optional.
struct Rejection {
  std::optional<std::string> reason;
};
inline bool fromJson(const Json& in, Rejection& r, JsonDecoder& d) {
  return d.object(in) && d.optional(in, "reason", r.reason);
}
inline void toJson(Json& out, const Rejection& r) { JsonObjectBuilder(out).optional("reason", r.reason); }

// The reason of a refusal's body, or `fallback` when it gives none.
inline std::string rejectionReason(const HttpResponse& response, std::string_view fallback) {
  const std::optional<Rejection> rejection = decodeReply<Rejection>(response);
  return rejection && rejection->reason ? *rejection->reason : std::string(fallback);
}

}  // namespace tarnwick::replies
