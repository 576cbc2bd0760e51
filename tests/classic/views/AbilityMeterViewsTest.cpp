#include <gtest/gtest.h>

#include <QAccessible>
#include <QWindow>

#include <cmath>

#include "app/AppTestSupport.h"
#include "art/layers/Palette.h"
#include "classic/views/HeroAbilityMeter.h"
#include "common/SymbolChecks.h"
#include "model/ModelFixture.h"
#include "ui/symbols/SymbolImageView.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::render {
namespace {

struct AbilityMeterViewsTest : testing_model::ModelTest {
  void SetUp() override {
    testing_model::ModelTest::SetUp();
    testing_app::qtApp();
  }
  // A classic game with `heroID` as the classic hero.
  GameViewModel& classicWith(const std::string& heroID) {
    GameViewModel& m = build();
    m.setClassicHeroStorage(ClassicHero(heroID));
    return m;
  }
  // Moves the clock to `second` seconds past a whole minute (Unix time).
  void toSecondOfMinute(double second) {
    const double t = clock.now().secondsSinceReference + Date::kUnixOffset;
    double ahead = second - std::fmod(t, 60);
    if (ahead <= 0) ahead += 60;
    clock.advance(ahead);
  }
  void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      clock.runUntilIdle();
    }
  }
  LiveTiming timing() { return {media, clock}; }
  layers::SchedulerMediaClock media{clock};
};

QAccessibleInterface* accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

TEST_F(AbilityMeterViewsTest, ARageKitShowsTheRageMeterAndNoHostView) {
  GameViewModel& m = build();
  m.startClassicRush(RoguelikeHero::lookup("barbarian"), false);
  ASSERT_TRUE(m.classicHeroStorage);
  ui::HeroAbilityMeter meter(*m.classicHeroStorage, m, nullptr, timing());
  ASSERT_TRUE(meter.rageMeter());
  EXPECT_FALSE(meter.liveMeter());
  for (QWidget* child : meter.findChildren<QWidget*>()) EXPECT_FALSE(dynamic_cast<AbilityMeterHostView*>(child));
  EXPECT_EQ(meter.size(), QSize(110, 38));
  const std::string tip = meter.rageMeter()->toolTip().toStdString();
  EXPECT_EQ(tip, classDescription(m.classicHeroStorage->effectiveHero(), ui::kRageMeterHelp));
  EXPECT_NE(tip.find("On the meter: RAGE is what your next smash unleashes."), std::string::npos);

  RageMeterHostView* rage = meter.rageMeter()->meter()->view();
  EXPECT_EQ(rage->rage().captionText(), layers::RageMeter::kEmptyCaption);
  QAccessibleInterface* face = accessible(rage);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->role(), QAccessible::ProgressBar);
  EXPECT_EQ(face->text(QAccessible::Name), "Barbarian rage");
  EXPECT_EQ(face->text(QAccessible::Value).toStdString(),
            "0 of " + std::to_string(static_cast<long long>(m.classicHeroStorage->fury()->capacity)));
  EXPECT_EQ(face->childCount(), 0) << "the flame is no element of its own";

  // A kit without rage: the barbarian's meter shows nothing.
  GameViewModel& k = classicWith("knight");
  ui::BarbarianRageMeter none(*k.classicHeroStorage, k, nullptr, timing());
  EXPECT_FALSE(none.meter());
  EXPECT_EQ(none.size(), QSize(0, 0));
}

TEST_F(AbilityMeterViewsTest, TheLiveMeterIsSizedByKindAndIgnoresAnotherKindsReading) {
  GameViewModel& m = classicWith("archer");
  ui::HeroAbilityMeter meter(*m.classicHeroStorage, m, nullptr, timing());
  ASSERT_TRUE(meter.liveMeter());
  EXPECT_EQ(meter.size(), QSize(120, 38));
  EXPECT_FALSE(meter.toolTip().isEmpty());
  AbilityMeterHostView* view = meter.liveMeter()->view();
  ASSERT_TRUE(view->meter().reading());
  const AbilityMeterReading shown = *view->meter().reading();
  EXPECT_EQ(shown.kind, AbilityMeterKind::archer);
  EXPECT_EQ(view->icon().symbol(), shown.icon);
  QAccessibleInterface* face = accessible(view);
  EXPECT_EQ(face->text(QAccessible::Name), "Archer");
  EXPECT_EQ(face->text(QAccessible::Value).toStdString(), shown.accessibility);
  EXPECT_EQ(face->text(QAccessible::Help), meter.toolTip());

  m.setClassicHeroStorage(ClassicHero("knight"));
  clock.runUntilIdle();
  EXPECT_EQ(view->meter().reading(), shown) << "the knight's reading is not the archer meter's";

  meter.liveMeter()->setHelp("new help");
  EXPECT_EQ(meter.liveMeter()->kind(), AbilityMeterKind::archer);
  EXPECT_EQ(face->text(QAccessible::Help), "new help");
}

