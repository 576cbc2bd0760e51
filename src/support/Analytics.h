// Analytics: the game's one layer over the product-analytics client.
//
// Every subsystem reports usage events and unexpected failures through the
// free functions of namespace Analytics. They hold no state of their own: the
// on/off choice lives in the standard preferences ("Mirefold.analyticsEnabled")
// and everything else in the client, which a process installs once with
// Analytics::setClient (the default client discards everything).
//
// The on/off choice is the player's: isEnabled() is true unless the preference
// holds the Bool false. A missing key, or one holding anything other than a
// Bool, counts as enabled. Every capture, identify, reset and flush checks it
// first and does nothing when it is false.
//
// The game's own client (services/HttpAnalyticsClient.h) is installed only by
// a build that has a project key; any other build keeps the no-op client and
// sends nothing, whatever the player chose.
//
// Threading: main thread only, like the preferences it reads. Work finishing
// on another thread hops back to the main thread before capturing.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// The preference holding the player's analytics choice.
inline constexpr std::string_view kAnalyticsEnabledKey = "Mirefold.analyticsEnabled";

// What the client is set up with at launch.
struct AnalyticsConfiguration {
  std::string projectKey;
  std::string host;  // the https base URL of the ingestion host
  // Person profiles are processed only once identify has been called.
  bool personProfilesIdentifiedOnly = true;
  bool captureApplicationLifecycleEvents = true;
  bool captureScreenViews = false;
  bool errorTrackingAutocapture = true;
  // Opted out from the first moment when the player turned analytics off.
  bool optOut = false;

  bool operator==(const AnalyticsConfiguration&) const = default;
};

// An error as the client receives it: the name of its type and its
// description.
struct AnalyticsError {
  std::string type;
  std::string message;

  bool operator==(const AnalyticsError&) const = default;
};

// The plain error captured when a failure has no error value of its own (the
// game server's "HTTP 503 v1/batches", for example). Its description is its
// message.
struct AnalyticsFailure {
  std::string message;

  AnalyticsError asError() const { return AnalyticsError{"AnalyticsFailure", message}; }
};

// The product-analytics client. Properties are JSON objects of Strings,
// numbers and Bools.
class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  virtual void setup(const AnalyticsConfiguration& configuration) = 0;
  // nullopt means "no properties at all", which is how an event without any
  // is sent (never as an empty object).
  virtual void capture(std::string_view event, const std::optional<nlohmann::ordered_json>& properties) = 0;
  virtual void captureError(const AnalyticsError& error, const nlohmann::ordered_json& properties) = 0;
  virtual void identify(std::string_view distinctId) = 0;
  // The current identity: the identified id, or the client's anonymous one.
  virtual std::string distinctId() const = 0;
  // Forgets the identity and starts a new anonymous one.
  virtual void reset() = 0;
  // Properties sent with every later event, merged over earlier ones.
  virtual void registerSuperProperties(const nlohmann::ordered_json& properties) = 0;
  virtual void optIn() = 0;
  virtual void optOut() = 0;
  // Sends whatever is queued.
  virtual void flush() = 0;
  // The process is ending: the client's last chance to send. Unlike flush it
  // may wait (briefly) for the answer, since no event loop runs afterwards.
  virtual void close() { flush(); }
};

// The default client: accepts everything and sends nothing.
class NoopAnalyticsClient final : public AnalyticsClient {
 public:
  void setup(const AnalyticsConfiguration&) override {}
  void capture(std::string_view, const std::optional<nlohmann::ordered_json>&) override {}
  void captureError(const AnalyticsError&, const nlohmann::ordered_json&) override {}
  void identify(std::string_view) override {}
  std::string distinctId() const override { return {}; }
  void reset() override {}
  void registerSuperProperties(const nlohmann::ordered_json&) override {}
  void optIn() override {}
  void optOut() override {}
  void flush() override {}
};

// A client for tests: records every call in order, and keeps an identity
// ("anonymous-<n>" until identified, a fresh one after each reset).
class RecordingAnalyticsClient final : public AnalyticsClient {
 public:
  struct Call {
    enum class Kind {
      setup,
      capture,
      captureError,
      identify,
      reset,
      registerSuperProperties,
      optIn,
      optOut,
      flush,
      close
    };
    Kind kind;
    // The event name (capture), the error message (captureError) or the
    // distinct id (identify); empty otherwise.
    std::string name;
    // The properties passed (capture, captureError, registerSuperProperties);
    // nullopt for an event sent without properties and for the other calls.
    std::optional<nlohmann::ordered_json> properties;
    std::optional<AnalyticsError> error;                  // captureError
    std::optional<AnalyticsConfiguration> configuration;  // setup
  };

