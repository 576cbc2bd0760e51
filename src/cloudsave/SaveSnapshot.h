// The cloud copy of a game: a snapshot of the preferences that hold the
// player's progress, carried opaquely, and a short summary beside it.
//
// The snapshot is not a re-modelled save. It keeps the stored bytes of the
// saved game, the raid run, its legacy and the bestiary as they are, with the
// legacy's conclusion time and the mode, so that writing it back gives the
// game exactly what it wrote. Its canonical text (compact JSON, keys in
// ascending order) is what is uploaded and what the fingerprint hashes, so
// two payloads with the same content have one fingerprint however the server
// re-serialised them.
//
//   SaveSnapshot snapshot = SaveSnapshot::capture(&preferences);
//   std::optional<std::string> text = snapshot.canonicalText();
//   std::optional<std::string> print = SaveSnapshot::fingerprint(bytes);
//
// The summary (boss level, gold, raid hero, realm) lets two copies be shown
// and ordered without decoding either (`isFurther`).
//
// Pure values; safe from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/Date.h"
#include "support/Json.h"
#include "support/PreferencesStore.h"

namespace tarnwick {

struct SaveSnapshot {
  using Bytes = std::vector<std::uint8_t>;

  std::int64_t schema = 1;
  std::optional<Bytes> classic{};           // "Mirefold.savedGame.v1"
  std::optional<Bytes> run{};               // "Mirefold.roguelike.run.v2"
  std::optional<Bytes> legacy{};            // "Mirefold.roguelike.legacy.v1"
  std::optional<double> legacyConcluded{};  // "Mirefold.roguelike.legacy.v1.concluded", seconds since 2001
  std::optional<Bytes> bestiary{};          // "Mirefold.creatureBestiary.v1"
  std::optional<std::string> mode{};        // "Mirefold.mode"

  // The stored values as they are: the byte fields only when stored as
  // bytes, the conclusion only as a number, the mode only as a string.
  // Without a store, only the schema. Never fails.
  static SaveSnapshot capture(const PreferencesStore* defaults);

  // Compact JSON with the keys in ascending order; none only when the
  // conclusion time is not a finite number (JSON has no way to write it).
  std::optional<std::string> canonicalText() const;

  // 64 lower-case hex digits of the SHA-256 of the canonical text of the
  // snapshot that `payload` decodes as; none when it does not decode (no
  // "schema", a byte field that is not strict Base64, not an object).
  static std::optional<std::string> fingerprint(std::span<const std::uint8_t> payload);
  static std::optional<std::string> fingerprint(std::string_view payload);

  friend bool operator==(const SaveSnapshot&, const SaveSnapshot&) = default;
};
// The JSON form: byte fields as standard Base64 with padding, decoded strictly.
void toJson(Json& out, const SaveSnapshot& snapshot);
bool fromJson(const Json& in, SaveSnapshot& snapshot, JsonDecoder& d);

// `value` with the keys of every object, at any depth, in ascending byte
// order, written compactly: the one writer of canonical texts.
std::optional<std::string> canonicalJsonText(const Json& value);

struct SaveSnapshotSummary {
  struct Classic {
    std::int64_t bossLevel = 0;
    std::string bossName;
    std::optional<std::string> creatureID{};
    std::int64_t gold = 0;
    std::optional<std::string> heroID{};
    friend bool operator==(const Classic&, const Classic&) = default;
  };
  // Present only while a raid run exists.
  struct Raid {
    std::string heroClass;
    std::string realm;
    std::optional<std::string> foeName{};  // only while the run fights
    std::int64_t heirlooms = 0;
    friend bool operator==(const Raid&, const Raid&) = default;
  };

  Classic classic;
  std::optional<Raid> raid{};
  Date updatedAt{};

  // Boss level, heirlooms (-1 without a raid), gold: the order of progress.
  std::array<std::int64_t, 3> progressKey() const;
  // Further along than `other`: the greater key, else the later date; an
  // exact tie is further on neither side.
  bool isFurther(const SaveSnapshotSummary& other) const;

  friend bool operator==(const SaveSnapshotSummary&, const SaveSnapshotSummary&) = default;
};
// The wire form: "updatedAt" as a server date text ("…T…:…:….123Z"), read
// with or without fractional seconds; a date that does not read fails as
// "date". Absent optional fields are left out.
void toJson(Json& out, const SaveSnapshotSummary::Classic& classic);
bool fromJson(const Json& in, SaveSnapshotSummary::Classic& classic, JsonDecoder& d);
void toJson(Json& out, const SaveSnapshotSummary::Raid& raid);
bool fromJson(const Json& in, SaveSnapshotSummary::Raid& raid, JsonDecoder& d);
void toJson(Json& out, const SaveSnapshotSummary& summary);
bool fromJson(const Json& in, SaveSnapshotSummary& summary, JsonDecoder& d);

}  // namespace tarnwick
