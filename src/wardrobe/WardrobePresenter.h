// WardrobePresenter: which wardrobe is open over the main window, if any.
//
// One hero's or one pet's skin browser at a time. The appearance buttons
// open one by setting `target`; its close and back controls, the Escape key,
// a click on the backdrop and a pet equip close it. Setting another target
// while one is open switches to it. Nothing is animated, and nothing is
// kept: the game starts with the wardrobe closed.
//
//   WardrobePresenter& presenter = WardrobePresenter::shared();
//   presenter.target.set(WardrobeTarget::hero("knight"));
//   presenter.close();
//
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "raid/pets/RaidPets.h"
#include "support/Observable.h"

namespace tarnwick {

// The subject of an open wardrobe: a hero by id, or a pet.
class WardrobeTarget {
 public:
  static WardrobeTarget hero(std::string heroID) { return WardrobeTarget(std::move(heroID)); }
  static WardrobeTarget pet(RaidPet pet) { return WardrobeTarget(pet); }

  bool isHero() const { return std::holds_alternative<std::string>(subject_); }
  // The hero's id; none for a pet.
  std::optional<std::string> heroID() const;
  // The pet; none for a hero.
  std::optional<RaidPet> pet() const;

  friend bool operator==(const WardrobeTarget&, const WardrobeTarget&) = default;

 private:
  explicit WardrobeTarget(std::variant<std::string, RaidPet> subject) : subject_(std::move(subject)) {}
  std::variant<std::string, RaidPet> subject_;
};

class WardrobePresenter {
 public:
  // The process's presenter, made on first use with nothing open.
  static WardrobePresenter& shared();
  // Closes the process's presenter (tests; the same object stays).
  static void resetSharedForTesting();

  // What is open; none while no wardrobe is.
  Observable<std::optional<WardrobeTarget>> target;

  void close() { target.set(std::nullopt); }
  // A tracked read, so a screen's feed that asks follows the wardrobe.
  bool isOpen() const { return target.get().has_value(); }
};

// Whether a wardrobe is open over the main window. While it is, the covered
// screens' left and right arrow and Escape shortcuts are off, so the
// wardrobe's own keys are never ambiguous: every screen that adds such a
// shortcut asks this one rule (views/CoveredShortcuts.h keeps a QShortcut
// disabled by it; an enabled shortcut that merely ignores the key would
// still make the key ambiguous and fire neither).
inline bool wardrobeIsOpen() { return WardrobePresenter::shared().isOpen(); }

}  // namespace tarnwick
