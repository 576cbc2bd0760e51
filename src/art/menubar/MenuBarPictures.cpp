#include "art/menubar/MenuBarPictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/store/ArtworkStore.h"
#include "progress/CreatureSize.h"
#include "support/ResourceFolder.h"

namespace tarnwick {
namespace {

std::string flag(bool b) { return b ? "true" : "false"; }

std::string fightGroup(std::int64_t revision, std::string_view name, std::string_view heroID) {
  std::string group = std::to_string(revision);
  group.append(1, '-').append(name).append(1, '-').append(heroID);
  return group;
}

std::string revised(std::int64_t revision, const std::string& stem) {
  return std::to_string(revision) + "-" + stem;
}

std::string joined(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& p : parts) {
    if (!out.empty()) out += '-';
    out += p;
  }
  return out;
}

bool sameFrame(const HeroSpriteSheet::Frame& a, const HeroSpriteSheet::Frame& b) {
  return a.image == b.image && a.anchorX == b.anchorX && a.floorY == b.floorY && a.scale == b.scale &&
         a.offset == b.offset;
}

bool sameFrame(const BossSpriteSheet::Frame& a, const BossSpriteSheet::Frame& b) {
  return a.image == b.image && a.displayScale == b.displayScale && a.poseSize.width == b.poseSize.width &&
         a.poseSize.height == b.poseSize.height && a.standingSize.width == b.standingSize.width &&
         a.standingSize.height == b.standingSize.height;
}

// Whether two scenes are drawn from the very same pictures (by identity: a
// picture cut again counts as other art) placed the same way.
bool sameArt(const IconScene& a, const IconScene& b) {
  if (a.camp != b.camp || a.strike != b.strike || a.fire != b.fire || a.chest != b.chest) return false;
  if (a.hero.has_value() != b.hero.has_value() || a.foe.has_value() != b.foe.has_value()) return false;
  if (a.hero && (!sameFrame(a.hero->frame, b.hero->frame) || !sameFrame(a.hero->reference, b.hero->reference) ||
                 a.hero->hurt != b.hero->hurt || a.hero->centred != b.hero->centred))
    return false;
  if (a.foe) {
    if (a.foe->name != b.foe->name || a.foe->hurt != b.foe->hurt) return false;
    if (a.foe->frame.has_value() != b.foe->frame.has_value()) return false;
    if (a.foe->frame && !sameFrame(*a.foe->frame, *b.foe->frame)) return false;
  }
  return true;
}

// The stage factor of a creature by its size class.
double stageFactor(CreatureSize size, double pw, double ph, double sh, std::string_view name) {
  switch (size) {
    case CreatureSize::tiny: return std::min(48 / pw, 26 / ph);
    case CreatureSize::small: return std::min(72 / pw, 46 / ph);
    case CreatureSize::medium: return std::min(180 / pw, CreatureSizes::displayHeight(name) / sh);
    case CreatureSize::large: return std::min(134 / pw, 89 / ph);
    case CreatureSize::huge: return std::min(163 / pw, 110 / ph);
    case CreatureSize::gargantuan: return std::min(180 / pw, 130 / ph);
  }
  return std::min(180 / pw, 130 / ph);
}

// What a picture drawn on demand holds: how to draw it until it is drawn,
// then its pixels. The picture itself owns it (as its deleter), so it lives
// exactly as long as someone holds the picture, kept by the cache or not.
struct OnDemand {
  BitmapRef stub;  // the picture's own bitmap: one clear pixel
  std::function<void(UnitCanvas&)> draw;
  BitmapRef drawn;
};

struct OnDemandOwner {
  std::shared_ptr<OnDemand> state;
  void operator()(const Bitmap*) const {}
};

BitmapRef drawnPicture(const std::function<void(UnitCanvas&)>& draw) {
  UnitCanvas canvas(kMenuBarPixelWidth, kMenuBarPixelHeight, kMenuBarUnit);
  draw(canvas);
  const BitmapRef drawn = canvas.toBitmap();
  return drawn ? outlined(*drawn, kOutlineColour) : nullptr;
}

BitmapRef onDemandPicture(std::function<void(UnitCanvas&)> draw) {
  auto state = std::make_shared<OnDemand>();
  state->stub = Bitmap::make(1, 1, {0, 0, 0, 0});
  state->draw = std::move(draw);
  const Bitmap* stub = state->stub.get();
  return BitmapRef(stub, OnDemandOwner{std::move(state)});
}

class ProcessArt final : public MenuBarArt {
 public:
  ProcessArt() {
    const auto images = resourceFile("images");
    for (int i = 1; i <= 4; ++i)
      if (BitmapRef fire = ArtworkStore::decodeFileIfPossible(images / ("campfire_" + std::to_string(i) + ".png")))
        fires_.push_back(std::move(fire));
    chest_ = ArtworkStore::decodeFileIfPossible(images / "loot_chest.png");
  }
  std::vector<HeroSpriteSheet::Frame> heroFrames(const HeroPose& pose, std::string_view heroID) const override {
    return HeroSpriteSheet::Sheets::shared().frame(pose, heroID, std::nullopt);
  }
  std::optional<double> clipDuration(const HeroPose& pose, std::string_view heroID) const override {
    return HeroSpriteSheet::Sheets::shared().clipDuration(pose, heroID, std::nullopt);
  }
  std::optional<BossSpriteSheet::Frame> bossFrame(std::string_view name, BossPose pose) const override {
    return ArtworkStore::shared().bossFrames().frame(name, pose, false);
  }
  std::vector<BossSpriteSheet::Frame> bossCachedFrames(std::string_view name) const override {
    return ArtworkStore::shared().bossFrames().cachedFrames(name);
  }
  const std::vector<BitmapRef>& campfireFrames() const override { return fires_; }
  BitmapRef lootChest() const override { return chest_; }
  std::int64_t revision() const override { return ArtworkStore::shared().revision().peek(); }

