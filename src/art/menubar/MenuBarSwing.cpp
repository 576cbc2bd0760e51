#include "art/menubar/MenuBarSwing.h"

#include <algorithm>
#include <random>

namespace tarnwick {

HeroPose clipOf(HeroAttack move) {
  switch (move) {
    case HeroAttack::primary: return HeroPose::attack();
    case HeroAttack::secondary: return HeroPose::secondary();
    case HeroAttack::special: return HeroPose::special();
  }
  return HeroPose::attack();
}

double fallbackDuration(HeroAttack move) {
  switch (move) {
    case HeroAttack::primary: return 0.30;
    case HeroAttack::secondary: return 0.36;
    case HeroAttack::special: return 0.54;
  }
  return 0.30;
}

MenuBarSwing::MenuBarSwing(MenuBarPictures& pictures, Scheduler& scheduler, SwingItem& item, Flag reduceMotion,
                           Roll roll)
    : pictures_(pictures), scheduler_(scheduler), item_(item), reduceMotion_(std::move(reduceMotion)),
      roll_(std::move(roll)) {
  if (!roll_) {
    roll_ = [engine = std::make_shared<std::mt19937_64>(std::random_device{}())] {
      return std::uniform_real_distribution<double>(0, 1)(*engine);
    };
  }
}

MenuBarSwing::~MenuBarSwing() { cancelTimers(); }

const std::vector<BitmapRef>& MenuBarSwing::attackFrames(HeroAttack move) const {
  auto it = attackFrames_.find(move);
  if (it != attackFrames_.end()) return it->second;
  // Drawn when a strike first plays the move: a foe often falls, or new
  // artwork arrives, before the rarer moves are played at all.
  std::vector<BitmapRef>& frames = attackFrames_[move];
  if (!fighting_) return frames;
  const HeroPose clip = clipOf(move);
  const std::size_t count = std::max<std::size_t>(pictures_.art().heroFrames(clip, heroID_).size(), 3);
  for (std::size_t i = 0; i < count; ++i)
    if (BitmapRef f = pictures_.attackFrame(artworkRevision_, foe_, heroID_, clip.rawValue, static_cast<int>(i)))
      frames.push_back(std::move(f));
  return frames;
}

void MenuBarSwing::refresh(const LabelState& state) {
  fighting_ = state.scene == MenuBarScene::battle && !state.won && !state.name.empty();
  frame_ = fighting_ ? pictures_.attackStill(state.artworkRevision, state.name, state.heroID, state.hurt) : nullptr;
  if (!frame_) stop();
  heroID_ = state.heroID;
  foe_ = state.name;
  artworkRevision_ = state.artworkRevision;
  attackFrames_.clear();
}

void MenuBarSwing::strike(HeroAttack attack) {
  const double t = scheduler_.uptime();
  if (t < visibleUntil_ && !(attack == HeroAttack::special && currentMove_ != HeroAttack::special)) return;
  if (!frame_) return;
  if (!item_.isPresent() || item_.isHighlighted()) return;
  if (reduceMotion_ && reduceMotion_()) return;
  const HeroAttack move = attack == HeroAttack::special ? HeroAttack::special : mix_.next(roll_());
  const std::vector<BitmapRef>& frames = attackFrames(move);
  if (frames.empty()) return;

  currentMove_ = move;
  const double d = pictures_.art().clipDuration(clipOf(move), heroID_).value_or(fallbackDuration(move));
  visibleUntil_ = t + d;
  // The timer is armed afresh below, which replaces a step still due: no
  // need to park it first.
  clearSteps();
  playing_ = true;
  item_.showSwingFrame(frames.front());
  const double count = static_cast<double>(frames.size());
  steps_.assign(frames.begin() + 1, frames.end());
  stepTimes_.clear();
  for (std::size_t i = 1; i < frames.size(); ++i) stepTimes_.push_back(t + static_cast<double>(i) / count * d);
  endTime_ = t + 0.95 * d;
  nextStep_ = 0;
  if (!timer_) timer_ = scheduler_.createTimer([this] { playStep(); });
  timer_->fireAt(stepTimes_.empty() ? endTime_ : std::min(stepTimes_.front(), endTime_));
}

void MenuBarSwing::playStep() {
  if (!playing_) return;
  const double now = scheduler_.uptime();
  // The frames an earlier step was late for are skipped: the one due now shows.
  std::size_t due = nextStep_;
  while (due < steps_.size() && stepTimes_[due] < endTime_ && stepTimes_[due] <= now) ++due;
  if (now >= endTime_) {
    cancelTimers();
    playing_ = false;
    item_.endSwing();
    return;
  }
  if (due > nextStep_) item_.showSwingFrame(steps_[due - 1]);
  nextStep_ = due;
  const double next = nextStep_ < steps_.size() ? std::min(stepTimes_[nextStep_], endTime_) : endTime_;
  timer_->fireAt(next);
}

void MenuBarSwing::stop() {
  visibleUntil_ = 0;
  cancelTimers();
  if (playing_) {
    playing_ = false;
    item_.endSwing();
  }
}

void MenuBarSwing::cancelTimers() {
  if (timer_) timer_->park();
  clearSteps();
}

void MenuBarSwing::clearSteps() {
  steps_.clear();
  stepTimes_.clear();
  nextStep_ = 0;
}

}  // namespace tarnwick
