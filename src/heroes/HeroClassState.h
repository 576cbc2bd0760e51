// The running values of a hero's class mechanic: rage, resolve and the line,
// aim, light, the monk's stance, the evoker's doors, heat and the song.
//
// One record serves both modes: the classic hero and the raid run each hold
// one, so the per-stroke mechanics and the readings are written once against
// it. Every field is optional (none means "not started") except the list of
// doors; each changes only for a hero whose class has the matching kit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/HeroClassKits.h"
#include "heroes/SongState.h"
#include "support/Json.h"

namespace tarnwick {

struct HeroClassState {
  // Evoker.
  std::optional<std::string> swapApp;    // the window switched into, until the next stroke
  std::optional<int64_t> swapStrokes;    // strokes since the last burst (none: fully re-armed)
  std::vector<std::string> recentApps;   // windows already burst in this fight (the doors)
  std::optional<int64_t> fightSwitches;  // window switches this fight
  // Barbarian.
  std::optional<double> rageStored;
  // Knight.
  std::optional<double> resolveStrokes;  // strokes counted towards resolve
  std::optional<int64_t> lineStrokes;    // strokes since the last Return
  // Archer.
  std::optional<double> aimStored;
  // Lightbringer.
  std::optional<double> lightStored;
  std::optional<bool> lightAfterDusk;  // a stroke fell after dusk; the next day's first stroke empties the light
  // Monk.
  std::optional<Stances::Mode> vimMode;       // none reads as insert
  std::optional<std::string> vimOperator;     // operator waiting for its motion
  std::optional<bool> vimTextObject;          // "i" or "a" typed behind the operator
  std::optional<int64_t> vimCount;            // count typed ahead of a command, at most 99
  std::optional<std::string> vimCommandLine;  // what was typed after ":" (its first character only)
  std::optional<int64_t> vimFlow;             // katas since the monk last went back to insert mode
  std::optional<double> vimLastKata;          // worth of the last kata, replayed by "."
  std::optional<int64_t> vimSelection;        // motions of the current visual selection
  // Engineer.
  std::optional<double> heatStored;
  // Bard (none reads as a fresh song).
  std::optional<SongState> songState;

  // Back to the start of a fight: everything that is per fight goes to none
  // and the doors are emptied; the song keeps all but its pending time (set
  // to 0); the evoker's re-arming and the stored light carry over.
  void resetFightMechanics();

  // Field by field. Strings compare by canonical Unicode equivalence, numbers
  // by value (a NaN is never equal to itself), the doors in order.
  friend bool operator==(const HeroClassState& a, const HeroClassState& b);
};

// Writes the twenty fields under their names, in declaration order: the doors
// always, every other field only when it holds a value.
void writeClassStateFields(JsonObjectBuilder& out, const HeroClassState& state);

// Reads the twenty fields of an object: "recentApps" is required, every other
// key is optional (missing or null gives none, a wrong type fails). A stored
// command line longer than one character is cut to its first character.
bool readClassStateFields(const Json& in, HeroClassState& state, JsonDecoder& d);

// Whether two texts are canonically equivalent Unicode (the same bytes, or
// the same after canonical composition).
bool canonicallyEqual(std::string_view a, std::string_view b);

// The length in bytes of the first character (one Unicode scalar) of a UTF-8
// text; 0 for an empty text, 1 for a byte that starts no well-formed character.
std::size_t firstCharacterLength(std::string_view text) noexcept;

}  // namespace tarnwick
