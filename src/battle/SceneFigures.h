// The dungeon scene's figures and artwork state as plain values: where the
// hero, the pet and the boss stand on the stage row, the sprite each of them
// plays for the model's poses and counters, and whether the scene's artwork
// is ready, on its way or failed. The scene widget only hosts these.
//
//   auto marks = battle::stageMarks(width, geometry, bossScale(rank), lead);
//   auto hero = battle::placed(battle::heroSprite(poses, reduce, sheets, "knight"), marks.hero);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/layers/Geometry.h"
#include "art/layers/SpriteLayerView.h"
#include "art/sprites/BossPose.h"
#include "art/sprites/BossSpriteFrames.h"
#include "art/sprites/HeroPose.h"
#include "art/sprites/RaidPetSheet.h"
#include "battle/BattleTab.h"
#include "classic/SwingMix.h"

namespace tarnwick {
class ArtworkStore;
namespace HeroSpriteSheet {
class Sheets;
}
}  // namespace tarnwick

namespace tarnwick::battle {

// A figure's frame moved onto the scene: the point `from` of the figure's
// own frame lands on `to`, and the figure is scaled by `scale` about it.
struct FigurePlacement {
  layers::Point from;
  layers::Point to;
  double scale = 1;
  friend bool operator==(const FigurePlacement&, const FigurePlacement&) = default;
};

// The three figures on the stage row, in scene points. The hero's 126 × 110
// frame is scaled 0.9 about its bottom edge and stands in a 113.4 × 132 slot
// at the row's left end (moved right by the pet's lead); the pet's 64 × 64
// cell stands behind it at the slot's bottom-left corner; the boss's
// 180 × 130 box is scaled about its bottom edge at the row's right end, its
// feet on the feet line.
struct StageMarks {
  FigurePlacement hero;
  FigurePlacement pet;
  FigurePlacement boss;
  friend bool operator==(const StageMarks&, const StageMarks&) = default;
};
inline constexpr double kSceneHeroScale = 0.9;
StageMarks stageMarks(double sceneWidth, const SceneGeometry& geometry, double bossScale,
                      std::optional<PetPlacement> pet);

// The frames of the three figures on the scene (hero 126 × 110, pet 64 × 64,
// boss 180 × 130), and a figure's frame there: placed and scaled, grown by
// `margin` on every side for a recoil's nudge. A figure's view covers only
// that, so its frames redraw no more of the scene.
inline constexpr layers::Size kSceneHeroFrame{126, 110};
inline constexpr layers::Size kScenePetFrame{64, 64};
inline constexpr layers::Size kSceneBossFrame{180, 130};
layers::Rect figureFrame(const FigurePlacement& placement, layers::Size frame, double margin);
// The same placement seen from a view whose top-left corner is `origin`.
FigurePlacement relativeTo(FigurePlacement placement, layers::Point origin);

// The sprite with every cel (its swing's too) placed.
layers::SpriteLayerView placed(layers::SpriteLayerView sprite, const FigurePlacement& placement);

// What the sprite feeds read of the model.
struct ScenePoses {
  HeroPose heroStance = HeroPose::idle();
  HeroAttack heroAttack = HeroAttack::primary;
  BossPose bossStance = BossPose::idle;
  std::int64_t swings = 0;
  std::int64_t petStrikes = 0;
};

// The hero's pose, with each new swing laid over the idle loop once.
layers::SpriteLayerView heroSprite(const ScenePoses& poses, bool reduceMotion, const HeroSpriteSheet::Sheets& sheets,
                                   std::string_view heroID);
// The pet cheers with a victorious hero and idles otherwise; it strikes on
// the raid's pet strikes, or on the hero's swings in a classic scene.
RaidPetClip petClip(const HeroPose& heroStance);
std::int64_t petStrikeCounter(const ScenePoses& poses, bool raidScene);
// The boss for its pose over its cut frames, recoiling on every swing; an
// empty 0.18 s loop while the creature has no usable frames.
layers::SpriteLayerView bossSprite(std::string_view name, const std::vector<BossSpriteSheet::Frame>& frames,
                                   const ScenePoses& poses, bool reduceMotion);

// --- artwork status strip

enum class SceneArtwork { ready, downloading, failed };
// Ready once the boss's idle frame can be cut (raid) or the classic scene is
// in memory; failed when a needed sheet is in the store's failures (a raid
// creature without an atlas entry never fails); downloading otherwise.
SceneArtwork sceneArtwork(ArtworkStore& store, bool raidScene, int level, std::string_view name);
inline constexpr std::string_view kArtworkDownloading = "Downloading artwork…";
inline constexpr std::string_view kArtworkUnavailable = "Artwork unavailable. Connect to the internet to download it.";
inline constexpr std::string_view kArtworkRetry = "Retry";

// The art name of a pet's sheet task: "raid-pet-" and the pet's raw value.
std::string petArtName(RaidPet pet);

}  // namespace tarnwick::battle