 private:
  std::vector<BitmapRef> fires_;
  BitmapRef chest_;
};

}  // namespace

MenuBarArt& processMenuBarArt() {
  static ProcessArt art;
  return art;
}

MenuBarPictures& MenuBarPictures::shared() {
  static MenuBarPictures pictures(processMenuBarArt());
  return pictures;
}

UnitRect heroRect(const HeroSpriteSheet::Frame& frame) {
  const double s = frame.scale / 6;
  const double w = frame.image ? frame.image->width() : 0;
  const double h = frame.image ? frame.image->height() : 0;
  return {10 + frame.offset / 6 - frame.anchorX * s, 1 - (h - frame.floorY) * s, w * s, h * s};
}

std::optional<UnitRect> bossRect(const BossSpriteSheet::Frame& frame, std::string_view name) {
  if (!frame.image) return std::nullopt;
  const double pw = frame.poseSize.width, ph = frame.poseSize.height, sh = frame.standingSize.height;
  const CreatureSize size = CreatureSizes::classify(name);
  // A frame that claims no size would be stretched without end.
  if (!(pw > 0) || !(ph > 0) || (size == CreatureSize::medium && !(sh > 0))) return std::nullopt;
  const double k = stageFactor(size, pw, ph, sh, name);
  const double m = std::min({14 / ph, 19 / pw, k / 0.9 / 6});
  if (!std::isfinite(m) || !(m > 0)) return std::nullopt;
  const double w = frame.image->width() * m, h = frame.image->height() * m;
  return UnitRect{30 - w / 2, 1, w, h};
}

namespace {

void drawHero(UnitCanvas& canvas, const HeroSpriteSheet::Frame& frame, double shift, bool tint) {
  if (!frame.image) return;
  const UnitRect rect = heroRect(frame).offsetBy(shift, 0);
  canvas.drawImage(*frame.image, rect);
  if (tint) {
    canvas.setClip(rect, frame.image.get());
    canvas.fillRect(rect, kHurtTint, UnitCanvas::Blend::color);
  }
}

void drawBoss(UnitCanvas& canvas, const std::optional<BossSpriteSheet::Frame>& frame, std::string_view name,
              double shift) {
  const auto rect = frame ? bossRect(*frame, name) : std::nullopt;
  canvas.resetClip();
  if (rect)
    canvas.drawImage(*frame->image, rect->offsetBy(shift, 0));
  else
    canvas.fillRect(kMissingFoeRect, kMissingFoeColour);
}

}  // namespace

