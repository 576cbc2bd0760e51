// The classic rush: starting one with a hero (or trying the hero out in a
// test rush first), ending a test rush, and starting the classic game over.
//
// A test rush is played on a copy of the game against bosses with 3 % of
// their hit points; it saves under "Mirefold.savedGame.test" while the real
// game stays under "Mirefold.savedGame.v1". Ending it throws everything of
// the test away and loads the real game back. The real game's bytes are
// also kept in memory from the moment the test starts, so that a real save
// that can no longer be read back still brings the real game back rather
// than leaving the test's gold, weapons and level in place to be saved over
// it.
#pragma once

#include <optional>
#include <string>

#include "heroes/RoguelikeHero.h"
#include "model/PersistenceState.h"
#include "support/Observable.h"

namespace tarnwick {

class GameViewModel;

class TestRushState {
 public:
  // The public link of a shared finished rush.
  Observable<std::optional<std::string>> sharedRushLink;

  // Starts a rush with the hero; with `test`, a test rush on a copy of the
  // game. Does nothing while a classic hero is set.
  void startClassicRush(const RoguelikeHero& hero, bool test);
  // Ends a running test rush and brings the real game back; nothing outside
  // a test.
  void endClassicTest();
  // Starts the classic game over at level 1 with 100 gold; `keepLifetimeData`
  // keeps the key counts, achievements, hero records and missions. During a
  // test rush it first ends the test, and with `keepLifetimeData` does only
  // that.
  void startNewGame(bool keepLifetimeData);
  // Seconds from the rush's start to its end (0 when negative); none until
  // both are known.
  std::optional<double> classicElapsed() const;

 private:
  GameViewModel& self();
  const GameViewModel& self() const;
  // Loads the real game: its stored save, else the bytes kept when the test
  // began, else the starting game.
  void restoreRealGame();

  // The real game as it stood when the running test began.
  std::optional<StoredBytes> realGameBytes_;
};

}  // namespace tarnwick
