// KeyStatistics: what the player pressed since the game started.
//
// Key presses by key label, mouse presses by button name, their totals, the
// last key and the presses of the last minute. The statistics cover the
// current run of the application only; they are never saved. The game counts
// strokes, never what is typed: a label names a key ("A", "Return", "Shift"),
// and no text is ever put together from labels.
//
//   auto label = KeyStatistics::keyLabel(event);        // "A", "Shift", none
//   stats.record(event.isARepeat ? std::nullopt : label, now);
//   stats.recordClick(clickEvent);                        // "Left", "Middle" ...
//   stats.pressesInLastMinute(now);
//
// Main thread only. The counts, totals and last key are observable; the list
// of recent press times is not (a view showing the last minute polls it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "input/InputEvent.h"
#include "support/Date.h"
#include "support/Observable.h"

namespace tarnwick {

// One line of the ranking: a key label or a mouse-button name with its count.
struct KeyTally {
  std::string key;
  int64_t count = 0;
  bool isMouse = false;

  // "key:<label>" or "mouse:<name>": a key and a button of the same name are
  // two lines.
  std::string id() const { return (isMouse ? "mouse:" : "key:") + key; }

  friend bool operator==(const KeyTally&, const KeyTally&) = default;
};

// Counts per name, observed as one value but changed in place, so that a
// keystroke costs one map update and no copy of the map.
class ObservedCounts : public ObservableBase {
 public:
  using Map = std::unordered_map<std::string, int64_t>;

  const Map& get() const {
    noteRead();
    return map_;
  }
  const Map& peek() const { return map_; }

 private:
  friend class KeyStatistics;
  void increment(const std::string& name) {
    ++map_[name];
    notifyChanged();
  }
  void clear() {
    if (map_.empty()) return;
    map_.clear();
    notifyChanged();
  }

  Map map_;
};

class KeyStatistics {
 public:
  // Stale press times are dropped in one step once at least this many have
  // gathered and they make up at least half of the list.
  static constexpr std::size_t kCompactionThreshold = 512;

  KeyStatistics() = default;
  KeyStatistics(const KeyStatistics&) = delete;
  KeyStatistics& operator=(const KeyStatistics&) = delete;

  // The label of a key event, shown everywhere in the game: none for a
  // modifier release, a dead key, a key that types a control or private-use
  // character, and for any event that is not a key-down or modifier change.
  static std::optional<std::string> keyLabel(const InputEvent& event);

  // Counts one key press; with no label nothing happens.
  void record(const std::optional<std::string>& label, Date date);
  // Counts one mouse-button press; false (nothing counted) for other events.
  bool recordClick(const InputEvent& event);
  // Key presses t with now - 60 s < t <= now.
  int64_t pressesInLastMinute(Date now) const;
  // Empties every count, as at start.
  void resetSession();
  // Keys and buttons by count, most first; ties by id ascending.
  std::vector<KeyTally> rankedTallies() const;

  const ObservedCounts& counts() const { return counts_; }
  const Observable<int64_t>& totalPresses() const { return totalPresses_; }
  const ObservedCounts& mouseCounts() const { return mouseCounts_; }
  const Observable<int64_t>& totalClicks() const { return totalClicks_; }
  const Observable<std::optional<std::string>>& lastKey() const { return lastKey_; }

  // Times of the counted key presses, oldest first; entries before
  // recentStart() are at least a minute old.
  const std::vector<Date>& recentPressTimes() const { return recentPressTimes_; }
  std::size_t recentStart() const { return recentStart_; }

 private:
  ObservedCounts counts_;
  Observable<int64_t> totalPresses_{0};
  ObservedCounts mouseCounts_;
  Observable<int64_t> totalClicks_{0};
  Observable<std::optional<std::string>> lastKey_;
  std::vector<Date> recentPressTimes_;
  std::size_t recentStart_ = 0;
};

}  // namespace tarnwick
