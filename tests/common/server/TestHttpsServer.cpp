#include "common/server/TestHttpsServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace tarnwick::testing {

namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
  void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

Key makeKey() { return Key(EVP_EC_gen("P-256")); }

void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (!extension) throw std::runtime_error("test certificate extension");
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

// A certificate for `key`, named `commonName`, signed by `issuerKey` on behalf
// of `issuer` (itself when null), valid from an hour ago for a day.
Cert makeCertificate(EVP_PKEY* key, const char* commonName, long serial, X509* issuer, EVP_PKEY* issuerKey,
                     bool authority) {
  Cert cert(X509_new());
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Tarnwick tests"), -1,
                             -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  X509* signer = issuer ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  if (authority) {
    addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature");
    addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  }
  addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
  if (!X509_sign(cert.get(), issuerKey, EVP_sha256())) throw std::runtime_error("test certificate signature");
  return cert;
}

void writePem(const std::filesystem::path& file, X509* cert) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) throw std::runtime_error("test CA file");
  PEM_write_X509(out, cert);
  std::fclose(out);
}

constexpr std::size_t kChunk = 16 * 1024;

// The process's one test authority: every server's certificate is signed by
// it, so a client that trusts one server's CA file trusts them all.
struct Authority {
  Key key;
  Cert cert;
};

const Authority& processAuthority() {
  static const Authority authority = [] {
    Authority made{makeKey(), nullptr};
    if (!made.key) throw std::runtime_error("test keys");
    made.cert = makeCertificate(made.key.get(), "Tarnwick test CA", 1, nullptr, made.key.get(), true);
    return made;
  }();
  return authority;
}

}  // namespace

std::optional<std::string> TestRequest::header(const std::string& lowerCaseName) const {
  auto found = headers.find(lowerCaseName);
  if (found == headers.end()) return std::nullopt;
  return found->second;
}

std::string TestRequest::queryValue(const std::string& name) const {
  std::size_t at = 0;
  while (at <= query.size()) {
    const std::size_t end = std::min(query.find('&', at), query.size());
    const std::string pair = query.substr(at, end - at);
    if (pair.starts_with(name + "=")) return pair.substr(name.size() + 1);
    at = end + 1;
  }
  return {};
}

TestHttpsServer::TestHttpsServer() : TestHttpsServer(Options{}) {}

TestHttpsServer::TestHttpsServer(Options options) : plainHttp_(options.plainHttp) {
  // A client that hangs up mid-body must not end the test process.
  std::signal(SIGPIPE, SIG_IGN);

  std::string scratch = (std::filesystem::temp_directory_path() / "tarnwick-https-XXXXXX").string();
  if (!mkdtemp(scratch.data())) throw std::runtime_error("test server scratch folder");
  scratch_ = scratch;
  caFile_ = scratch_ / "ca.pem";

  if (plainHttp_) {
    server_ = std::make_unique<httplib::Server>();
  } else {
    static std::atomic<long> serial{2};
    const Authority& ca = processAuthority();
    Key leafKey = makeKey();
    if (!leafKey) throw std::runtime_error("test keys");
    Cert leaf = makeCertificate(leafKey.get(), "127.0.0.1", serial++, ca.cert.get(), ca.key.get(), false);
    writePem(caFile_, ca.cert.get());
    auto tls = std::make_unique<httplib::SSLServer>([&](SSL_CTX& context) {
      return SSL_CTX_use_certificate(&context, leaf.get()) == 1 &&
             SSL_CTX_use_PrivateKey(&context, leafKey.get()) == 1;
    });
    if (!tls->is_valid()) throw std::runtime_error("test server TLS set-up");
    server_ = std::move(tls);
  }
  server_->set_keep_alive_max_count(1);
  const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    handle(request, response);
  };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  server_->Put(".*", handler);
  server_->Patch(".*", handler);
  server_->Delete(".*", handler);
  if (options.port > 0) {
    if (!server_->bind_to_port("127.0.0.1", options.port)) throw std::runtime_error("test server port in use");
    port_ = options.port;
  } else {
    port_ = server_->bind_to_any_port("127.0.0.1");
  }
  if (port_ <= 0) throw std::runtime_error("test server port");
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestHttpsServer::~TestHttpsServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  server_->stop();
  if (listener_.joinable()) listener_.join();
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

