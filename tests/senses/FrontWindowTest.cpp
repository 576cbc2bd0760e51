#include <gtest/gtest.h>

#include "model/senses/FrontWindow.h"

namespace tarnwick {
namespace {

WindowListEntry window(std::int64_t number, std::int64_t pid = 42) {
  return WindowListEntry{pid, 0, 1.0, WindowBounds{800, 600}, number};
}

TEST(FrontWindowTest, TheAppLabelFallsBackFromIdToNameToPid) {
  EXPECT_EQ(frontAppLabel({42, "org.gnome.TextEditor", "Text Editor"}), "org.gnome.TextEditor");
  EXPECT_EQ(frontAppLabel({42, std::nullopt, "Text Editor"}), "Text Editor");
  EXPECT_EQ(frontAppLabel({42, "", "Text Editor"}), "Text Editor");
  EXPECT_EQ(frontAppLabel({4711, std::nullopt, std::nullopt}), "pid 4711");
  EXPECT_EQ(frontAppLabel({4711, "", ""}), "pid 4711");
}

TEST(FrontWindowTest, SkipsWindowsThatAreNotTheAppsFrontWindow) {
  const FrontApplication app{42, "kitty", std::nullopt};
  struct Row {
    const char* what;
    WindowListEntry entry;
    bool qualifies;
  };
  auto with = [](auto edit) {
    WindowListEntry e = window(1);
    edit(e);
    return e;
  };
  const std::vector<Row> rows = {
      {"ordinary", window(1), true},
      {"other process", window(1, 7), false},
      {"no owner", with([](auto& e) { e.ownerPid.reset(); }), false},
      {"not layer 0", with([](auto& e) { e.layer = 3; }), false},
      {"no layer", with([](auto& e) { e.layer.reset(); }), false},
      {"transparent", with([](auto& e) { e.alpha = 0.0; }), false},
      {"faint but visible", with([](auto& e) { e.alpha = 0.01; }), true},
      {"no alpha", with([](auto& e) { e.alpha.reset(); }), true},
      {"too narrow", with([](auto& e) { e.bounds = WindowBounds{119, 600}; }), false},
      {"too low", with([](auto& e) { e.bounds = WindowBounds{800, 79}; }), false},
      {"exactly the minimum", with([](auto& e) { e.bounds = WindowBounds{120, 80}; }), true},
      {"no bounds", with([](auto& e) { e.bounds.reset(); }), false},
  };
  for (const Row& r : rows) EXPECT_EQ(isFrontAppWindow(r.entry, app), r.qualifies) << r.what;
}

TEST(FrontWindowTest, TheFirstQualifyingEntryFrontToBackGivesTheNumber) {
  const FrontApplication app{42, "kitty", std::nullopt};
  WindowListEntry small = window(10);
  small.bounds = WindowBounds{100, 50};
  WindowListEntry unnumbered = window(0);
  unnumbered.number.reset();

  EXPECT_EQ(chooseFrontWindow(app, {window(5, 7), small, window(11), window(12)}),
            (FrontWindow{"kitty", 11}));
  EXPECT_EQ(chooseFrontWindow(app, {small}), (FrontWindow{"kitty", std::nullopt}));
  EXPECT_EQ(chooseFrontWindow(app, {}), (FrontWindow{"kitty", std::nullopt}));
  EXPECT_EQ(chooseFrontWindow(app, {unnumbered, window(12)}), (FrontWindow{"kitty", std::nullopt}));
  EXPECT_EQ(chooseFrontWindow(std::nullopt, {window(11)}), std::nullopt);
}

}  // namespace
}  // namespace tarnwick
