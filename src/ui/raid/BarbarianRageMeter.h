// BarbarianRageMeter: the barbarian's rage meter with its help text, for
// either hero kit (the raid run or the classic hero). A kit without rage
// shows nothing; with rage, the live meter sits in a fixed 110 × 38 frame
// and the tooltip describes the class and what the meter means.
#pragma once

#include <QWidget>

#include <string_view>

#include "art/layers/views/RageMeterHostView.h"
#include "heroes/HeroClassKit.h"
#include "heroes/RunTexts.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::ui {

inline constexpr std::string_view kRageMeterHelp =
    "RAGE is what your next smash unleashes. FULL · SMASH IT: typing adds nothing more until you smash.";

class BarbarianRageMeter final : public QWidget {
 public:
  static constexpr int kWidth = 110;
  static constexpr int kHeight = 38;

  template <HeroClassKit K>
  BarbarianRageMeter(const K& kit, GameViewModel& vm, QWidget* parent = nullptr, render::LiveTiming timing = {})
      : QWidget(parent) {
    if (!kit.fury()) {
      setFixedSize(0, 0);
      return;
    }
    build(vm, classDescription(kit.effectiveHero(), kRageMeterHelp), timing);
  }

  // None for a kit without rage.
  render::LiveRageMeter* meter() const { return meter_; }

 private:
  void build(GameViewModel& vm, const std::string& help, render::LiveTiming timing);

  render::LiveRageMeter* meter_ = nullptr;
};

}  // namespace tarnwick::ui
