// PulseClient: one connection to the sound server (PulseAudio, or PipeWire
// through its PulseAudio protocol).
//
// libpulse runs its own thread (a threaded main loop); every use of the
// context from our side happens under its lock. The library is opened, the
// thread started and the connection made at `start` or the first use,
// whichever comes first, and the connection made again, at most every few
// seconds, after the server went away. Without a server (a headless
// machine, CI) or without libpulse every use is a quick no-op: nothing
// blocks and nothing is printed.
//
// Two users: the call detector lists the recording and playing streams, and
// the sound library plays the combat cues.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;

namespace tarnwick::platform {

// One stream of the sound server, as the call detector needs it.
struct SoundStream {
  bool recording = false;    // a source output (else a sink input: playing)
  bool corked = false;       // paused: no sound flows
  bool fromMonitor = false;  // records what the speakers play, not a microphone
  std::optional<std::int64_t> pid;
  std::string appName;  // "application.name"
  std::string binary;   // "application.process.binary"
  std::string appId;    // "application.id", or the sandbox's application id
};

class PulseClient {
 public:
  // `clientName` is how the server lists us. Nothing is loaded or started yet.
  static std::shared_ptr<PulseClient> create(const std::string& clientName);

  // Opens the library, starts the loop and begins to connect, once; a
  // sound played soon after then finds the connection made.
  void start();
  ~PulseClient();
  PulseClient(const PulseClient&) = delete;
  PulseClient& operator=(const PulseClient&) = delete;

  // Waits up to `timeoutMs` for the connection; false when there is none.
  bool waitReady(int timeoutMs);

  // Every recording and playing stream, within `timeoutMs`; nullopt when the
  // server cannot be asked.
  std::optional<std::vector<SoundStream>> listStreams(int timeoutMs);

  // For the sound library: holds the loop's lock for its lifetime.
  class Locked {
   public:
    explicit Locked(PulseClient& client);
    ~Locked();
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    // The ready context, reconnecting when due; null without a server.
    pa_context* readyContext();

   private:
    PulseClient& client_;
  };

 private:
  PulseClient() = default;
  // Starts the loop on the first call; false without libpulse or a loop.
  bool started();
  bool startLoop();
  void connectLocked();
  bool isReadyLocked() const;
  bool waitReadyLocked(int timeoutMs);

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  std::string clientName_;
  double lastConnectAttempt_ = -1e9;
  std::once_flag started_;
};

}  // namespace tarnwick::platform
