// CombatEffects: the short-lived effects of a fight as pooled layers: a burst
// where a stroke lands, a banner when a foe falls ("BOSS SLAIN", "+300
// GOLD") and one floating damage number per run, which merges quick hits
// into a growing combo.
//
// The host view owns one and calls `apply` on every run of its model feed
// with the stage, the hit list and the two settings. Each hit is handled at
// most once, and shown only for the stage's level while it is younger than
// 0.65 s (its age comes from the wall clock; layer times from the media
// clock). The pictures come from an `EffectPainter`, cached per backing
// scale. Main thread only.
//
//   CombatEffects effects(host.rootLayer(), painter, mediaClock(), systemNow);
//   effects.apply(stage, hits, {.numbers = true, .effects = true}, bounds,
//                 clearance, reduceMotion, host.backingScale());
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "art/layers/Animation.h"
#include "art/layers/Layer.h"
#include "art/layers/MediaClock.h"
#include "art/scenery/BossRank.h"
#include "model/senses/CombatHit.h"
#include "support/Date.h"

namespace tarnwick::layers {

// What the effects read of the fight on stage.
struct EffectsStage {
  std::int64_t level = 1;
  std::string name{};    // the foe's creature name
  bool inRaid = false;   // a raid fight (the stage has a dungeon)
  bool isBoss = false;   // classic: a chapter boss
  BossRank bossRank = BossRank::none;
};

// The banner's first line for the foe that fell.
std::string slainBannerTitle(const EffectsStage& stage);
// The banner's second line: "TREASURE UNLOCKED" without gold, else "+300 GOLD".
std::string slainBannerRewardLine(std::int64_t reward);

// An opacity keyframe track through (time, opacity) points in rising time
// order, kept on the layer when it ends.
Animation opacityTrack(const std::vector<std::pair<double, double>>& points);
// Full opacity for what is left of a 0.65 s life after `age`, fading out
// over its last `fade` seconds; a shorter rest starts part-faded.
Animation fadeOutTrack(double age, double fade);

// Where the effects stand in a host of width × height points (y down).
struct EffectsPlacement {
  double top = 0;
  double anchor = 0;
  double centreX = 0;
  double numberX = 0;
};
// `foeHeight` is the foe sprite's display height; used only with a clearance.
EffectsPlacement effectsPlacement(double width, double height, std::optional<double> clearance,
                                  double foeHeight, BossRank rank);

// How the foe took the last stroke of a number.
enum class HitKind { plain, blunted, exploited };
HitKind hitKindFor(double foeFactor);
std::string_view name(HitKind kind);

// Everything a painter needs to draw one damage number.
struct DamageNumberLook {
  std::string text;     // "CRIT −1.2K", "−48"
  std::int64_t count = 1;
  bool critical = false;
  HitKind kind = HitKind::plain;
  Color color;
  double fontSize = 14;      // monospaced, black weight
  std::string suffix;        // " ×3" in 10 heavy at alpha 0.85, or empty
  double iconPointSize = 11;
  std::string_view iconSymbol;  // empty for plain
};
DamageNumberLook damageNumberLook(std::int64_t count, bool critical, HitKind kind, double damage);
std::string damageNumberKey(const DamageNumberLook& look);
std::string bannerKey(const std::string& title, std::int64_t reward);

// Draws the effect pictures at a backing scale; a null result when one
// cannot be made.
class EffectPainter {
 public:
  virtual ~EffectPainter() = default;
  virtual BitmapRef burst(bool critical, double scale) = 0;
  virtual BitmapRef banner(const std::string& title, const std::string& rewardLine, double scale) = 0;
  virtual BitmapRef number(const DamageNumberLook& look, double scale) = 0;
};

class CombatEffects {
 public:
  static constexpr double kHitLife = 0.65;
  static constexpr double kBurstAge = 0.16;
  static constexpr double kFreshAge = 0.45;
  static constexpr double kBannerFade = 0.15;
  static constexpr double kComboWindow = 0.45;
  static constexpr double kNumberLife = 0.8;
  static constexpr double kNumberRise = 28;
  static constexpr std::size_t kLabelCap = 64;

  struct Settings {
    bool numbers = true;  // floating damage numbers
    bool effects = true;  // bursts and slain banners
  };
  struct PoolEntry {
    std::shared_ptr<Layer> layer;
    double busyUntil = 0;
  };
  struct Combo {
    std::shared_ptr<Layer> layer;
    std::int64_t level = 0;
    double total = 0;
    std::int64_t hits = 0;
    bool critical = false;
    double until = 0;
  };

  CombatEffects(Layer& host, EffectPainter& painter, const MediaClock& clock, WallClock wallClock);
  CombatEffects(const CombatEffects&) = delete;
  CombatEffects& operator=(const CombatEffects&) = delete;

  // Shows every hit not handled before. `scale` is the host's current
  // backing scale.
  void apply(const EffectsStage& stage, const std::vector<CombatHit>& hits, Settings settings,
             double width, double height, std::optional<double> clearance, bool reduceMotion,
             double scale);

  const std::unordered_set<std::string>& started() const { return started_; }
  const std::vector<PoolEntry>& pool() const { return pool_; }
  const std::optional<Combo>& combo() const { return combo_; }
  double cachedScale() const { return cachedScale_; }
  std::size_t burstCount() const { return bursts_.size(); }
  const std::unordered_map<std::string, BitmapRef>& labels() const { return labels_; }

 private:
  std::shared_ptr<Layer> acquireLayer(const BitmapRef& image, double x, double y, double busyUntil);
  void show(Layer& layer, const BitmapRef& image, double x, double y) const;
  void checkScale(double scale);
  BitmapRef burstImage(bool critical, double scale);
  BitmapRef bannerImage(const std::string& title, std::int64_t reward, double scale);
  BitmapRef numberImage(const DamageNumberLook& look, double scale);
  void storeLabel(const std::string& key, BitmapRef image);
  void showDamageNumber(const std::vector<const CombatHit*>& hits, std::int64_t level, bool reduceMotion,
                        double x, double y, double scale);

  Layer& host_;
  EffectPainter& painter_;
  const MediaClock& clock_;
  WallClock wallClock_;
  std::unordered_set<std::string> started_;
  std::vector<PoolEntry> pool_;
  std::optional<Combo> combo_;
  double cachedScale_ = 0;
  std::map<bool, BitmapRef> bursts_;
  std::unordered_map<std::string, BitmapRef> labels_;
};

}  // namespace tarnwick::layers
