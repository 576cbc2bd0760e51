// HeroPowersDetails: the small gold info button beside the hero's name, for
// either hero kit (the raid run through `RunKitReadings`, or the classic
// hero). Hovering shows the class description; a click opens a card listing
// the hero's abilities (name, skill lines, the daylight line of the moment,
// the call-detection note), which scrolls past 420 points; a second click or
// a click elsewhere closes it.
//
//   new HeroPowersDetails(classicHero, vm.missionDate, parent);   // a copy of the kit
//   new HeroPowersDetails([&vm] { return heroPowers(...); }, parent);  // read as it opens
//
// Reads the kit, never changes the model. Main thread only.
#pragma once

#include <QAbstractButton>

#include <functional>

#include "raid/screens/HeroPowers.h"

namespace tarnwick::ui {

class HeroPowersCard;

class HeroPowersDetails final : public QAbstractButton {
 public:
  static constexpr int kCardWidth = 310;
  static constexpr int kCardMaxHeight = 420;

  // What the button and card say, read as the button is made and again each
  // time the card opens.
  using Source = std::function<screens::HeroPowers()>;

  explicit HeroPowersDetails(Source source, QWidget* parent = nullptr);
  template <HeroClassKit K>
  HeroPowersDetails(const K& kit, WallClock now, QWidget* parent = nullptr)
      : HeroPowersDetails([kit, now = std::move(now)] { return screens::heroPowers(kit, now()); }, parent) {}
  ~HeroPowersDetails() override;

  bool showsDetails() const { return showsDetails_; }
  void setShowsDetails(bool shows);
  // What the card showed when it last opened (or the button was made).
  const screens::HeroPowers& powers() const { return powers_; }
  // The card while it is open, else null.
  QWidget* card() const;

  // The 13-point symbol with 4 points on each side and 1 above and below, so
  // the button sits in a name's line without making it taller.
  QSize sizeHint() const override { return {21, 15}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Source source_;
  screens::HeroPowers powers_;
  bool showsDetails_ = false;
  HeroPowersCard* card_ = nullptr;  // made on the first opening
};

}  // namespace tarnwick::ui