  void setup(const AnalyticsConfiguration& configuration) override;
  void capture(std::string_view event, const std::optional<nlohmann::ordered_json>& properties) override;
  void captureError(const AnalyticsError& error, const nlohmann::ordered_json& properties) override;
  void identify(std::string_view distinctId) override;
  std::string distinctId() const override { return distinctId_; }
  void reset() override;
  void registerSuperProperties(const nlohmann::ordered_json& properties) override;
  void optIn() override;
  void optOut() override;
  void flush() override;
  void close() override;

  const std::vector<Call>& calls() const { return calls_; }
  // The names of the captured events, in order.
  std::vector<std::string> eventNames() const;
  bool isOptedOut() const { return optedOut_; }
  const nlohmann::ordered_json& superProperties() const { return superProperties_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
  std::string distinctId_ = "anonymous-1";
  int anonymousCount_ = 1;
  bool optedOut_ = false;
  nlohmann::ordered_json superProperties_ = nlohmann::ordered_json::object();
};

namespace Analytics {

// Installs the process's client (nullptr restores the no-op client), and the
// client in use.
void setClient(std::shared_ptr<AnalyticsClient> client);
AnalyticsClient& client();

// Sets the client up, once, first thing at launch: the configuration above
// with the project key and ingestion host, opted out when isEnabled() is
// false; then registers the super-property "release_channel" (the bundle's
// channel, or "dev" when it has none). The registration happens whether or
// not analytics is enabled.
void configure(std::string_view projectKey, std::string_view host,
               std::optional<std::string> releaseChannel = std::nullopt);
// The same with the build's own key, host and release channel (BuildInfo).
void configure();

// The player's choice: the Bool under "Mirefold.analyticsEnabled" in the
// standard preferences, true when absent or not a Bool. Cannot fail.
bool isEnabled();

// Stores the choice under "Mirefold.analyticsEnabled", then opts the client in
// (true) or out (false). Neither identifies nor resets the client.
void setEnabled(bool enabled);

// Sends an event when enabled. `properties` is a JSON object; an empty one (or
// null) reaches the client as no properties at all.
void capture(std::string_view event, nlohmann::ordered_json properties = nlohmann::ordered_json::object());

// Captures an unexpected failure when enabled, with the single property
// "context" naming the operation that failed ("leaderboard_server",
// "save_decode", "artwork_load", "updater_start").
// The first form wraps a plain message in an AnalyticsFailure; the second
// passes a failure that already has an error value of its own.
void captureError(std::string_view context, std::string_view message);
void captureError(std::string_view context, const AnalyticsError& error);

// The player's pseudonymous identity: the lower-case hex SHA-256 of the salt
// followed by the account id, 64 characters. The first form uses the build's
// identity salt. The same account id always gives the same identity.
std::string hashedIdentity(std::string_view accountID);
std::string hashedIdentity(std::string_view accountID, std::string_view salt);

// When enabled: with an account id, identifies the client with its hashed
// identity unless that already is the client's distinct id (exact
// comparison); without one (the account was removed), resets the client.
// Disabled, it does nothing at all.
void identify(std::optional<std::string_view> accountID);
// The client's current distinct id.
std::string distinctId();
// Starts a new anonymous identity when enabled (the account was removed); with
// analytics off the client keeps its identity.
void reset();

// Registers super-properties with the client. Not gated: registering sends
// nothing by itself, and the values must be right once the player opts in.
void registerSuperProperties(const nlohmann::ordered_json& properties);

// Registers the super-property "game_mode" with the mode's analytics name
// ("raid" or "classic", `analyticsName` of the game mode). Not gated, like
// every registration.
void setGameMode(std::string_view gameMode);

// Sends what the client has queued, when enabled. Every quit path calls it.
void flush();
// The process is ending: when enabled, the client's last, waiting send
// (with its "application_closed" event). The termination sequence calls it.
void close();

}  // namespace Analytics

}  // namespace tarnwick