std::string TestHttpsServer::url(const std::string& path) const {
  return (plainHttp_ ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port_) + path;
}

void TestHttpsServer::route(const std::string& method, const std::string& path, TestRoute handler) {
  std::lock_guard lock(mutex_);
  routes_[{method, path}] = std::move(handler);
}

std::optional<TestRoute> TestHttpsServer::routeFor(const std::string& method, const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = routes_.find({method, path});
  if (found != routes_.end()) return found->second;
  for (const auto& [key, handler] : prefixRoutes_) {
    const auto& [routeMethod, prefix] = key;
    if (routeMethod == method && path.starts_with(prefix) &&
        (path.size() == prefix.size() || path[prefix.size()] == '/')) {
      return handler;
    }
  }
  return std::nullopt;
}

void TestHttpsServer::routePrefix(const std::string& method, const std::string& prefix, TestRoute handler) {
  std::lock_guard lock(mutex_);
  prefixRoutes_[{method, prefix}] = std::move(handler);
}

void TestHttpsServer::gateRequests(std::function<std::optional<TestReply>(const TestRequest&)> gate) {
  std::lock_guard lock(mutex_);
  gate_ = std::move(gate);
}

void TestHttpsServer::answerBody(const std::string& path, int status, const std::string& body) {
  std::lock_guard lock(mutex_);
  switches_[path].status = status;
  switches_[path].body = body;
}

void TestHttpsServer::delayBy(const std::string& path, double seconds) {
  std::lock_guard lock(mutex_);
  switches_[path].delay = seconds;
}

std::vector<TestRequest> TestHttpsServer::requests(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = log_.find(path);
  return found == log_.end() ? std::vector<TestRequest>{} : found->second;
}

void TestHttpsServer::serveFolder(const std::string& prefix, const std::filesystem::path& folder) {
  std::lock_guard lock(mutex_);
  folders_[prefix] = folder;
}

void TestHttpsServer::answerStatus(const std::string& path, int status) {
  std::lock_guard lock(mutex_);
  switches_[path].status = status;
}

void TestHttpsServer::redirectTo(const std::string& path, const std::string& location) {
  std::lock_guard lock(mutex_);
  switches_[path].location = location;
}

void TestHttpsServer::announceLength(const std::string& path, std::size_t length) {
  std::lock_guard lock(mutex_);
  switches_[path].announcedLength = length;
}

void TestHttpsServer::appendBytes(const std::string& path, std::size_t extra) {
  std::lock_guard lock(mutex_);
  switches_[path].appended = extra;
}

void TestHttpsServer::stallAfter(const std::string& path, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  switches_[path].stallAfter = bytes;
  switches_[path].resumed = false;
}

void TestHttpsServer::resume(const std::string& path) {
  {
    std::lock_guard lock(mutex_);
    switches_[path].resumed = true;
  }
  changed_.notify_all();
}

void TestHttpsServer::clearSwitches(const std::string& path) {
  {
    std::lock_guard lock(mutex_);
    switches_.erase(path);
  }
  changed_.notify_all();
}

int TestHttpsServer::requestCount(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = requests_.find(path);
  return found == requests_.end() ? 0 : found->second;
}

std::size_t TestHttpsServer::bytesSent(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = sent_.find(path);
  return found == sent_.end() ? 0 : found->second;
}

bool TestHttpsServer::waitForRequests(const std::string& path, int count, double seconds) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
    auto found = requests_.find(path);
    return found != requests_.end() && found->second >= count;
  });
}

TestHttpsServer::Switches TestHttpsServer::switchesFor(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = switches_.find(path);
  return found == switches_.end() ? Switches{} : found->second;
}

void TestHttpsServer::countSent(const std::string& path, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  sent_[path] += bytes;
}

std::optional<std::string> TestHttpsServer::readFile(const std::string& path) const {
  std::filesystem::path file;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [prefix, folder] : folders_) {
      if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 && path[prefix.size()] == '/') {
        file = folder / path.substr(prefix.size() + 1);
        break;
      }
    }
  }
  if (file.empty() || path.find("..") != std::string::npos) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool TestHttpsServer::waitWhileStalled(const std::string& path, const std::function<bool()>& peerStillThere) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (stopping_) return false;
    auto found = switches_.find(path);
    if (found == switches_.end() || !found->second.stallAfter || found->second.resumed) return true;
    if (!peerStillThere()) return false;
    changed_.wait_for(lock, std::chrono::milliseconds(50));
  }
}

