#include "art/layers/CombatEffects.h"

#include <algorithm>
#include <cmath>

#include "art/layers/Palette.h"
#include "progress/CreatureSize.h"
#include "support/NumberFormat.h"

namespace tarnwick::layers {

std::string slainBannerTitle(const EffectsStage& stage) {
  if (!stage.inRaid) return stage.isBoss ? "CHAPTER BOSS SLAIN" : "BOSS SLAIN";
  switch (stage.bossRank) {
    case BossRank::realm: return "REALM BOSS SLAIN";
    case BossRank::dungeon: return "DUNGEON BOSS SLAIN";
    case BossRank::worldEvent: return "WORLD EVENT SLAIN";
    case BossRank::none: break;
  }
  return "ENEMY SLAIN";
}

std::string slainBannerRewardLine(std::int64_t reward) {
  if (reward <= 0) return "TREASURE UNLOCKED";
  return "+" + std::to_string(reward) + " GOLD";
}

Animation opacityTrack(const std::vector<std::pair<double, double>>& points) {
  std::vector<AnimatedValue> values;
  std::vector<double> keyTimes;
  const double last = points.empty() ? 0 : points.back().first;
  for (const auto& [time, opacity] : points) {
    values.emplace_back(opacity);
    keyTimes.push_back(last > 0 ? time / last : 1.0);
  }
  Animation track = Animation::keyframes(KeyPath::opacity, std::move(values), std::move(keyTimes), last);
  track.removedOnCompletion = false;
  return track;
}

Animation fadeOutTrack(double age, double fade) {
  const double rest = CombatEffects::kHitLife - age;
  if (rest > fade) return opacityTrack({{0, 1}, {rest - fade, 1}, {rest, 0}});
  return opacityTrack({{0, rest / fade}, {rest, 0}});
}

EffectsPlacement effectsPlacement(double width, double height, std::optional<double> clearance,
                                  double foeHeight, BossRank rank) {
  // The fight stage: the foe stands on a line 132 points below the top, over
  // a 90-point hero row and an 8-point margin.
  double floor = height - 90 - 132 - 8;
  if (!(floor >= 0)) floor = 0;  // also when not a number
  double top = floor;
  if (clearance) {
    const double factor = rank != BossRank::none ? 1.12 : 1.0;
    const double lift = std::max(foeHeight * factor, 60.0) + *clearance - 132;
    if (lift > floor) top = lift;
  }
  EffectsPlacement p;
  p.top = top;
  p.anchor = top + 66;
  p.centreX = width * 0.5;
  // The numbers sit to the right of the foe, inside the stage's 396 points.
  p.numberX = width * 0.5 + std::min(396.0, width - 32) * 0.5 - 72;
  return p;
}

HitKind hitKindFor(double foeFactor) {
  if (foeFactor < 0.999) return HitKind::blunted;
  if (foeFactor > 1.001) return HitKind::exploited;
  return HitKind::plain;  // also for a factor that is not a number
}

std::string_view name(HitKind kind) {
  switch (kind) {
    case HitKind::blunted: return "blunted";
    case HitKind::exploited: return "exploited";
    case HitKind::plain: break;
  }
  return "plain";
}

DamageNumberLook damageNumberLook(std::int64_t count, bool critical, HitKind kind, double damage) {
  DamageNumberLook look;
  look.count = count;
  look.critical = critical;
  look.kind = kind;
  look.text = (critical && count == 1 ? "CRIT " : "") + std::string("\u2212") + formatCompactNumber(damage);
  if (critical) look.color = BattlePalette::gold();
  else if (kind == HitKind::exploited) look.color = systemColor(SystemColor::orange);
  else if (kind == HitKind::blunted) look.color = BattlePalette::steel();
  else look.color = Color::white();
  look.fontSize = critical ? 17 : 14;
  if (count > 1) look.suffix = " \u00D7" + std::to_string(count);
  look.iconPointSize = critical ? 13 : 11;
  if (kind == HitKind::blunted) look.iconSymbol = "shield.lefthalf.filled";
  if (kind == HitKind::exploited) look.iconSymbol = "bolt.fill";
  return look;
}

std::string damageNumberKey(const DamageNumberLook& look) {
  return "number:" + look.text + ":" + std::to_string(look.count) + ":" + (look.critical ? "true" : "false") +
         ":" + std::string(name(look.kind));
}

std::string bannerKey(const std::string& title, std::int64_t reward) {
  return "slain:" + title + ":" + std::to_string(reward);
}

CombatEffects::CombatEffects(Layer& host, EffectPainter& painter, const MediaClock& clock, WallClock wallClock)
    : host_(host), painter_(painter), clock_(clock), wallClock_(std::move(wallClock)) {}

void CombatEffects::apply(const EffectsStage& stage, const std::vector<CombatHit>& hits, Settings settings,
                          double width, double height, std::optional<double> clearance, bool reduceMotion,
                          double scale) {
  const std::string title = slainBannerTitle(stage);

  std::erase_if(started_, [&](const std::string& id) {
    return std::none_of(hits.begin(), hits.end(), [&](const CombatHit& hit) { return hit.id == id; });
  });

  const double foeHeight = clearance ? CreatureSizes::displayHeight(stage.name) : 0;
  const EffectsPlacement place = effectsPlacement(width, height, clearance, foeHeight, stage.bossRank);

  const Date wallNow = wallClock_();
  std::vector<const CombatHit*> fresh;
  for (const CombatHit& hit : hits) {
    // Marked before any test, so that a hit is handled at most once.
    if (!started_.insert(hit.id).second) continue;
    const double age = wallNow.secondsSince(hit.createdAt);
    if (hit.level != stage.level || !(age >= 0 && age < kHitLife)) continue;
    const double until = clock_.now() + kHitLife - age;

    if (settings.effects && !reduceMotion && age < kBurstAge) {
      if (BitmapRef image = burstImage(hit.critical, scale)) {
        auto layer = acquireLayer(image, place.numberX, place.anchor + 15, until);
        layer->addAnimation("fade", opacityTrack({{0, 0.75 * (1 - age / kBurstAge)}, {kBurstAge - age, 0}}),
                            clock_);
      }
    }
    if (age < kFreshAge) fresh.push_back(&hit);
    if (settings.effects && hit.defeated) {
      if (BitmapRef image = bannerImage(title, hit.reward, scale)) {
        auto layer = acquireLayer(image, place.centreX, place.anchor - 60, until);
        layer->addAnimation("fade", fadeOutTrack(age, kBannerFade), clock_);
      }
    }
  }
  if (settings.numbers && !fresh.empty())
    showDamageNumber(fresh, stage.level, reduceMotion, place.numberX, place.anchor - 18, scale);
}

std::shared_ptr<Layer> CombatEffects::acquireLayer(const BitmapRef& image, double x, double y, double busyUntil) {
  const double now = clock_.now();
  std::shared_ptr<Layer> layer;
  for (PoolEntry& entry : pool_) {
    if (entry.busyUntil <= now) {
      entry.layer->removeAllAnimations();
      entry.busyUntil = busyUntil;
      layer = entry.layer;
      break;
    }
  }
  if (!layer) {
    layer = Layer::make();
    // Seen only while an animation runs on it.
    layer->setOpacity(0);
    host_.addSublayer(layer);
    pool_.push_back({layer, busyUntil});
  }
  show(*layer, image, x, y);
  return layer;
}

void CombatEffects::show(Layer& layer, const BitmapRef& image, double x, double y) const {
  layer.setContents(image);
  layer.setContentsScale(cachedScale_);
  layer.setBounds({0, 0, image->width() / cachedScale_, image->height() / cachedScale_});
  layer.setPosition({x, y});
}

void CombatEffects::checkScale(double scale) {
  if (scale == cachedScale_) return;
  cachedScale_ = scale;
  bursts_.clear();
  labels_.clear();
}

BitmapRef CombatEffects::burstImage(bool critical, double scale) {
  checkScale(scale);
  if (auto it = bursts_.find(critical); it != bursts_.end()) return it->second;
  BitmapRef image = painter_.burst(critical, cachedScale_);
  bursts_[critical] = image;  // a failure is remembered too
  return image;
}

void CombatEffects::storeLabel(const std::string& key, BitmapRef image) {
  if (labels_.size() > kLabelCap) labels_.clear();
  labels_[key] = std::move(image);
}

BitmapRef CombatEffects::bannerImage(const std::string& title, std::int64_t reward, double scale) {
  checkScale(scale);
  const std::string key = bannerKey(title, reward);
  if (auto it = labels_.find(key); it != labels_.end()) return it->second;
  BitmapRef image = painter_.banner(title, slainBannerRewardLine(reward), cachedScale_);
  storeLabel(key, image);
  return image;
}

BitmapRef CombatEffects::numberImage(const DamageNumberLook& look, double scale) {
  checkScale(scale);
  const std::string key = damageNumberKey(look);
  if (auto it = labels_.find(key); it != labels_.end()) return it->second;
  BitmapRef image = painter_.number(look, cachedScale_);
  if (image) storeLabel(key, image);
  return image;
}

void CombatEffects::showDamageNumber(const std::vector<const CombatHit*>& hits, std::int64_t level,
                                     bool reduceMotion, double x, double y, double scale) {
  const double now = clock_.now();
  double sum = 0;
  bool anyCritical = false;
  bool anyKill = false;
  for (const CombatHit* hit : hits) {
    sum += hit->damage;
    anyCritical = anyCritical || hit->critical;
    anyKill = anyKill || hit->defeated;
  }
  const HitKind kind = hitKindFor(hits.back()->foeFactor);
  const bool continues = combo_ && combo_->level == level && combo_->until > now;
  const std::int64_t count = static_cast<std::int64_t>(hits.size()) + (continues ? combo_->hits : 0);
  const double total = continues ? combo_->total + sum : sum;
  const bool critical = anyCritical || (continues && combo_->critical);

  BitmapRef image = numberImage(damageNumberLook(count, critical, kind, total), scale);
  if (!image) return;

  const double comboUntil = now + kComboWindow;
  const double busy = now + kNumberLife;
  std::shared_ptr<Layer> layer;
  if (continues) {
    layer = combo_->layer;
    show(*layer, image, x, y);
    for (PoolEntry& entry : pool_)
      if (entry.layer == layer) entry.busyUntil = busy;
  } else {
    layer = acquireLayer(image, x, y, busy);
  }
  if (anyKill) combo_.reset();
  else combo_ = Combo{layer, level, total, count, critical, comboUntil};

  Animation fade = Animation::keyframes(KeyPath::opacity, {1.0, 1.0, 0.0}, {0, 0.5625, 1}, kNumberLife);
  fade.removedOnCompletion = false;
  layer->addAnimation("fade", fade, clock_);
  if (reduceMotion) return;
  Animation rise = Animation::keyframes(KeyPath::positionY, {y, y, y - kNumberRise}, {0, 0.5625, 1}, kNumberLife);
  rise.timingFunctions = {TimingFunction::linear(), TimingFunction::easeOut()};
  rise.removedOnCompletion = false;
  layer->addAnimation("rise", rise, clock_);
  const double from = continues ? 1.22 : anyCritical ? 1.7 : 1.45;
  layer->addAnimation("pop", Animation::keyframes(KeyPath::scale, {from, 0.94, 1.0}, {0, 0.55, 1}, 0.16), clock_);
}

}  // namespace tarnwick::layers
