#include "platform/desktop/PulseClient.h"

#include "platform/desktop/PulseLibrary.h"

#include <charconv>
#include <set>
#include <utility>

namespace tarnwick::platform {

namespace {

// After the server went away, a new connection is tried at most this often.
constexpr pa_usec_t kReconnectInterval = 5 * PA_USEC_PER_SEC;

std::string prop(const pa_proplist* list, const char* key) {
  const char* value = list ? pulse().pa_proplist_gets(list, key) : nullptr;
  return value ? std::string(value) : std::string();
}

std::optional<std::int64_t> pidFrom(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value <= 0) return std::nullopt;
  return value;
}

SoundStream streamFrom(bool recording, bool corked, const pa_proplist* list) {
  SoundStream stream;
  stream.recording = recording;
  stream.corked = corked;
  // The server's own record of the peer's credentials is preferred: a
  // sandboxed client reports its process id as seen inside the sandbox.
  stream.pid = pidFrom(prop(list, "pipewire.sec.pid"));
  if (!stream.pid) stream.pid = pidFrom(prop(list, PA_PROP_APPLICATION_PROCESS_ID));
  stream.appName = prop(list, PA_PROP_APPLICATION_NAME);
  stream.binary = prop(list, PA_PROP_APPLICATION_PROCESS_BINARY);
  stream.appId = prop(list, "pipewire.access.portal.app_id");
  if (stream.appId.empty()) stream.appId = prop(list, PA_PROP_APPLICATION_ID);
  return stream;
}

struct Listing {
  pa_threaded_mainloop* loop = nullptr;
  int pending = 3;
  bool failed = false;
  std::set<std::uint32_t> monitorSources;
  std::vector<std::pair<std::uint32_t, SoundStream>> recordings;  // with their source
  std::vector<SoundStream> playing;

  void finished(int eol) {
    if (eol < 0) failed = true;
    --pending;
    pulse().pa_threaded_mainloop_signal(loop, 0);
  }
};

void onSource(pa_context*, const pa_source_info* info, int eol, void* data) {
  auto* listing = static_cast<Listing*>(data);
  if (eol != 0) return listing->finished(eol);
  if (info->monitor_of_sink != PA_INVALID_INDEX) listing->monitorSources.insert(info->index);
}

void onSourceOutput(pa_context*, const pa_source_output_info* info, int eol, void* data) {
  auto* listing = static_cast<Listing*>(data);
  if (eol != 0) return listing->finished(eol);
  listing->recordings.emplace_back(info->source, streamFrom(true, info->corked != 0, info->proplist));
}

void onSinkInput(pa_context*, const pa_sink_input_info* info, int eol, void* data) {
  auto* listing = static_cast<Listing*>(data);
  if (eol != 0) return listing->finished(eol);
  listing->playing.push_back(streamFrom(false, info->corked != 0, info->proplist));
}

void signalLoop(pa_context*, void* loop) { pulse().pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }

struct Deadline {
  pa_threaded_mainloop* loop = nullptr;
  bool passed = false;
};

void onDeadline(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* data) {
  auto* deadline = static_cast<Deadline*>(data);
  deadline->passed = true;
  pulse().pa_threaded_mainloop_signal(deadline->loop, 0);
}

// Waits under the lock until `done` or `timeoutMs` passed.
template <class Done>
bool waitLocked(pa_threaded_mainloop* loop, pa_context* context, int timeoutMs, Done done) {
  if (done()) return true;
  Deadline deadline{loop, false};
  pa_time_event* timer = pulse().pa_context_rttime_new(
      context, pulse().pa_rtclock_now() + static_cast<pa_usec_t>(timeoutMs) * PA_USEC_PER_MSEC, onDeadline, &deadline);
  if (!timer) return false;
  while (!done() && !deadline.passed) pulse().pa_threaded_mainloop_wait(loop);
  pulse().pa_threaded_mainloop_get_api(loop)->time_free(timer);
  return done();
}

}  // namespace

std::shared_ptr<PulseClient> PulseClient::create(const std::string& clientName) {
  std::shared_ptr<PulseClient> client(new PulseClient());
  client->clientName_ = clientName;
  return client;
}

void PulseClient::start() { (void)started(); }

bool PulseClient::started() {
  std::call_once(started_, [this] {
    if (PulseLibrary::shared()) startLoop();
  });
  return loop_ != nullptr;
}

bool PulseClient::startLoop() {
  loop_ = pulse().pa_threaded_mainloop_new();
  if (!loop_) return false;
  if (pulse().pa_threaded_mainloop_start(loop_) < 0) {
    pulse().pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
    return false;
  }
  pulse().pa_threaded_mainloop_lock(loop_);
  connectLocked();
  pulse().pa_threaded_mainloop_unlock(loop_);
  return true;
}