void TestHttpsServer::handle(const httplib::Request& request, httplib::Response& response) {
  const std::string path = request.path;
  const std::size_t mark = request.target.find('?');
  TestRequest logged{request.method, path, mark == std::string::npos ? "" : request.target.substr(mark + 1), {},
                     request.body, request.target.substr(0, mark)};
  for (const auto& [name, value] : request.headers) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    logged.headers[lower] = value;
  }
  {
    std::lock_guard lock(mutex_);
    ++requests_[path];
    log_[path].push_back(logged);
  }
  changed_.notify_all();

  std::function<std::optional<TestReply>(const TestRequest&)> gate;
  {
    std::lock_guard lock(mutex_);
    gate = gate_;
  }
  if (gate) {
    if (std::optional<TestReply> refused = gate(logged)) {
      response.status = refused->status;
      response.set_content(refused->body, refused->contentType);
      return;
    }
  }

  const Switches switches = switchesFor(path);
  if (switches.delay > 0) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::duration<double>(switches.delay), [this] { return stopping_; });
  }
  if (switches.location) {
    response.set_redirect(*switches.location);
    return;
  }
  if (switches.body) {
    response.status = switches.status.value_or(200);
    response.set_content(*switches.body, "application/json");
    return;
  }
  if (std::optional<TestRoute> handler = routeFor(request.method, path)) {
    if (switches.status) {  // in place of the route, which then never runs
      response.status = *switches.status;
      return;
    }
    const TestReply reply = (*handler)(logged);
    if (reply.hangUp) {
      // A body is announced and never comes: the client sees a broken transfer.
      response.set_content_provider(1, reply.contentType, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
      return;
    }
    response.status = reply.status;
    if (switches.appended) {
      streamWithFiller(response, path, std::make_shared<const std::string>(reply.body), *switches.appended,
                       reply.contentType);
      return;
    }
    response.set_content(reply.body, reply.contentType);
    return;
  }
  if (request.method != "GET") {
    response.status = switches.status.value_or(404);
    return;
  }
  handleFile(request, response, switches);
}

void TestHttpsServer::streamWithFiller(httplib::Response& response, const std::string& path,
                                       std::shared_ptr<const std::string> body, std::size_t extra,
                                       const std::string& contentType) {
  // Saturates, so SIZE_MAX filler is a body without end.
  const std::size_t total = body->size() + std::min(extra, std::numeric_limits<std::size_t>::max() - body->size());
  response.set_chunked_content_provider(
      contentType, [this, path, body, total, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
        if (sent >= total) {
          sink.done();
          return true;
        }
        const std::size_t length = std::min(kChunk, total - sent);
        std::string chunk = sent < body->size() ? body->substr(sent, length) : std::string();
        chunk.resize(length, '\x7f');
        if (!sink.write(chunk.data(), chunk.size())) return false;
        sent += length;
        countSent(path, length);
        return true;
      });
}

void TestHttpsServer::handleFile(const httplib::Request& request, httplib::Response& response,
                                 const Switches& switches) {
  const std::string path = request.path;
  std::optional<std::string> file = readFile(path);
  if (!file && !switches.status) {
    response.status = 404;
    return;
  }
  auto body = std::make_shared<std::string>(file.value_or(""));
  response.status = switches.status.value_or(200);

  if (switches.appended) {
    streamWithFiller(response, path, body, *switches.appended, "image/png");
    return;
  }

  const std::size_t announced = switches.announcedLength.value_or(body->size());
  const std::size_t stallAt = switches.stallAfter.value_or(announced);
  response.set_content_provider(
      announced, "image/png",
      [this, path, body, stallAt](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        if (offset >= stallAt && !waitWhileStalled(path, sink.is_writable)) return false;
        const std::size_t until = offset < stallAt ? std::min(stallAt, offset + length) : offset + length;
        if (offset >= body->size()) return false;  // the announced length runs past the file: hang up
        const std::size_t count = std::min(until, body->size()) - offset;
        if (!sink.write(body->data() + offset, count)) return false;
        countSent(path, count);
        return true;
      });
}

}  // namespace tarnwick::testing
