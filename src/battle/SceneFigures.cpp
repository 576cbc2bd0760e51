#include "battle/SceneFigures.h"

#include <algorithm>

#include "art/sprites/BossSpriteAtlas.h"
#include "art/sprites/BossSpriteView.h"
#include "art/sprites/HeroSpriteSheet.h"
#include "art/sprites/HeroSpriteView.h"
#include "art/store/ArtworkStore.h"
#include "raid/pets/RaidPets.h"
#include "wardrobe/PetWardrobe.h"

namespace tarnwick::battle {
namespace {

using layers::SpriteLayerView;
using Cels = std::vector<SpriteLayerView::Cel>;

// The hero's slot on the row: the 126 × 110 frame scaled 0.9, so 113.4 wide.
constexpr double kHeroSlotWidth = 126 * kSceneHeroScale;
constexpr layers::Size kHeroFrame = kSceneHeroFrame;
constexpr double kPetCell = kScenePetFrame.height;

void place(Cels& cels, const FigurePlacement& p) {
  for (SpriteLayerView::Cel& cel : cels) {
    cel.rect = {p.to.x + (cel.rect.x - p.from.x) * p.scale, p.to.y + (cel.rect.y - p.from.y) * p.scale,
                cel.rect.width * p.scale, cel.rect.height * p.scale};
  }
}

double frameTime(std::optional<double> clip, double fallback, std::size_t cels) {
  return clip.value_or(fallback) / static_cast<double>(std::max<std::size_t>(cels, 1));
}

}  // namespace

StageMarks stageMarks(double sceneWidth, const SceneGeometry& g, double bossScale, std::optional<PetPlacement> pet) {
  const double rowLeft = sceneWidth / 2 - g.stageWidth / 2;
  const double rowRight = sceneWidth / 2 + g.stageWidth / 2;
  const double rowBottom = g.top + kStageRowHeight;
  const double lead = pet ? pet->lead : 0;
  StageMarks marks;
  // The frame's bottom centre on the slot's bottom centre.
  marks.hero = {{kHeroFrame.width / 2, kHeroFrame.height}, {rowLeft + lead + kHeroSlotWidth / 2, rowBottom},
                kSceneHeroScale};
  // The pet's cell at the slot's bottom-left corner, moved by (p − 32, 2).
  const double slot = pet ? pet->slot : 32;
  marks.pet = {{0, 0}, {rowLeft + slot - 32, rowBottom - kPetCell + 2}, 1};
  // The boss box's bottom centre, 2 points above the row's bottom: the feet line.
  marks.boss = {{kSceneBossFrame.width / 2, kSceneBossFrame.height},
                {rowRight - kSceneBossFrame.width / 2, g.feetLine}, bossScale};
  return marks;
}

layers::Rect figureFrame(const FigurePlacement& p, layers::Size frame, double margin) {
  const double x = p.to.x - p.from.x * p.scale;
  const double y = p.to.y - p.from.y * p.scale;
  return {x - margin, y - margin, frame.width * p.scale + 2 * margin, frame.height * p.scale + 2 * margin};
}

FigurePlacement relativeTo(FigurePlacement placement, layers::Point origin) {
  placement.to = {placement.to.x - origin.x, placement.to.y - origin.y};
  return placement;
}

SpriteLayerView placed(SpriteLayerView sprite, const FigurePlacement& placement) {
  place(sprite.cels, placement);
  if (sprite.swing) {
    place(sprite.swing->cels, placement);
    place(sprite.swing->alternateCels, placement);
  }
  return sprite;
}

SpriteLayerView heroSprite(const ScenePoses& poses, bool reduceMotion, const HeroSpriteSheet::Sheets& sheets,
                           std::string_view heroID) {
  namespace hero = ::tarnwick::HeroSpriteView;
  const auto clip = [&](const HeroPose& pose) { return sheets.clipDuration(pose, heroID, std::nullopt); };
  const auto cels = [&](const HeroPose& pose, bool still) {
    return hero::placedFrames(pose, heroID, still, std::nullopt, sheets);
  };
  const HeroPose& stance = poses.heroStance;
  const bool special = poses.heroAttack == HeroAttack::special;

  SpriteLayerView sprite;
  sprite.cels = cels(stance, reduceMotion);
  if (stance == HeroPose::attack()) {
    const HeroPose swing{std::string(swingClipName(poses.heroAttack))};
    sprite.frameDuration = frameTime(clip(swing), defaultClipDuration(poses.heroAttack), sprite.cels.size());
  } else {
    sprite.frameDuration = stance == HeroPose::victory() ? hero::kVictoryFrame : hero::kPoseFrame;
  }
  if (reduceMotion) {
    sprite.playback = SpriteLayerView::Playback::still;
  } else {
    sprite.playback = stance == HeroPose::victory() ? SpriteLayerView::Playback::once : SpriteLayerView::Playback::loop;
  }
  sprite.synchronizesLoop = stance == HeroPose::idle();

  SpriteLayerView::Swing swing;
  swing.id = poses.swings;
  if (stance == HeroPose::idle()) {
    swing.cels = cels(special ? HeroPose::special() : HeroPose::attack(), false);
    if (!special) swing.alternateCels = cels(HeroPose::secondary(), false);
  }
  const HeroAttack swingKind = special ? HeroAttack::special : HeroAttack::primary;
  swing.frameDuration = frameTime(clip(special ? HeroPose::special() : HeroPose::attack()),
                                  defaultClipDuration(swingKind), swing.cels.size());
  swing.alternateFrameDuration =
      frameTime(clip(HeroPose::secondary()), defaultClipDuration(HeroAttack::secondary), swing.alternateCels.size());
  swing.special = special;
  swing.finishesBeforeRestart = !special;
  sprite.swing = std::move(swing);
  return sprite;
}

RaidPetClip petClip(const HeroPose& heroStance) {
  return heroStance == HeroPose::victory() ? RaidPetClip::victory : RaidPetClip::idle;
}

std::int64_t petStrikeCounter(const ScenePoses& poses, bool raidScene) {
  return raidScene ? poses.petStrikes : poses.swings;
}

SpriteLayerView bossSprite(std::string_view name, const std::vector<BossSpriteSheet::Frame>& frames,
                           const ScenePoses& poses, bool reduceMotion) {
  if (auto boss = BossSpriteView::sprite(name, frames, poses.bossStance, poses.swings, false, reduceMotion))
    return *boss;
  SpriteLayerView empty;
  empty.frameDuration = BossSpriteView::kLoopFrame;
  empty.playback = SpriteLayerView::Playback::loop;
  return empty;
}

SceneArtwork sceneArtwork(ArtworkStore& store, bool raidScene, int level, std::string_view name) {
  const ArtworkStore::NameSet& failures = store.failures().peek();
  if (raidScene) {
    if (store.bossFrames().frame(name, BossPose::idle)) return SceneArtwork::ready;
    const std::optional<std::string> sheet = BossSpriteSheet::atlasEntry(name);
    return sheet && failures.contains(*sheet) ? SceneArtwork::failed : SceneArtwork::downloading;
  }
  if (store.isSceneReady(level, name)) return SceneArtwork::ready;
  for (const std::string& needed : ArtworkStore::sceneArtNames(level, name))
    if (failures.contains(needed)) return SceneArtwork::failed;
  return SceneArtwork::downloading;
}

std::string petArtName(RaidPet pet) { return PetWardrobe::defaultAsset(pet); }

}  // namespace tarnwick::battle
