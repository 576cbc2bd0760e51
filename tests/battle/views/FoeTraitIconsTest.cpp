#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

#include "app/AppTestSupport.h"
#include "art/layers/Palette.h"
#include "art/render/LayerRenderer.h"
#include "battle/views/FightHeader.h"
#include "battle/views/FoeTraitIcons.h"
#include "common/SymbolChecks.h"
#include "model/ModelFixture.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/rules/FoeSkill.h"
#include "support/ManualScheduler.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::battle {
namespace {

FoeTrait trait(std::string title, bool active = false, std::optional<FoeTrait::Lit> lit = std::nullopt) {
  FoeTrait t;
  t.icon = "flame.fill";
  t.title = std::move(title);
  t.blurb = "Below half health its blows are 50% stronger.";
  t.active = active;
  t.lit = lit;
  return t;
}

void click(QWidget* w) {
  const QPointF at = QPointF(w->rect().center());
  const QPointF global = w->mapToGlobal(at);
  QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
  QApplication::sendEvent(w, &up);
}

TEST(FoeTraitIconView, ColoursByStateWithALitStateWinningAndGoldWhileOpen) {
  using layers::SystemColor;
  const QColor red = render::toQColor(layers::systemColor(SystemColor::red));
  const QColor orange = render::toQColor(layers::systemColor(SystemColor::orange));
  const QColor steel = render::toQColor(layers::Palette::paleBlue());
  const QColor gold = render::toQColor(layers::Palette::gold());
  EXPECT_EQ(foeTraitIconColors(trait("a", true), false).symbol, red);
  EXPECT_EQ(foeTraitIconColors(trait("a", true), false).outline, red);
  EXPECT_NEAR(foeTraitIconColors(trait("a", true), false).fill.alphaF(), 0.28, 0.01);
  EXPECT_EQ(foeTraitIconColors(trait("a", true, FoeTrait::Lit::exploited), false).symbol, orange);
  EXPECT_EQ(foeTraitIconColors(trait("a", false, FoeTrait::Lit::blunted), false).symbol, steel);
  const FoeTraitIconColors quiet = foeTraitIconColors(trait("a"), false);
  EXPECT_NEAR(quiet.symbol.alphaF(), 0.85, 0.01);
  EXPECT_NEAR(quiet.fill.alphaF(), 0.5, 0.01);
  EXPECT_NEAR(foeTraitIconColors(trait("a"), true).symbol.alphaF(), 1, 0.001);
  for (const FoeTrait& t : {trait("a"), trait("a", true), trait("a", false, FoeTrait::Lit::blunted)})
    EXPECT_EQ(foeTraitIconColors(t, true).outline, gold);
}

TEST(FoeTraitIconView, TheRowKeepsItsIconsByPlaceAndAClickTogglesTheCard) {
  testing_app::qtApp();
  ManualScheduler clock;
  QWidget window;
  auto* row = new FoeTraitIcons(clock, [] { return false; }, &window);
  window.resize(200, 60);
  window.show();
  row->setTraits({});
  EXPECT_FALSE(row->isVisibleTo(&window));
  EXPECT_EQ(row->sizeHint(), QSize(0, 0));

  row->setTraits({trait("Frenzied", true), trait("Armored"), trait("Realm: Nightfall")});
  ASSERT_EQ(row->icons().size(), 3u);
  EXPECT_EQ(row->size(), QSize(3 * 16 + 2 * 4, 16));
  EXPECT_EQ(row->icons()[1]->x(), 20);
  FoeTraitIcon* first = row->icons()[0];
  EXPECT_EQ(first->toolTip(), QStringLiteral("Frenzied (active): Below half health its blows are 50% stronger."));
  EXPECT_EQ(first->accessibleName(), QStringLiteral("Frenzied"));

  click(first);
  EXPECT_TRUE(first->showsDetails());
  ASSERT_NE(first->card(), nullptr);
  EXPECT_EQ(first->card()->width(), 220);
  EXPECT_EQ(first->card()->accessibleName(), QStringLiteral("Frenzied · active"));
  // A new list of the same length keeps the icon and its open card.
  row->setTraits({trait("Frenzied", false), trait("Armored"), trait("Realm: Nightfall")});
  EXPECT_EQ(row->icons()[0], first);
  EXPECT_TRUE(first->showsDetails());
  first->setShowsDetails(false);
  EXPECT_EQ(first->card(), nullptr);
  row->setTraits({trait("Armored")});
  EXPECT_EQ(row->icons().size(), 1u);
  EXPECT_EQ(row->width(), 16);
}

TEST(FoeTraitIconView, AnIconHopsWhenItLightsUpUnlessMotionIsReduced) {
  testing_app::qtApp();
  ManualScheduler clock;
  bool reduce = false;
  QWidget window;
  auto* row = new FoeTraitIcons(clock, [&reduce] { return reduce; }, &window);
  window.show();
  row->setTraits({trait("Armored")});
  FoeTraitIcon* icon = row->icons()[0];
  EXPECT_DOUBLE_EQ(icon->hopOffset(), 0);
  row->setTraits({trait("Armored", false, FoeTrait::Lit::blunted)});
  clock.advance(0.15);
  EXPECT_GT(icon->hopOffset(), 1);
  clock.advance(0.3);
  EXPECT_DOUBLE_EQ(icon->hopOffset(), 0);
  // Going from blunted to exploited keeps it lit: no new hop.
  row->setTraits({trait("Armored", false, FoeTrait::Lit::exploited)});
  clock.advance(0.15);
  EXPECT_DOUBLE_EQ(icon->hopOffset(), 0);
  reduce = true;
  row->setTraits({trait("Armored")});
  clock.advance(0.15);
  EXPECT_DOUBLE_EQ(icon->hopOffset(), 0);
}

TEST(FoeTraitIconView, TheRaidHeadingCarriesTheRowAfterTheNameAndTheClassicOneNone) {
  testing_app::qtApp();
  ManualScheduler clock;
  FightHeader header(nullptr, nullptr, {layers::mediaClock(), clock});
  header.resize(420, 10);
  header.show();
  FightStage stage;
  stage.name = "Ghoul";
  stage.dungeonID = "crystal-caverns";
  stage.isBoss = true;
  stage.bossRank = BossRank::dungeon;
  FoeOffer foe;
  foe.name = "Ghoul";
  foe.level = 12;
  stage.foe = foe;
  header.setState(fightHeaderState(stage, 1, "", std::nullopt, true, ""));
  header.healthBar()->setTraits({trait("Frenzied"), trait("Armored")});
  FoeTraitIcons* row = header.healthBar()->traitRow();
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isVisible());
  EXPECT_EQ(row->icons().size(), 2u);
  // Pill, name, traits: the traits right of the name, all inside the width.
  const BossNameLabel* nameLabel = header.healthBar()->findChild<BossNameLabel*>();
  const QRect name = nameLabel->geometry();
  // With room to spare the name gets its ideal width and its full size.
  EXPECT_EQ(name.width(), nameLabel->sizeHint().width());
  EXPECT_DOUBLE_EQ(nameLabel->fittedPointSize(), 20);
  EXPECT_GE(row->x(), name.right() + 8);
  EXPECT_LE(row->geometry().right(), header.width());
  // Clicks reach the icons through the header.
  FoeTraitIcon* icon = row->icons()[0];
  EXPECT_EQ(header.childAt(icon->mapTo(&header, icon->rect().center())), icon);