BitmapRef MenuBarPictures::pixels(const BitmapRef& picture) {
  const OnDemandOwner* owner = std::get_deleter<OnDemandOwner>(picture);
  if (!owner) return picture;
  OnDemand& state = *owner->state;
  if (!state.drawn && state.draw) {
    state.drawn = drawnPicture(state.draw);
    // Drawn, it no longer needs the art it was asked for with.
    if (state.drawn) state.draw = nullptr;
  }
  return state.drawn;
}

BitmapRef MenuBarPictures::drawn(const std::string& key, const std::string& stem, const Group& group,
                                 const IconScene& scene, Drawing draw) {
  if (BitmapRef same = takenOver(key, stem, group, scene)) return same;
  enter(group);
  BitmapRef picture = onDemand_ ? onDemandPicture(std::move(draw)) : drawnPicture(draw);
  if (!picture) return nullptr;
  keep(key, picture, group, stem);
  scenes_.emplace(picture.get(), Composed{key, group, scene});
  return picture;
}

BitmapRef MenuBarPictures::takenOver(const std::string& key, const std::string& stem, const Group& group,
                                     const IconScene& scene) {
  const auto latest = latest_.find(stem);
  if (latest == latest_.end()) return nullptr;
  const auto entry = cache_.find(latest->second);
  if (entry == cache_.end()) return nullptr;
  const auto composed = scenes_.find(entry->second.picture.get());
  if (composed == scenes_.end() || !sameArt(composed->second.scene, scene)) return nullptr;
  // The same pixels: the picture moves to the new key and scene, so the item
  // is not handed another picture, and the earlier key goes.
  BitmapRef picture = entry->second.picture;
  Composed moved{key, group, composed->second.scene};
  forget(entry);
  enter(group);
  keep(key, picture, group, stem);
  scenes_.insert_or_assign(picture.get(), std::move(moved));
  return picture;
}

void MenuBarPictures::forget(std::unordered_map<std::string, Entry>::iterator entry) {
  if (!entry->second.stem.empty()) {
    const auto latest = latest_.find(entry->second.stem);
    if (latest != latest_.end() && latest->second == entry->first) latest_.erase(latest);
  }
  scenes_.erase(entry->second.picture.get());
  cache_.erase(entry);
}

BitmapRef MenuBarPictures::lookup(const std::string& key) const {
  const auto it = cache_.find(key);
  return it == cache_.end() ? nullptr : it->second.picture;
}

void MenuBarPictures::keep(const std::string& key, const BitmapRef& picture, const Group& group,
                           const std::string& stem) {
  if (cache_.size() >= kCacheLimit) {
    if (auto oldest = cache_.find(order_.front()); oldest != cache_.end()) forget(oldest);
    order_.pop_front();
  }
  cache_.emplace(key, Entry{picture, group, stem});
  if (!stem.empty()) latest_.insert_or_assign(stem, key);
  order_.push_back(key);
}

void MenuBarPictures::enter(const Group& group) {
  std::string& current = group.camp ? camp_ : fight_;
  if (current == group.name) return;
  current = group.name;
  std::erase_if(order_, [&](const std::string& key) {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return true;
    const Entry& entry = it->second;
    // Held by the cache alone: nobody can show it again.
    if (entry.group.camp != group.camp || entry.group.name == group.name || entry.picture.use_count() > 1)
      return false;
    forget(it);
    return true;
  });
}

