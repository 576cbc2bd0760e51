#include "platform/desktop/PulseSoundLibrary.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "model/senses/WaveFile.h"
#include "platform/desktop/PulseLibrary.h"

namespace tarnwick::platform {

namespace {

// Sounds are at most a few seconds long; anything much larger is no cue.
constexpr std::uintmax_t kMaxSoundFileBytes = 8u << 20;

struct Playback {
  pa_stream* stream = nullptr;
  std::shared_ptr<const PcmSound> pcm;
  std::size_t offset = 0;  // bytes written so far
  bool draining = false;
};

void onDrained(pa_stream* stream, int, void*) { pulse().pa_stream_disconnect(stream); }

void onWritable(pa_stream* stream, std::size_t wanted, void* data) {
  auto* playback = static_cast<Playback*>(data);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(playback->pcm->samples.data());
  const std::size_t total = playback->pcm->samples.size() * sizeof(std::int16_t);
  const std::size_t count = std::min(wanted, total - playback->offset);
  if (count > 0) {
    pulse().pa_stream_write(stream, bytes + playback->offset, count, nullptr, 0, PA_SEEK_RELATIVE);
    playback->offset += count;
  }
  if (playback->offset >= total && !playback->draining) {
    playback->draining = true;
    if (pa_operation* op = pulse().pa_stream_drain(stream, onDrained, nullptr)) pulse().pa_operation_unref(op);
  }
}

class PulseSound final : public Sound {
 public:
  PulseSound(std::shared_ptr<PulseClient> client, std::shared_ptr<const PcmSound> pcm)
      : client_(std::move(client)), pcm_(std::move(pcm)) {}
  ~PulseSound() override { stop(); }

  void setVolume(double linearVolume) override { volume_ = std::clamp(linearVolume, 0.0, 1.0); }

  void play() override {
    if (!client_ || pcm_->samples.empty()) return;
    PulseClient::Locked lock(*client_);
    stopLocked();
    pa_context* context = lock.readyContext();
    if (!context) return;

    pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, pcm_->sampleRate, static_cast<std::uint8_t>(pcm_->channels)};
    if (!pulse().pa_sample_spec_valid(&sampleFormat)) return;
    pa_proplist* props = pulse().pa_proplist_new();
    pulse().pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
    pa_stream* stream = pulse().pa_stream_new_with_proplist(context, "Tarnwick sound", &sampleFormat, nullptr, props);
    pulse().pa_proplist_free(props);
    if (!stream) return;

    playback_ = std::make_unique<Playback>();
    playback_->stream = stream;
    playback_->pcm = pcm_;
    pulse().pa_stream_set_write_callback(stream, onWritable, playback_.get());
    pa_cvolume volume;
    pulse().pa_cvolume_set(&volume, sampleFormat.channels, pulse().pa_sw_volume_from_linear(volume_));
    if (pulse().pa_stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS, &volume, nullptr) < 0) {
      stopLocked();
    }
  }

  void stop() override {
    // Nothing playing: nothing to stop, and no reason to start the client.
    if (!client_ || !playback_) return;
    PulseClient::Locked lock(*client_);
    stopLocked();
  }

 private:
  void stopLocked() {
    if (!playback_) return;
    pa_stream* stream = playback_->stream;
    pulse().pa_stream_set_write_callback(stream, nullptr, nullptr);
    const pa_stream_state_t state = pulse().pa_stream_get_state(stream);
    // Disconnecting also cancels a pending drain.
    if (state == PA_STREAM_CREATING || state == PA_STREAM_READY) pulse().pa_stream_disconnect(stream);
    pulse().pa_stream_unref(stream);
    playback_.reset();
  }

  std::shared_ptr<PulseClient> client_;
  std::shared_ptr<const PcmSound> pcm_;
  double volume_ = 1.0;
  std::unique_ptr<Playback> playback_;
};

std::filesystem::path executableFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::filesystem::path soundsFolder() {
  // An installed game keeps its sounds beside its other shared files.
  const std::filesystem::path exe = executableFolder();
  if (!exe.empty()) {
    const std::filesystem::path installed = exe / ".." / "share" / "tarnwick" / "sounds";
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal();
  }
  return std::filesystem::path(TARNWICK_RESOURCE_DIR) / "sounds";
}

PulseSoundLibrary::PulseSoundLibrary(std::shared_ptr<PulseClient> client, std::filesystem::path folder)
    : client_(std::move(client)), folder_(std::move(folder)) {}

std::unique_ptr<Sound> PulseSoundLibrary::loadResource(std::string_view name, std::string_view type) {
  return load(folder_ / (std::string(name) + "." + std::string(type)));
}

std::unique_ptr<Sound> PulseSoundLibrary::systemSound(std::string_view name) {
  return load(folder_ / (std::string(name) + ".wav"));
}

std::unique_ptr<Sound> PulseSoundLibrary::load(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kMaxSoundFileBytes) return nullptr;
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto decoded = decodeWave(bytes);
  if (!decoded) return nullptr;
  return std::make_unique<PulseSound>(client_, std::make_shared<const PcmSound>(std::move(decoded).value()));
}

}  // namespace tarnwick::platform
