// The artwork store's preparations: the art of a classic scene, of raid
// creatures and of a hero, loaded and handed to the sheet cutters.

#include <cstdio>

#include "art/scenery/SceneryTables.h"
#include "art/sprites/HeroSpriteSheet.h"
#include "art/store/ArtworkStore.h"

namespace tarnwick {

namespace {

// Five consecutive dungeons of the realm table share one biome background.
std::string sceneBackground(int level) {
  if (const RoguelikeDungeon* dungeon = classicLevelDungeon(level)) {
    const auto& realms = RoguelikeDungeon::all();
    for (std::size_t p = 0; p < realms.size(); ++p) {
      if (realms[p].id == dungeon->id) return "biomes_" + std::to_string(p / 5 + 1);
    }
  }
  return classicChapterPictureName(classicChapterIndex(level));
}

}  // namespace

HeroSpriteSheet::Sheets& ArtworkStore::heroSheets() {
  if (!heroSheets_) heroSheets_ = &HeroSpriteSheet::Sheets::shared();
  return *heroSheets_;
}

std::vector<std::string> ArtworkStore::sceneArtNames(int level, std::string_view creature) {
  std::optional<std::string> sheet = BossSpriteSheet::atlasEntry(creature);
  return {sceneBackground(level), sheet ? std::move(*sheet) : std::string(creature)};
}

bool ArtworkStore::isSceneReady(int level, std::string_view creature) {
  // A creature's sheet is needed only to cut its frames: once they are cut
  // the scene draws without it.
  const std::vector<std::string> names = sceneArtNames(level, creature);
  const bool fromSheet = BossSpriteSheet::atlasEntry(creature).has_value();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (fromSheet && i == 1) continue;
    if (!image(names[i])) return false;
  }
  return bossFrames_.frame(creature, BossPose::idle).has_value();
}

std::vector<std::string> ArtworkStore::namesToLoad(int level, std::string_view creature) {
  std::vector<std::string> names = sceneArtNames(level, creature);
  // A creature whose frames are cut needs its sheet no more: it is not
  // decoded again.
  if (BossSpriteSheet::atlasEntry(creature) && bossFrames_.frame(creature, BossPose::idle)) names.pop_back();
  return names;
}

Async<void> ArtworkStore::prepareBossFrames(std::string creature) {
  const std::optional<std::string> sheet = BossSpriteSheet::atlasEntry(creature);
  if (!sheet) co_return;
  if (BitmapRef picture = image(*sheet)) {
    co_await bossFrames_.prepare(creature, std::move(picture));
  } else if (!windowShown_) {
    co_await cutBossFramesFromDisk(creature, *sheet);
  } else {
    co_return;
  }
  revisions_.raise();
}

Async<void> ArtworkStore::prepareScene(int level, std::string creature, std::optional<std::string> next) {
  scheduler_.assertOnMain();
  std::vector<std::string> names = sceneArtNames(level, creature);
  BossSpriteSheet::NameSet kept{creature};
  if (next) kept.insert(*next);
  bossFrames_.focus(std::move(kept), BossSpriteSheet::Owner::classic);
  const NameSet scene(names.begin(), names.end());
  pinScene(scene);

  if (!windowShown_ && BossSpriteSheet::atlasEntry(creature)) {
    // With no window shown only the tray draws, from the creatures' frames:
    // they are cut from the sheets' files and no sheet is decoded whole. The
    // background is left for the window, which loads it when it is shown.
    co_await prepareBossFrames(creature);
    if (currentAssets_ != scene || !bossFrames_.frame(creature, BossPose::idle) || level > 98 || !next) co_return;
    co_await prepareBossFrames(*next);
    co_return;
  }
  co_await load(namesToLoad(level, creature));
  co_await prepareBossFrames(creature);
  // A cancelled task ends at the wait above and never gets here. Only the
  // latest scene warms its next level.
  if (currentAssets_ != scene || !isSceneReady(level, creature) || level > 98 || !next) co_return;
  co_await load(namesToLoad(level + 1, *next));
  co_await prepareBossFrames(*next);
}

Async<void> ArtworkStore::prepareCreatures(std::vector<std::string> names, std::optional<std::string> focus) {
  scheduler_.assertOnMain();
  if (focus) bossFrames_.focus(BossSpriteSheet::NameSet{std::string(*focus)}, BossSpriteSheet::Owner::roguelike);
  std::vector<std::string> sheets;
  for (const std::string& name : names) {
    if (bossFrames_.frame(name, BossPose::idle)) continue;  // cut already: its sheet is not needed
    if (std::optional<std::string> sheet = BossSpriteSheet::atlasEntry(name)) sheets.push_back(std::move(*sheet));
  }
  // With no window shown the frames are cut from the sheets' files.
  if (windowShown_) co_await load(std::move(sheets));
  for (const std::string& name : names) co_await prepareBossFrames(name);
}

Async<void> ArtworkStore::prepareHero(std::string heroID, std::optional<std::string> skinID) {
  scheduler_.assertOnMain();
  HeroSpriteSheet::Sheets& sheets = heroSheets();
  std::optional<std::string_view> skin;
  if (skinID) skin = *skinID;
  bool changed = false;
  for (const std::string& sheet : sheets.load(heroID, skin)) {
    if (sheets.cache().contains(sheet)) continue;
    co_await load(std::vector<std::string>(1, sheet));
    if (BitmapRef picture = image(sheet)) {
      co_await sheets.prepare(sheet, std::move(picture));
      changed = true;
    }
    // Its frames are cut: with no window shown the decoded sheet is not kept.
    if (sheets.cache().contains(sheet)) forgetWhileHidden(sheet);
  }
  if (changed) revisions_.raise();
}

}  // namespace tarnwick