TEST_F(AbilityMeterViewsTest, AMonkSpeaksAsStaticText) {
  GameViewModel& m = classicWith("monk");
  ui::HeroAbilityMeter meter(*m.classicHeroStorage, m, nullptr, timing());
  ASSERT_TRUE(meter.liveMeter());
  EXPECT_EQ(accessible(meter.liveMeter()->view())->role(), QAccessible::StaticText);
}

TEST_F(AbilityMeterViewsTest, TheClericsClockTicksOnlyWhileItsWindowShows) {
  GameViewModel& m = classicWith("lightbringer");
  toSecondOfMinute(30);
  LiveAbilityMeter meter(m, AbilityMeterKind::cleric, "help", nullptr, timing());
  AbilityMeterHostView* view = meter.view();
  ASSERT_TRUE(view->meter().reading());
  EXPECT_FALSE(view->isMinuteClockArmed()) << "not in a visible window";

  meter.resize(110, 38);
  meter.show();
  ASSERT_TRUE(testing_app::spinUntil([&] { return meter.windowHandle() && meter.windowHandle()->isExposed(); }));
  settle();
  EXPECT_TRUE(view->isMinuteClockArmed());
  EXPECT_EQ(view->meter().line1().contentsScale(), meter.devicePixelRatioF()) << "the screen's scale";

  // The tick comes 10 ms after the whole minute and re-runs the feed.
  const std::int64_t generation = view->feed().generation();
  clock.advance(29.995);
  EXPECT_EQ(view->feed().generation(), generation);
  clock.advance(0.02);
  EXPECT_GT(view->feed().generation(), generation);
  EXPECT_TRUE(view->isMinuteClockArmed()) << "armed for the next minute";

  meter.hide();
  settle();
  EXPECT_FALSE(view->isMinuteClockArmed());
  const std::int64_t hidden = view->feed().generation();
  clock.advance(120);
  EXPECT_EQ(view->feed().generation(), hidden) << "a hidden cleric meter does not tick";
}

TEST_F(AbilityMeterViewsTest, OnlyAClericHasAMinuteClock) {
  GameViewModel& m = classicWith("archer");
  LiveAbilityMeter meter(m, AbilityMeterKind::archer, "help", nullptr, timing());
  meter.resize(120, 38);
  meter.show();
  ASSERT_TRUE(testing_app::spinUntil([&] { return meter.windowHandle() && meter.windowHandle()->isExposed(); }));
  settle();
  EXPECT_FALSE(meter.view()->isMinuteClockArmed());
}

TEST(Symbols, EveryNameTheMetersUseIsDrawn) {
  testing_app::qtApp();
  // The icons of every kind's reading, the rage flame and the disclosure chevron.
  std::vector<std::string> names = {"flame.fill", "chevron.right"};
  const Balladry ballad{};
  using namespace detail::meter;
  const RoguelikeHero* noHelp = nullptr;
  names.push_back(knight({Chivalry{}, 0, 0}, noHelp).icon);
  names.push_back(wizard({ArcaneCraft{}, 0.5, false}, noHelp).icon);
  names.push_back(evoker({Evocation{}, false, false, 0, 0, 0}, noHelp).icon);
  names.push_back(archer({Marksmanship{}, 0}, noHelp).icon);
  const Daylight daylight{.dawn = 360, .noon = 720, .dusk = 1200};
  names.push_back(cleric({daylight, 0, std::nullopt}, Date{0}, LocalCalendar::utc(), noHelp).icon);
  names.push_back(cleric({daylight, 0, std::nullopt}, Date{12 * 3600}, LocalCalendar::utc(), noHelp).icon);
  names.push_back(monk({Stances{}, Stances::Mode::insert, "", 0, 0}, noHelp).icon);
  names.push_back(engineer({Flamecraft{}, 0, 0}, noHelp).icon);
  names.push_back(bard({ballad, SongState{}, 0}, noHelp).icon);
  testing::expectSymbolsDrawn(names);
  EXPECT_FALSE(ui::hasSymbol("no.such.symbol"));
  EXPECT_TRUE(ui::symbolImage("no.such.symbol", QSizeF(12, 12), Qt::red, 2).isNull());
}

}  // namespace
}  // namespace tarnwick::render