BitmapRef MenuBarPictures::iconPicture(const BitmapRef& picture, int side) {
  if (!picture || side < 1) return nullptr;
  const auto composed = scenes_.find(picture.get());
  if (composed == scenes_.end()) {
    const BitmapRef wide = pixels(picture);
    if (!wide) return nullptr;
    const int height = std::max(1, static_cast<int>(std::lround(side * wide->height() /
                                                                  static_cast<double>(wide->width()))));
    return shrunkPixelArt(*wide, side, height, kIconSolidShare);
  }
  const std::string key = composed->second.key + "-square-" + std::to_string(side);
  if (BitmapRef hit = lookup(key)) return hit;
  // Drawing may evict the picture itself; the scene is copied first.
  const IconScene scene = composed->second.scene;
  const Group group = composed->second.group;
  BitmapRef icon = drawIconScene(scene, side);
  if (icon) keep(key, icon, group);
  return icon;
}

std::optional<IconScene::Hero> MenuBarPictures::iconHero(const std::optional<HeroSpriteSheet::Frame>& frame,
                                                         std::string_view heroID) const {
  if (!frame || !frame->image) return std::nullopt;
  const auto idle = heroStill(HeroPose::idle(), heroID);
  return IconScene::Hero{*frame, idle && idle->image ? *idle : *frame};
}

std::optional<HeroSpriteSheet::Frame> MenuBarPictures::heroStill(const HeroPose& pose, std::string_view heroID) const {
  const auto frames = art_.heroFrames(pose, heroID);
  if (frames.empty()) return std::nullopt;
  const std::size_t wanted = pose == HeroPose::victory() ? 2 : 0;
  return frames[std::min(wanted, frames.size() - 1)];
}

std::optional<BossSpriteSheet::Frame> MenuBarPictures::damagedFrame(std::string_view name) const {
  const auto frames = art_.bossCachedFrames(name);
  if (frames.size() != 3 && frames.size() != 4) return std::nullopt;
  return frames[frames.size() - 2];
}

BitmapRef MenuBarPictures::battle(std::int64_t revision, std::string_view name, std::string_view heroID, bool slain,
                                  bool hurt, bool won) {
  const HeroPose heroPose = slain ? HeroPose::victory() : HeroPose::idle();
  const std::string stem = joined({std::string(name), std::string(heroID), heroPose.rawValue,
                                   slain ? "defeated" : "idle", flag(hurt), flag(won), "-1"});
  const std::string key = revised(revision, stem);
  if (BitmapRef hit = lookup(key)) return hit;
  const Group group{fightGroup(revision, name, heroID)};
  IconScene scene;
  const auto victory = won ? heroStill(HeroPose::victory(), heroID) : std::nullopt;
  const bool alone = victory && victory->image;
  const auto hero = alone ? victory : heroStill(heroPose, heroID);
  if ((scene.hero = iconHero(hero, heroID))) {
    scene.hero->centred = alone;
    scene.hero->hurt = hurt && !alone;
  }
  const auto foe = won ? std::nullopt : art_.bossFrame(name, slain ? BossPose::defeated : BossPose::idle);
  if (!won) scene.foe = IconScene::Foe{foe, std::string(name), hurt};
  // Each drawing keeps what it draws: on demand it runs long after this call.
  auto draw = [alone, victory, hero, hurt, won, foe, name = std::string(name)](UnitCanvas& canvas) {
    if (alone) {
      canvas.drawImage(*victory->image, heroRect(*victory).offsetBy(10, 0));
      return;
    }
    const double shift = hurt ? -1 : 0;
    if (hero) {
      canvas.setClip(kMenuBarCanvasRect);
      drawHero(canvas, *hero, shift, hurt);
    }
    if (!won) drawBoss(canvas, foe, name, shift);
  };
  return drawn(key, stem, group, scene, std::move(draw));
}

