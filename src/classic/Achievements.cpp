#include "classic/Achievements.h"

#include <vector>

namespace tarnwick {

namespace {

using Kind = Achievement::Goal::Kind;

Achievement row(std::string id, std::string title, std::string detail, std::string icon, Kind kind,
                int target, std::string keyLabel = {}) {
  return Achievement{std::move(id), std::move(title), std::move(detail), std::move(icon),
                     Achievement::Goal{kind, std::move(keyLabel)}, target};
}

std::vector<Achievement> buildCatalog() {
  std::vector<Achievement> rows = {
      row("first-boss", "First Blood", "Defeat your first boss.", "sword.fill", Kind::bosses, 1),
      row("bosses-10", "Dungeon Conqueror", "Defeat 10 bosses.", "door.left.hand.open", Kind::bosses, 10),
      row("bosses-25", "Seasoned Slayer", "Defeat 25 bosses.", "flame.fill", Kind::bosses, 25),
      row("bosses-50", "Boss Hunter", "Defeat 50 bosses.", "shield.lefthalf.filled", Kind::bosses, 50),
      row("bosses-99", "Rush Champion", "Defeat all 99 bosses.", "crown.fill", Kind::bosses, 99),
      row("attacks-100", "Warming Up", "Land 100 attacks.", "bolt.fill", Kind::attacks, 100),
      row("attacks-1000", "Relentless", "Land 1,000 attacks.", "bolt.circle.fill", Kind::attacks, 1000),
      row("attacks-10000", "Unstoppable", "Land 10,000 attacks.", "burst.fill", Kind::attacks, 10000),
      row("weapons-2", "Fresh Steel", "Buy your first weapon upgrade.", "hammer.fill", Kind::weapons, 2),
      row("weapons-12", "Master Collector", "Own all 12 weapons.", "shippingbox.fill", Kind::weapons, 12),
  };
  for (const std::string& letter : Achievement::letters()) {
    std::string lower = letter;
    lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    rows.push_back(row("key-" + lower + "-1000", letter + " Specialist", "Press " + letter + " 1,000 times.",
                       "keyboard", Kind::key, 1000, letter));
  }
  const std::vector<Achievement> tail = {
      row("key-space-1000", "Space Explorer", "Press Space 1,000 times.", "space", Kind::key, 1000, "Space"),
      row("key-space-10000", "Space Odyssey", "Press Space 10,000 times.", "sparkles", Kind::key, 10000, "Space"),
      row("key-return-1000", "Return of the Hero", "Press Return 1,000 times.", "return", Kind::key, 1000, "Return"),
      row("key-delete-1000", "Second Thoughts", "Press Delete 1,000 times.", "delete.left", Kind::key, 1000,
          "Delete"),
      row("key-tab-1000", "Tab Traveller", "Press Tab 1,000 times.", "arrow.right.to.line", Kind::key, 1000, "Tab"),
      row("key-esc-1000", "Escape Artist", "Press Esc 1,000 times.", "escape", Kind::key, 1000, "Esc"),
      row("alphabet", "Alphabet Adventurer", "Press every letter from A to Z at least once.", "textformat.abc",
          Kind::alphabet, 26),
      row("keys-1000", "Finding Your Rhythm", "Press 1,000 keys in total.", "keyboard", Kind::keyPresses, 1000),
      row("keys-10000", "Keyboard Knight", "Press 10,000 keys in total.", "keyboard.fill", Kind::keyPresses, 10000),
      row("keys-100000", "Keyboard Legend", "Press 100,000 keys in total.", "trophy.fill", Kind::keyPresses, 100000),
  };
  rows.insert(rows.end(), tail.begin(), tail.end());
  return rows;
}

const std::vector<Achievement>& catalogRows() {
  static const std::vector<Achievement> rows = buildCatalog();
  return rows;
}

bool isCombat(Kind k) { return k == Kind::bosses || k == Kind::attacks || k == Kind::weapons; }

}  // namespace

std::span<const Achievement> Achievement::catalog() { return catalogRows(); }

std::span<const Achievement> Achievement::combatGoals() {
  static const std::vector<Achievement> rows = [] {
    std::vector<Achievement> out;
    for (const Achievement& a : catalogRows())
      if (isCombat(a.goal.kind)) out.push_back(a);
    return out;
  }();
  return rows;
}

std::span<const Achievement> Achievement::inputGoals() {
  static const std::vector<Achievement> rows = [] {
    std::vector<Achievement> out;
    for (const Achievement& a : catalogRows())
      if (!isCombat(a.goal.kind)) out.push_back(a);
    return out;
  }();
  return rows;
}

const std::array<std::string, 26>& Achievement::letters() {
  static const std::array<std::string, 26> letters = [] {
    std::array<std::string, 26> out;
    for (int i = 0; i < 26; ++i) out[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('A' + i));
    return out;
  }();
  return letters;
}

const Achievement* Achievement::withID(std::string_view id) {
  for (const Achievement& a : catalogRows())
    if (a.id == id) return &a;
  return nullptr;
}

}  // namespace tarnwick
