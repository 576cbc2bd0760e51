// The least a Qt tray program costs once it has also opened the libraries the
// game's features need at rest, each through the first call the game makes:
// one network transfer to a loopback port that refuses, one keyring lookup,
// a digest, a calendar in the host's time zone with a date and a number
// formatted, a preferences database opened, and a sound server connection if
// a server is there. scripts/measure-live runs it beside the game and the
// bare tray program in the same run, so what these libraries keep by
// themselves can be told from what is the game's own. With
// --release-read-only-pages it lets the kernel take back its code and
// read-only pages three seconds after start, as the game does at rest
// (src/platform/desktop/ReadOnlyPages.cpp, built in).
#include <QApplication>
#include <QTimer>

#include <curl/curl.h>
#include <libsecret/secret.h>
#include <openssl/evp.h>
#include <pulse/pulseaudio.h>
#include <sqlite3.h>
#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/numfmt.h>
#include <unicode/timezone.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "MinimalTray.h"
#include "platform/desktop/ReadOnlyPages.h"

namespace {

void transferToARefusingPort() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  CURL* easy = curl_easy_init();
  if (easy == nullptr) return;
  curl_easy_setopt(easy, CURLOPT_URL, "http://127.0.0.1:9/");
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 2000L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  const CURLcode code = curl_easy_perform(easy);
  std::fprintf(stderr, "transfer: %s\n", curl_easy_strerror(code));
  curl_easy_cleanup(easy);
}

void lookUpAKeyringItem() {
  static const SecretSchema schema = {
      "org.example.TrayWithLibraries",
      SECRET_SCHEMA_NONE,
      {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  GError* error = nullptr;
  gchar* found = secret_password_lookup_sync(&schema, nullptr, &error, "account", "install", nullptr);
  std::fprintf(stderr, "keyring: %s\n", error != nullptr ? error->message : (found != nullptr ? "found" : "none"));
  if (error != nullptr) g_error_free(error);
  secret_password_free(found);
}

void digest() {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  const char text[] = "tray";
  EVP_Digest(text, sizeof text - 1, out, &length, EVP_sha256(), nullptr);
}

void calendarAndNumbers() {
  UErrorCode status = U_ZERO_ERROR;
  icu::GregorianCalendar calendar(icu::TimeZone::detectHostTimeZone(), icu::Locale::getRoot(), status);
  calendar.setTime(icu::Calendar::getNow(), status);
  const int day = calendar.get(UCAL_DAY_OF_MONTH, status);
  std::unique_ptr<icu::DateFormat> date(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium));
  std::unique_ptr<icu::NumberFormat> number(icu::NumberFormat::createInstance(icu::Locale::getDefault(), status));
  icu::UnicodeString text;
  if (date) date->format(icu::Calendar::getNow(), text);
  if (number) number->format(1234567.0, text);
  std::string utf8;
  text.toUTF8String(utf8);
  std::fprintf(stderr, "calendar: day %d, %s\n", day, utf8.c_str());
}

void openPreferences() {
  const char* home = std::getenv("XDG_DATA_HOME");
  const std::string path = std::string(home != nullptr ? home : "/tmp") + "/tray-with-libraries.sqlite";
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value BLOB);"
                     "SELECT value FROM prefs WHERE key = 'chimes';",
                 nullptr, nullptr, nullptr);
  }
  // Kept open, as the game keeps its store.
}

pa_threaded_mainloop* connectToTheSoundServer() {
  pa_threaded_mainloop* loop = pa_threaded_mainloop_new();
  if (loop == nullptr) return nullptr;
  pa_context* context = pa_context_new(pa_threaded_mainloop_get_api(loop), "tray-with-libraries");
  pa_threaded_mainloop_lock(loop);
  const int connected = context != nullptr ? pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) : -1;
  pa_threaded_mainloop_unlock(loop);
  if (connected < 0) {
    std::fprintf(stderr, "sound: no server\n");
    return loop;
  }
  pa_threaded_mainloop_start(loop);
  return loop;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  calendarAndNumbers();
  openPreferences();
  baseline::MinimalTray tray(app);
  // As in the game: once the icon is up, the network and keyring calls run
  // on workers and the sound client connects.
  QTimer::singleShot(0, [] {
    std::thread([] {
      lookUpAKeyringItem();
      transferToARefusingPort();
      digest();
    }).detach();
    connectToTheSoundServer();
  });
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--release-read-only-pages") == 0)
      QTimer::singleShot(3000, [] { tarnwick::platform::releaseReadOnlyPages(); });
  return QApplication::exec();
}
