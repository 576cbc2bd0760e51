// The hero stage's rules: which portrait is selected, the side silhouettes'
// heroes and where the arrows, silhouettes and swipes lead.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raid/screens/HeroCarousel.h"
#include "raid/screens/Paging.h"

namespace tarnwick::screens {
namespace {

std::vector<RoguelikeHero> heroesNamed(std::vector<std::string> ids) {
  std::vector<RoguelikeHero> heroes;
  for (auto& id : ids) {
    RoguelikeHero hero;
    hero.id = id;
    hero.name = id;
    heroes.push_back(std::move(hero));
  }
  return heroes;
}

std::string idOf(const RoguelikeHero* hero) { return hero ? hero->id : "(none)"; }

TEST(HeroCarouselTest, NeighboursAndStepsWrapAtBothEnds) {
  struct Case {
    const char* what;
    std::vector<std::string> heroes;
    std::string bound;
    std::string previous, next;
  };
  const std::vector<Case> cases{
      {"one hero stands on both sides", {"knight"}, "knight", "knight", "knight"},
      {"two heroes show the other on both sides", {"knight", "archer"}, "knight", "archer", "archer"},
      {"the first hero's left is the last", {"knight", "archer", "monk"}, "knight", "monk", "archer"},
      {"the last hero's right is the first", {"knight", "archer", "monk"}, "monk", "archer", "knight"},
      {"an unknown hero counts from the first", {"knight", "archer", "monk"}, "evoker", "monk", "archer"},
  };
  for (const Case& c : cases) {
    const auto heroes = heroesNamed(c.heroes);
    const HeroCarousel carousel(heroes, c.bound);
    EXPECT_EQ(idOf(carousel.neighbour(-1)), c.previous) << c.what;
    EXPECT_EQ(idOf(carousel.neighbour(+1)), c.next) << c.what;
    EXPECT_EQ(idOf(carousel.step(-1)), c.previous) << c.what;
    EXPECT_EQ(idOf(carousel.step(+1)), c.next) << c.what;
  }
}

TEST(HeroCarouselTest, ARightwardSwipeFromTheFirstHeroReachesTheLast) {
  const auto heroes = heroesNamed({"knight", "archer", "monk"});
  const HeroCarousel carousel(heroes, "knight");
  PagingSwipe swipe;
  swipe.press({100, 50});
  const auto by = swipe.release({131, 50});
  ASSERT_EQ(by, -1);
  EXPECT_EQ(idOf(carousel.step(*by)), "monk");
  const auto key = arrowKeyStep(ArrowKey::left, false, false);
  ASSERT_TRUE(key);
  EXPECT_EQ(idOf(carousel.step(*key)), "monk");
  EXPECT_EQ(idOf(carousel.step(7)), "archer");  // any whole offset wraps
}

TEST(HeroCarouselTest, OnlyAKnownHeroSelectsAPortraitAndAnEmptyListIndexesNothing) {
  const auto heroes = heroesNamed({"knight", "archer", "monk"});
  EXPECT_EQ(HeroCarousel(heroes, "archer").selectedIndex(), 1u);
  EXPECT_EQ(HeroCarousel(heroes, "archer").currentIndex(), 1u);
  EXPECT_EQ(HeroCarousel(heroes, "evoker").selectedIndex(), std::nullopt);
  EXPECT_EQ(HeroCarousel(heroes, "evoker").currentIndex(), 0u);

  const std::vector<RoguelikeHero> none;
  const HeroCarousel empty(none, "knight");
  EXPECT_EQ(empty.currentIndex(), std::nullopt);
  EXPECT_EQ(empty.selectedIndex(), std::nullopt);
  EXPECT_EQ(empty.neighbour(-1), nullptr);
  EXPECT_EQ(empty.step(+1), nullptr);
}

}  // namespace
}  // namespace tarnwick::screens
