// Sounds and streams through the sound server. Without a server (CI) loading
// works and playing is a quiet no-op; when a pulseaudio binary is installed,
// a private server with a null sink and source is started for the test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/LoadedLibraries.h"
#include "model/senses/CombatAudioPlayer.h"
#include "platform/desktop/DesktopCallSource.h"
#include "platform/desktop/PulseClient.h"
#include "platform/desktop/PulseLibrary.h"
#include "platform/desktop/PulseSoundLibrary.h"

namespace tarnwick::platform {
namespace {

std::filesystem::path tempFolder(const char* what) {
  const auto dir = std::filesystem::temp_directory_path() /
                   (std::string("tarnwick-") + what + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

bool eventually(const std::function<bool()>& done, int limitMs = 10000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QThread::msleep(10);
  }
  return true;
}

TEST(AudioPulseTest, WithoutAServerSoundsLoadAndPlayingIsAQuietNoOp) {
  const auto dir = tempFolder("nosound");
  ::setenv("PULSE_SERVER", ("unix:" + (dir / "no-such-socket").string()).c_str(), 1);
  auto client = PulseClient::create("Tarnwick test");
  ASSERT_TRUE(client);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(client->waitReady(2000));
  EXPECT_EQ(client->listStreams(200), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));

  PulseSoundLibrary library(client, soundsFolder());
  CombatAudioPlayer player(library);
  player.play(CombatAudioPlayer::Cue::hit, 1.0);
  EXPECT_TRUE(player.isPlaying(CombatAudioPlayer::Cue::hit));  // loaded; silent without a server
  player.play(CombatAudioPlayer::Cue::victory, 1.01);
  player.playChime(CombatAudioPlayer::Chime::death);
  player.stopCue();

  DesktopCallSource source(client, nullptr, 100);
  EXPECT_EQ(CallDetector::read(source, source.applications()), CallDetector::Reading{});
  ::unsetenv("PULSE_SERVER");
  std::filesystem::remove_all(dir);
}

bool pulseLibraryLoaded() { return testing::isLibraryLoaded(PulseLibrary::fileName()); }

// What a fresh process does: the code it ends with tells what went wrong.
[[noreturn]] void soundClientOfAFreshProcess() {
  if (pulseLibraryLoaded()) std::_Exit(2);
  const auto dir = tempFolder("lazysound");
  ::setenv("PULSE_SERVER", ("unix:" + (dir / "no-such-socket").string()).c_str(), 1);
  auto client = PulseClient::create("Tarnwick test");
  {
    PulseSoundLibrary library(client, soundsFolder());
    CombatAudioPlayer player(library);
    player.stopCue();  // nothing plays: nothing to load for it
  }
  if (pulseLibraryLoaded()) std::_Exit(3);
  client->start();
  if (!pulseLibraryLoaded()) std::_Exit(4);
  if (client->waitReady(200)) std::_Exit(5);  // no server there
  client.reset();
  std::filesystem::remove_all(dir);
  std::_Exit(0);
}

// The game starts without libpulse and the codecs beneath it: the sound
// client opens the library when started, not when made.
TEST(AudioPulseTest, TheSoundClientLoadsTheLibraryWhenStartedNotWhenMade) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(soundClientOfAFreshProcess(), ::testing::ExitedWithCode(0), "");
}

TEST(AudioPulseTest, EveryCueAndChimeLoadsAndBrokenOrMissingFilesDoNot) {
  PulseSoundLibrary ours(nullptr, soundsFolder());
  for (const char* cue : {"combat_hit", "combat_critical", "combat_victory"}) {
    EXPECT_TRUE(ours.loadResource(cue, "wav")) << cue;
  }
  EXPECT_TRUE(ours.systemSound("Glass"));
  EXPECT_TRUE(ours.systemSound("Submarine"));
  EXPECT_FALSE(ours.systemSound("Basso"));

  const auto dir = tempFolder("badsound");
  std::ofstream(dir / "combat_hit.wav") << "RIFF\x04\0\0\0WAVEjunk";
  PulseSoundLibrary broken(nullptr, dir);
  EXPECT_FALSE(broken.loadResource("combat_hit", "wav"));
  EXPECT_FALSE(broken.loadResource("combat_critical", "wav"));
  std::filesystem::remove_all(dir);
}

// A pulseaudio of our own with a null sink and a null source.
class PrivateSoundServer {
 public:
  bool start() {
    const QString binary = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (binary.isEmpty()) return false;
    dir_ = tempFolder("pulse");
    socket_ = (dir_ / "native").string();
    QStringList env = QProcess::systemEnvironment();
    env << QStringLiteral("HOME=") + QString::fromStdString(dir_.string())
        << QStringLiteral("XDG_RUNTIME_DIR=") + QString::fromStdString(dir_.string())
        << QStringLiteral("XDG_CONFIG_HOME=") + QString::fromStdString(dir_.string());
    process_.setEnvironment(env);
    process_.start(binary, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                            QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                            QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
                            QStringLiteral("-L"),
                            QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") +
                                QString::fromStdString(socket_),
                            QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=speakers"),
                            QStringLiteral("-L"), QStringLiteral("module-null-source source_name=microphone")});
    if (!process_.waitForStarted(5000)) return false;
    return eventually([&] { return std::filesystem::exists(socket_); }, 5000);
  }
  ~PrivateSoundServer() {
    process_.kill();
    process_.waitForFinished(2000);
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  std::string address() const { return "unix:" + socket_; }

 private:
  QProcess process_;
  std::filesystem::path dir_;
  std::string socket_;
};

TEST(AudioPulseTest, OnARealServerCuesPlayAsStreamsAndRecordingsAreSeen) {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "tarnwick_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
  }
  PrivateSoundServer server;
  if (!server.start()) GTEST_SKIP() << "no pulseaudio to start a private sound server";
  ::setenv("PULSE_SERVER", server.address().c_str(), 1);
  auto client = PulseClient::create("Tarnwick test");
  ASSERT_TRUE(client && client->waitReady(3000));