  header.setState(fightHeaderState(FightStage{}, 10, "Golem", GuardianPhase::armored, false, "Goal"));
  EXPECT_FALSE(row->isVisible());
}

struct FightHeaderModelTest : testing_model::ModelTest {
  void SetUp() override {
    testing_model::ModelTest::SetUp();
    testing_app::qtApp();
  }
  void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      clock.runUntilIdle();
    }
  }
  layers::SchedulerMediaClock media{clock};
};

TEST_F(FightHeaderModelTest, TheHeaderFollowsTheFoeItsStageFlagsAndTheLitSkills) {
  GameViewModel& vm = build();
  FightHeader header(&vm, nullptr, {media, clock});
  header.resize(420, 10);
  header.show();
  FightStage stage;
  stage.name = "Ghoul";
  stage.dungeonID = "crystal-caverns";
  FoeOffer foe;
  foe.name = "Ghoul";
  foe.level = 81;
  stage.foe = foe;
  vm.stage.set(stage);
  settle();
  const RoguelikeDungeon& realm = RoguelikeDungeon::named("crystal-caverns");
  FoeTraitIcons* row = header.healthBar()->traitRow();
  EXPECT_EQ(row->traits(), foeTraits(foe, realm, stage, {}));
  ASSERT_EQ(row->icons().size(), 4u);

  FoeSkillHits hits;
  hits.exploited = 0b100;
  vm.litFoeSkills.set(hits);
  settle();
  EXPECT_EQ(row->traits()[2].lit, FoeTrait::Lit::exploited);
  // A classic stage drops the row.
  vm.stage.set(FightStage{});
  settle();
  EXPECT_FALSE(row->isVisible());
}

TEST(BattleSymbols, EveryNameTheseWidgetsDrawResolvesAndTheTableIsSorted) {
  testing_app::qtApp();
  std::vector<std::string> names{"keyboard", "shield.fill", "shield.slash.fill", "bolt.fill", "crown.fill", "scroll"};
  for (FoeSkill skill : {FoeSkill::armored(), FoeSkill::regenerating(), FoeSkill::frenzied(), FoeSkill::venomous(),
                         FoeSkill::evasive(), FoeSkill::hexing(), FoeSkill::ironhide(), FoeSkill::relentless(),
                         FoeSkill::brittle(FoeSkill::brittleConditions()[0]),
                         FoeSkill::warded(FoeSkill::wardedConditions()[0])})
    names.emplace_back(skill.icon());
  testing::expectSymbolsDrawn(names);
  const auto& all = ui::symbolNames();
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end())) << "the lookup is a binary search";
}

}  // namespace
}  // namespace tarnwick::battle
