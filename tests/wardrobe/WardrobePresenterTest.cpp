#include <gtest/gtest.h>

#include "wardrobe/WardrobePresenter.h"

namespace tarnwick {
namespace {

TEST(WardrobePresenterTest, OneTargetAtATimeAndOneCloseClosesIt) {
  WardrobePresenter& presenter = WardrobePresenter::shared();
  int changes = 0;
  auto watching = presenter.target.observe([&] { ++changes; });

  presenter.close();  // nothing open: nothing changes
  EXPECT_FALSE(presenter.target.peek());
  EXPECT_EQ(changes, 0);

  presenter.target.set(WardrobeTarget::hero("knight"));
  presenter.target.set(WardrobeTarget::pet(RaidPet::wolf));  // replaces the hero's
  ASSERT_TRUE(presenter.target.peek());
  EXPECT_FALSE(presenter.target.peek()->isHero());
  EXPECT_EQ(presenter.target.peek()->pet(), RaidPet::wolf);
  EXPECT_EQ(presenter.target.peek()->heroID(), std::nullopt);
  EXPECT_EQ(changes, 2);

  presenter.close();
  EXPECT_FALSE(presenter.target.peek());
  EXPECT_EQ(changes, 3);
  presenter.close();
  EXPECT_EQ(changes, 3);

  EXPECT_EQ(WardrobeTarget::hero("knight").heroID(), "knight");
  EXPECT_NE(WardrobeTarget::hero("knight"), WardrobeTarget::hero("rogue"));
  WardrobePresenter::resetSharedForTesting();
}

}  // namespace
}  // namespace tarnwick