  auto ourPlayback = [&]() -> std::optional<SoundStream> {
    for (const SoundStream& s : client->listStreams(1000).value_or(std::vector<SoundStream>{})) {
      if (!s.recording && s.pid == ::getpid()) return s;
    }
    return std::nullopt;
  };
  PulseSoundLibrary library(client, soundsFolder());
  CombatAudioPlayer player(library);
  player.play(CombatAudioPlayer::Cue::victory, 1.0);
  auto playing = ourPlayback();
  ASSERT_TRUE(playing);
  EXPECT_EQ(playing->appName, "Tarnwick test");
  player.stopCue();
  EXPECT_TRUE(eventually([&] { return !ourPlayback(); }));

  // A cue that plays out ends its stream by itself.
  player.play(CombatAudioPlayer::Cue::hit, 2.0);
  EXPECT_TRUE(eventually([&] { return !ourPlayback(); }));

  // Recording from the microphone counts, recording the speakers does not.
  const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
  if (parec.isEmpty()) GTEST_SKIP() << "no parec to record with";
  QProcess microphone, monitor;
  microphone.setStandardOutputFile(QProcess::nullDevice());
  monitor.setStandardOutputFile(QProcess::nullDevice());
  microphone.start(parec, {QStringLiteral("--device=microphone")});
  monitor.start(parec, {QStringLiteral("--device=speakers.monitor")});
  ASSERT_TRUE(microphone.waitForStarted() && monitor.waitForStarted());
  DesktopCallSource source(client, nullptr, 1000);
  CallDetector::Reading reading;
  int fromMicrophone = 0, fromMonitor = 0;
  // Both recorders connect on their own schedule: wait until each is seen.
  EXPECT_TRUE(eventually([&] {
    reading = CallDetector::read(source, source.applications());
    fromMicrophone = 0;
    fromMonitor = 0;
    for (const SoundStream& s : client->listStreams(1000).value_or(std::vector<SoundStream>{})) {
      if (s.recording && s.pid == microphone.processId() && !s.fromMonitor) ++fromMicrophone;
      if (s.recording && s.pid == monitor.processId() && s.fromMonitor) ++fromMonitor;
    }
    return reading.microphoneApps.size() == 1 && fromMicrophone == 1 && fromMonitor == 1;
  }));
  EXPECT_EQ(fromMicrophone, 1);
  EXPECT_EQ(fromMonitor, 1);
  EXPECT_EQ(reading.callApp, std::nullopt);  // it records, but plays nothing
  microphone.kill();
  monitor.kill();
  microphone.waitForFinished();
  monitor.waitForFinished();
  ::unsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace tarnwick::platform