BitmapRef MenuBarPictures::camp(const std::optional<std::string>& heroID, int campfireFrame, bool chest) {
  const auto& fires = art_.campfireFrames();
  const int index = fires.empty() ? 0 : std::clamp(campfireFrame, 0, static_cast<int>(fires.size()) - 1);
  const std::string revision = std::to_string(art_.revision());
  const std::string stem = "camp-" + heroID.value_or("alone") + "-" + std::to_string(index) + "-" + flag(chest);
  const std::string key = revision + "-" + stem;
  if (BitmapRef hit = lookup(key)) return hit;
  const Group group{revision, true};
  const auto hero = heroID ? heroStill(HeroPose::idle(), *heroID) : std::nullopt;
  IconScene scene;
  scene.camp = true;
  if (heroID) scene.hero = iconHero(hero, *heroID);
  if (chest)
    scene.chest = art_.lootChest();
  else if (!fires.empty())
    scene.fire = fires[static_cast<std::size_t>(index)];
  return drawn(key, stem, group, scene, [hero, chest, box = scene.chest, fire = scene.fire,
                                         besideHero = heroID.has_value()](UnitCanvas& canvas) {
    if (hero) {
      canvas.setClip({0, 0, 19, 16});
      drawHero(canvas, *hero, 0, false);
      canvas.resetClip();
    }
    if (chest) {
      if (box) {
        const double f = std::min(13.5 / box->width(), 10.5 / box->height());
        const double w = std::floor(box->width() * f), h = std::floor(box->height() * f);
        canvas.drawImage(*box, {23.25 + std::floor((13.5 - w) * 0.5), 1, w, h});
      }
      return;
    }
    if (!fire) return;
    const double f = besideHero ? 7.0 / fire->height() : std::min(16.0 / fire->width(), 14.0 / fire->height());
    const double w = fire->width() * f;
    canvas.drawImage(*fire, {(besideHero ? 25 : 20) - w / 2, 1, w, fire->height() * f});
  });
}

BitmapRef MenuBarPictures::attackStill(std::int64_t revision, std::string_view name, std::string_view heroID,
                                       bool hurt) {
  const std::string stem =
      joined({std::string(name), std::string(heroID), "attack", "damaged", flag(hurt), "false", "-1"});
  const std::string key = revised(revision, stem);
  if (BitmapRef hit = lookup(key)) return hit;
  const Group group{fightGroup(revision, name, heroID)};
  const auto hero = heroStill(HeroPose::attack(), heroID);
  const auto foe = damagedFrame(name);
  IconScene scene;
  scene.strike = true;
  if ((scene.hero = iconHero(hero, heroID))) scene.hero->hurt = hurt;
  scene.foe = IconScene::Foe{foe, std::string(name), hurt};
  return drawn(key, stem, group, scene, [hero, foe, hurt, name = std::string(name)](UnitCanvas& canvas) {
    const double shift = hurt ? -1 : 0;
    if (hero) {
      canvas.setClip(kMenuBarCanvasRect);
      drawHero(canvas, *hero, shift, hurt);
    }
    drawBoss(canvas, foe, name, shift);
  });
}

BitmapRef MenuBarPictures::attackFrame(std::int64_t revision, std::string_view name, std::string_view heroID,
                                       std::string_view clip, int index) {
  const std::string stem = joined({std::string(name), std::string(heroID), std::string(clip), "damaged", "false",
                                   "false", std::to_string(index)});
  const std::string key = revised(revision, stem);
  if (BitmapRef hit = lookup(key)) return hit;
  const Group group{fightGroup(revision, name, heroID)};
  const auto frames = art_.heroFrames(HeroPose{std::string(clip)}, heroID);
  const auto hero = frames.empty() ? std::nullopt
                                   : std::optional(frames[std::min(static_cast<std::size_t>(std::max(index, 0)),
                                                                   frames.size() - 1)]);
  const auto foe = damagedFrame(name);
  IconScene scene;
  scene.strike = true;
  scene.hero = iconHero(hero, heroID);
  scene.foe = IconScene::Foe{foe, std::string(name), false};
  return drawn(key, stem, group, scene, [hero, foe, name = std::string(name)](UnitCanvas& canvas) {
    if (hero) {
      canvas.setClip(kMenuBarCanvasRect);
      drawHero(canvas, *hero, 0, false);
    }
    drawBoss(canvas, foe, name, 0);
  });
}

}  // namespace tarnwick
