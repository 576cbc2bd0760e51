#include "server/HttpTransport.h"

#include "server/CurlLibrary.h"
#include "server/WebURL.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <memory>
#include <mutex>

namespace tarnwick {

namespace {

using Clock = std::chrono::steady_clock;

// Transfers run with CURLOPT_NOSIGNAL (signals and threads do not mix), so
// libcurl leaves SIGPIPE alone: a peer that hangs up while we write must fail
// the transfer, not end the game. Set when the first transport is made, as it
// always was, though libcurl itself waits for the first transfer.
void ignoreBrokenPipesOnce() {
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

std::string lowerCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

// What one transfer's callbacks share.
struct Transfer {
  const CurlLibrary* curl;
  const HttpRequest* request;
  const std::atomic<bool>* stopping;
  const std::string* extraCaFile;
  HttpResponse response;
  Clock::time_point lastActivity = Clock::now();
  curl_off_t lastDown = 0;
  curl_off_t lastUp = 0;
  bool timedOut = false;
  bool tooLarge = false;
  bool cancelled = false;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* context) {
  auto* transfer = static_cast<Transfer*>(context);
  const std::size_t length = size * count;
  auto& body = transfer->response.body;
  if (transfer->request->maxBodyBytes && body.size() + length > *transfer->request->maxBodyBytes) {
    transfer->tooLarge = true;
    return 0;  // stops receiving at once; nothing past the limit is kept
  }
  body.insert(body.end(), data, data + length);
  return length;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* context) {
  auto* transfer = static_cast<Transfer*>(context);
  const std::size_t length = size * count;
  const std::string_view line(data, length);
  if (line.starts_with("HTTP/")) {
    transfer->response.headers.clear();  // a new response: after a redirect or an interim answer
    return length;
  }
  const std::size_t colon = line.find(':');
  if (colon != std::string_view::npos && colon > 0) {
    transfer->response.headers.emplace_back(lowerCase(trimmed(line.substr(0, colon))),
                                            std::string(trimmed(line.substr(colon + 1))));
  }
  return length;
}

int onProgress(void* context, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
  auto* transfer = static_cast<Transfer*>(context);
  if (transfer->stopping->load()) {
    transfer->cancelled = true;
    return 1;
  }
  const Clock::time_point now = Clock::now();
  if (downloaded != transfer->lastDown || uploaded != transfer->lastUp) {
    transfer->lastDown = downloaded;
    transfer->lastUp = uploaded;
    transfer->lastActivity = now;
    return 0;
  }
  const std::chrono::duration<double> quiet = now - transfer->lastActivity;
  if (quiet.count() >= transfer->request->inactivityTimeout) {
    transfer->timedOut = true;
    return 1;
  }
  return 0;
}

// Adds the extra CA file to the trust store libcurl set up, so the system's
// authorities stay trusted beside it.
CURLcode addExtraAuthorities(CURL*, void* sslContext, void* context) {
  const auto* transfer = static_cast<const Transfer*>(context);
  X509_STORE* store = transfer->curl->ssl_ctx_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  if (!store || transfer->curl->x509_store_load_file(store, transfer->extraCaFile->c_str()) != 1) {
    return CURLE_SSL_CACERT_BADFILE;
  }
  return CURLE_OK;
}

struct EasyDeleter {
  const CurlLibrary* curl;
  void operator()(CURL* handle) const { curl->easy_cleanup(handle); }
};
struct ListDeleter {
  const CurlLibrary* curl;
  void operator()(curl_slist* list) const { curl->slist_free_all(list); }
};

HttpError::Kind kindOf(CURLcode code) {
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return HttpError::Kind::invalidRequest;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return HttpError::Kind::cannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::Kind::timedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
      return HttpError::Kind::insecure;
    case CURLE_FILESIZE_EXCEEDED:
      return HttpError::Kind::bodyTooLarge;
    default:
      return HttpError::Kind::transferFailed;
  }
}

bool hasHeader(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view lowerName) {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& header) { return lowerCase(header.first) == lowerName; });
}

}  // namespace

std::optional<std::string> HttpResponse::header(std::string_view name) const {
  const std::string wanted = lowerCase(name);
  for (const auto& [key, value] : headers) {
    if (key == wanted) return value;
  }
  return std::nullopt;
}

HttpTransport::HttpTransport(Scheduler& scheduler) : HttpTransport(scheduler, Options{}) {}

HttpTransport::HttpTransport(Scheduler& scheduler, Options options)
    : scheduler_(scheduler), options_(std::move(options)), workers_(options_.maxParallelTransfers) {
  ignoreBrokenPipesOnce();
}

HttpTransport::~HttpTransport() { stopping_ = true; }

Async<HttpResult> HttpTransport::send(HttpRequest request) {
  auto [promise, future] = makePromise<HttpResult>(scheduler_);
  workers_.run([this, promise = promise, request = std::move(request)] { promise.fulfill(perform(request)); });
  co_return co_await future;
}