PulseClient::~PulseClient() {
  if (!loop_) return;
  pulse().pa_threaded_mainloop_lock(loop_);
  if (context_) {
    pulse().pa_context_set_state_callback(context_, nullptr, nullptr);
    pulse().pa_context_disconnect(context_);
    pulse().pa_context_unref(context_);
    context_ = nullptr;
  }
  pulse().pa_threaded_mainloop_unlock(loop_);
  pulse().pa_threaded_mainloop_stop(loop_);
  pulse().pa_threaded_mainloop_free(loop_);
}

void PulseClient::connectLocked() {
  if (context_) {
    const pa_context_state_t state = pulse().pa_context_get_state(context_);
    if (state != PA_CONTEXT_FAILED && state != PA_CONTEXT_TERMINATED) return;
  }
  const double now = static_cast<double>(pulse().pa_rtclock_now());
  if (context_ && now - lastConnectAttempt_ < static_cast<double>(kReconnectInterval)) return;
  lastConnectAttempt_ = now;
  if (context_) {
    pulse().pa_context_set_state_callback(context_, nullptr, nullptr);
    pulse().pa_context_unref(context_);
    context_ = nullptr;
  }
  pa_proplist* props = pulse().pa_proplist_new();
  pulse().pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, clientName_.c_str());
  pulse().pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "tarnwick");
  context_ =
      pulse().pa_context_new_with_proplist(pulse().pa_threaded_mainloop_get_api(loop_), clientName_.c_str(), props);
  pulse().pa_proplist_free(props);
  if (!context_) return;
  pulse().pa_context_set_state_callback(context_, signalLoop, loop_);
  // Never start a server of our own: without one the game is simply silent.
  pulse().pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

bool PulseClient::isReadyLocked() const {
  return context_ && pulse().pa_context_get_state(context_) == PA_CONTEXT_READY;
}

bool PulseClient::waitReadyLocked(int timeoutMs) {
  connectLocked();
  if (!context_) return false;
  auto settled = [this] {
    const pa_context_state_t state = pulse().pa_context_get_state(context_);
    return !PA_CONTEXT_IS_GOOD(state) || state == PA_CONTEXT_READY;
  };
  waitLocked(loop_, context_, timeoutMs, settled);
  return isReadyLocked();
}

bool PulseClient::waitReady(int timeoutMs) {
  if (!started()) return false;
  pulse().pa_threaded_mainloop_lock(loop_);
  const bool ready = waitReadyLocked(timeoutMs);
  pulse().pa_threaded_mainloop_unlock(loop_);
  return ready;
}

std::optional<std::vector<SoundStream>> PulseClient::listStreams(int timeoutMs) {
  if (!started()) return std::nullopt;
  pulse().pa_threaded_mainloop_lock(loop_);
  std::optional<std::vector<SoundStream>> result;
  if (waitReadyLocked(timeoutMs)) {
    Listing listing;
    listing.loop = loop_;
    pa_operation* ops[3] = {
        pulse().pa_context_get_source_info_list(context_, onSource, &listing),
        pulse().pa_context_get_source_output_info_list(context_, onSourceOutput, &listing),
        pulse().pa_context_get_sink_input_info_list(context_, onSinkInput, &listing),
    };
    for (pa_operation* op : ops) {
      if (!op) {
        --listing.pending;
        listing.failed = true;
      }
    }
    const bool complete = waitLocked(loop_, context_, timeoutMs, [&] {
      return listing.pending <= 0 || !isReadyLocked();
    }) && listing.pending <= 0;
    for (pa_operation* op : ops) {
      if (!op) continue;
      // A cancelled operation never calls back into the listing on our stack.
      if (pulse().pa_operation_get_state(op) == PA_OPERATION_RUNNING) pulse().pa_operation_cancel(op);
      pulse().pa_operation_unref(op);
    }
    if (complete && !listing.failed) {
      std::vector<SoundStream> streams;
      for (auto& [source, stream] : listing.recordings) {
        stream.fromMonitor = listing.monitorSources.contains(source);
        streams.push_back(std::move(stream));
      }
      for (SoundStream& stream : listing.playing) streams.push_back(std::move(stream));
      result = std::move(streams);
    }
  }
  pulse().pa_threaded_mainloop_unlock(loop_);
  return result;
}

PulseClient::Locked::Locked(PulseClient& client) : client_(client) {
  if (client_.started()) pulse().pa_threaded_mainloop_lock(client_.loop_);
}

PulseClient::Locked::~Locked() {
  if (client_.loop_) pulse().pa_threaded_mainloop_unlock(client_.loop_);
}

pa_context* PulseClient::Locked::readyContext() {
  if (!client_.loop_) return nullptr;
  client_.connectLocked();
  return client_.isReadyLocked() ? client_.context_ : nullptr;
}

}  // namespace tarnwick::platform
