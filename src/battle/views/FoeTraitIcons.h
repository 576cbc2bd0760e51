// The foe's trait row in a raid fight's heading: one small round icon per
// trait (battle/FoeTraits.h), tinted red while its effect is in force, orange
// or steel blue for a moment when the last stroke exploited or was blunted by
// it. Hovering shows the trait's tooltip; a click opens its card (name and
// effect) above the icon, and a second click or a click elsewhere closes it.
//
//   auto* row = new FoeTraitIcons(scheduler, [&] { return vm.reduceMotion(); }, parent);
//   row->setTraits(foeTraits(*stage.foe, dungeon, stage, vm.litFoeSkills.get()));
#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "battle/FoeTraits.h"
#include "support/Scheduler.h"

namespace tarnwick::battle {

class FoeTraitCard;

// An icon's colours: red while active, orange when exploited, steel blue when
// blunted (a lit state wins), else white on dark; a gold outline while its
// card is open.
struct FoeTraitIconColors {
  QColor symbol, fill, outline;
  friend bool operator==(const FoeTraitIconColors&, const FoeTraitIconColors&) = default;
};
FoeTraitIconColors foeTraitIconColors(const FoeTrait& trait, bool cardOpen);

// One icon, 16 × 16 points. A change of its "lit or active" state makes it
// hop once, unless motion is reduced.
class FoeTraitIcon final : public QWidget {
 public:
  FoeTraitIcon(Scheduler& scheduler, std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  ~FoeTraitIcon() override;

  void setTrait(const FoeTrait& trait);
  const FoeTrait& trait() const { return trait_; }
  bool showsDetails() const { return showsDetails_; }
  void setShowsDetails(bool shows);
  // The symbol's height above its rest position now (0 unless hopping).
  double hopOffset() const;
  // The card while it is open, else null.
  QWidget* card() const;
  QSize sizeHint() const override { return {16, 16}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void startHop();
  void stepHop();

  Scheduler& scheduler_;
  std::function<bool()> reduceMotion_;
  FoeTrait trait_;
  bool hasTrait_ = false;
  bool showsDetails_ = false;
  bool pressed_ = false;
  FoeTraitCard* card_ = nullptr;  // made on the first opening
  double hopStart_ = -1;
  std::unique_ptr<TimerSource> hopFrame_;
};

class FoeTraitIcons final : public QWidget {
 public:
  FoeTraitIcons(Scheduler& scheduler, std::function<bool()> reduceMotion, QWidget* parent = nullptr);

  // Only a different list touches the icons; an empty one hides the row.
  void setTraits(const std::vector<FoeTrait>& traits);
  const std::vector<FoeTrait>& traits() const { return traits_; }
  const std::vector<FoeTraitIcon*>& icons() const { return icons_; }
  // 16 points high, 16 per icon and 4 between them; nothing when empty.
  QSize sizeHint() const override;

 private:
  Scheduler& scheduler_;
  std::function<bool()> reduceMotion_;
  std::vector<FoeTrait> traits_;
  std::vector<FoeTraitIcon*> icons_;
};

}  // namespace tarnwick::battle