HttpResult HttpTransport::perform(const HttpRequest& request) const {
  if (stopping_) return fail(HttpError{HttpError::Kind::cancelled, "the transport is closing"});
  // https to anywhere; plain http only to this machine (a local test
  // server), so nothing the game sends ever crosses a network in clear.
  const std::optional<WebURL> url = WebURL::parse(request.url);
  if (!url || !isPermittedWebURL(*url)) {
    return fail(HttpError{HttpError::Kind::invalidRequest, "not an https URL, nor http to this machine"});
  }
  // Such a name never resolves; asking the resolver anyway costs its whole
  // timeout, several seconds a request, and sends the question off the machine.
  if (isReservedInvalidHost(*url->host)) {
    return fail(HttpError{HttpError::Kind::cannotConnect, "the host name is reserved and never resolves"});
  }
  // libcurl is opened by the first transfer, on a worker thread.
  const CurlLibrary* lib = CurlLibrary::shared();
  if (!lib) return fail(HttpError{HttpError::Kind::transferFailed, "libcurl could not be loaded"});
  std::unique_ptr<CURL, EasyDeleter> curl(lib->easy_init(), EasyDeleter{lib});
  if (!curl) return fail(HttpError{HttpError::Kind::transferFailed, "libcurl could not start a transfer"});
  CURL* handle = curl.get();

  Transfer transfer{lib, &request, &stopping_, &options_.extraCaFile, {}};
  char errorText[CURL_ERROR_SIZE] = {};
  const long timeoutMs = std::max(1L, std::lround(request.inactivityTimeout * 1000.0));

  lib->easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  lib->easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
  lib->easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  lib->easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  lib->easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  lib->easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  lib->easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
  lib->easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  lib->easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  lib->easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  lib->easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBody);
  lib->easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  lib->easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
  lib->easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  lib->easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  lib->easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
  lib->easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  if (request.maxBodyBytes) {
    // Refuses an announced length over the limit before any of the body.
    lib->easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(*request.maxBodyBytes));
  }
  if (!options_.extraCaFile.empty()) {
    lib->easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, addExtraAuthorities);
    lib->easy_setopt(handle, CURLOPT_SSL_CTX_DATA, &transfer);
  }

  std::unique_ptr<curl_slist, ListDeleter> headers(nullptr, ListDeleter{lib});
  const bool sendsBody = !request.body.empty() || request.method == "POST" || request.method == "PUT";
  std::vector<std::pair<std::string, std::string>> lines = request.headers;
  if (sendsBody && !hasHeader(request.headers, "content-type")) {
    // libcurl labels a posted body as a form unless told otherwise; a
    // request that names no content type goes out without one.
    lines.emplace_back("Content-Type", "");
  }
  for (const auto& [name, value] : lines) {
    // A line break would start a header of the caller's text's choosing.
    if ((name + value).find_first_of("\r\n") != std::string::npos || name.find(':') != std::string::npos) {
      return fail(HttpError{HttpError::Kind::invalidRequest, "a header holds a line break or a stray colon"});
    }
    // "Name:" with nothing after it removes a header libcurl would add.
    const std::string line = value.empty() ? name + ":" : name + ": " + value;
    curl_slist* extended = lib->slist_append(headers.get(), line.c_str());
    if (!extended) return fail(HttpError{HttpError::Kind::transferFailed, "out of memory"});
    static_cast<void>(headers.release());
    headers.reset(extended);
  }
  if (headers) lib->easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

  if (request.method == "GET") {
    lib->easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  } else if (request.method == "HEAD") {
    lib->easy_setopt(handle, CURLOPT_NOBODY, 1L);
  } else {
    lib->easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  if (sendsBody) {
    lib->easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    lib->easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
  }

  const CURLcode code = lib->easy_perform(handle);
  if (code != CURLE_OK) {
    std::string message = errorText[0] ? errorText : lib->easy_strerror(code);
    if (transfer.cancelled) return fail(HttpError{HttpError::Kind::cancelled, "the transport is closing"});
    if (transfer.timedOut) return fail(HttpError{HttpError::Kind::timedOut, "no data for the time-out"});
    long status = 0;
    lib->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    HttpError::Kind kind = kindOf(code);
    // The first URL was http or https, so an unsupported protocol came from a redirect.
    if (code == CURLE_UNSUPPORTED_PROTOCOL) kind = HttpError::Kind::redirectRefused;
    if (transfer.tooLarge) {
      kind = HttpError::Kind::bodyTooLarge;
      message = "the body passed its limit";
    }
    return fail(HttpError{kind, std::move(message), static_cast<int>(status)});
  }
  long status = 0;
  lib->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  if (status < 100) return fail(HttpError{HttpError::Kind::transferFailed, "the answer was not HTTP"});
  transfer.response.status = static_cast<int>(status);
  return std::move(transfer.response);
}

}  // namespace tarnwick
