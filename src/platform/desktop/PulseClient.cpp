#include "platform/desktop/PulseClient.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <charconv>
#include <set>
#include <utility>

namespace tarnwick::platform {

namespace {

// After the server went away, a new connection is tried at most this often.
constexpr pa_usec_t kReconnectInterval = 5 * PA_USEC_PER_SEC;

std::string prop(const pa_proplist* list, const char* key) {
  const char* value = list ? pa_proplist_gets(list, key) : nullptr;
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
    pa_threaded_mainloop_signal(loop, 0);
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

void signalLoop(pa_context*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }

struct Deadline {
  pa_threaded_mainloop* loop = nullptr;
  bool passed = false;
};

void onDeadline(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* data) {
  auto* deadline = static_cast<Deadline*>(data);
  deadline->passed = true;
  pa_threaded_mainloop_signal(deadline->loop, 0);
}

// Waits under the lock until `done` or `timeoutMs` passed.
template <class Done>
bool waitLocked(pa_threaded_mainloop* loop, pa_context* context, int timeoutMs, Done done) {
  if (done()) return true;
  Deadline deadline{loop, false};
  pa_time_event* timer = pa_context_rttime_new(
      context, pa_rtclock_now() + static_cast<pa_usec_t>(timeoutMs) * PA_USEC_PER_MSEC, onDeadline, &deadline);
  if (!timer) return false;
  while (!done() && !deadline.passed) pa_threaded_mainloop_wait(loop);
  pa_threaded_mainloop_get_api(loop)->time_free(timer);
  return done();
}

}  // namespace

std::shared_ptr<PulseClient> PulseClient::create(const std::string& clientName) {
  std::shared_ptr<PulseClient> client(new PulseClient());
  if (!client->startLoop(clientName)) return nullptr;
  return client;
}

bool PulseClient::startLoop(const std::string& clientName) {
  clientName_ = clientName;
  loop_ = pa_threaded_mainloop_new();
  if (!loop_) return false;
  if (pa_threaded_mainloop_start(loop_) < 0) {
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
    return false;
  }
  pa_threaded_mainloop_lock(loop_);
  connectLocked();
  pa_threaded_mainloop_unlock(loop_);
  return true;
}

PulseClient::~PulseClient() {
  if (!loop_) return;
  pa_threaded_mainloop_lock(loop_);
  if (context_) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
  pa_threaded_mainloop_unlock(loop_);
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
}

void PulseClient::connectLocked() {
  if (context_) {
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state != PA_CONTEXT_FAILED && state != PA_CONTEXT_TERMINATED) return;
  }
  const double now = static_cast<double>(pa_rtclock_now());
  if (context_ && now - lastConnectAttempt_ < static_cast<double>(kReconnectInterval)) return;
  lastConnectAttempt_ = now;
  if (context_) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_unref(context_);
    context_ = nullptr;
  }
  pa_proplist* props = pa_proplist_new();
  pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, clientName_.c_str());
  pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "tarnwick");
  context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), clientName_.c_str(), props);
  pa_proplist_free(props);
  if (!context_) return;
  pa_context_set_state_callback(context_, signalLoop, loop_);
  // Never start a server of our own: without one the game is simply silent.
  pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

bool PulseClient::isReadyLocked() const {
  return context_ && pa_context_get_state(context_) == PA_CONTEXT_READY;
}

bool PulseClient::waitReadyLocked(int timeoutMs) {
  connectLocked();
  if (!context_) return false;
  auto settled = [this] {
    const pa_context_state_t state = pa_context_get_state(context_);
    return !PA_CONTEXT_IS_GOOD(state) || state == PA_CONTEXT_READY;
  };
  waitLocked(loop_, context_, timeoutMs, settled);
  return isReadyLocked();
}

bool PulseClient::waitReady(int timeoutMs) {
  pa_threaded_mainloop_lock(loop_);
  const bool ready = waitReadyLocked(timeoutMs);
  pa_threaded_mainloop_unlock(loop_);
  return ready;
}

std::optional<std::vector<SoundStream>> PulseClient::listStreams(int timeoutMs) {
  pa_threaded_mainloop_lock(loop_);
  std::optional<std::vector<SoundStream>> result;
  if (waitReadyLocked(timeoutMs)) {
    Listing listing;
    listing.loop = loop_;
    pa_operation* ops[3] = {
        pa_context_get_source_info_list(context_, onSource, &listing),
        pa_context_get_source_output_info_list(context_, onSourceOutput, &listing),
        pa_context_get_sink_input_info_list(context_, onSinkInput, &listing),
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
      if (pa_operation_get_state(op) == PA_OPERATION_RUNNING) pa_operation_cancel(op);
      pa_operation_unref(op);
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
  pa_threaded_mainloop_unlock(loop_);
  return result;
}

PulseClient::Locked::Locked(PulseClient& client) : client_(client) {
  pa_threaded_mainloop_lock(client_.loop_);
}

PulseClient::Locked::~Locked() { pa_threaded_mainloop_unlock(client_.loop_); }

pa_context* PulseClient::Locked::readyContext() {
  client_.connectLocked();
  return client_.isReadyLocked() ? client_.context_ : nullptr;
}

}  // namespace tarnwick::platform
