// The boss intro over the battle tab: when a raid fight against a ranked boss
// begins, `BossIntroBanner` announces it in the middle of the tab (rank,
// name, motto, level), fading in over 0.35 s, staying 2.8 s and fading out
// over 0.45 s; it scales up from 0.85 as it comes unless motion is reduced.
// Each fight is announced once for the life of the model (its
// `introsShown`), so leaving the tab and coming back never replays it.
//
// The overlay covers its parent, follows the parent's size and lets every
// click through. Its intro task runs on the model's scheduler while the
// overlay is on screen and restarts when the fight changes.
//
//   auto* intro = new BossIntroOverlay(tab);
//   intro->bind(vm);
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "battle/BossIntro.h"
#include "support/Task.h"

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::battle {

// The banner itself: the full width of its overlay, drawn at a visibility
// (opacity) and scale.
class BossIntroBanner final : public QWidget {
 public:
  explicit BossIntroBanner(QWidget* parent = nullptr);

  void setContent(const BossIntroContent& content);
  const BossIntroContent& content() const { return content_; }
  void setPresentation(double visibility, double scale);
  double visibility() const { return visibility_; }
  double scale() const { return scale_; }
  // The band's height: the four rows, their spacing and the padding.
  int bannerHeight() const;
  // The point size the name is drawn at in the current width (30, shrinking
  // to no less than 18).
  double fittedNameSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BossIntroContent content_;
  double visibility_ = 0;
  double scale_ = 1;
};

class BossIntroOverlay final : public QWidget {
 public:
  explicit BossIntroOverlay(QWidget* parent);
  ~BossIntroOverlay() override;

  // Follows the model's stage; the model's scheduler runs the intro.
  void bind(GameViewModel& vm);

  // Whether the banner is announced now (the fades aside).
  bool isShown() const { return shown_; }
  // The banner's visibility now: 0 hidden, 1 fully shown.
  double visibility() const;
  BossIntroBanner* banner() const { return banner_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void followStage(const FightStage& stage);
  // Cancels the running intro (fading its banner out) and starts the one of
  // the current stage.
  void restartIntro();
  Async<void> runIntro(FightStage stage);
  void setShown(bool shown);
  void present();
  void placeBanner();

  GameViewModel* vm_ = nullptr;
  BossIntroBanner* banner_;
  FightStage stage_;
  std::optional<std::optional<std::string>> taskKey_;  // the key the intro task was started for
  bool shown_ = false;
  bool reduceMotion_ = false;
  IntroFade fade_;
  std::unique_ptr<TaskScope> tasks_;
  TaskHandle intro_;
  std::unique_ptr<TimerSource> frame_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::battle
