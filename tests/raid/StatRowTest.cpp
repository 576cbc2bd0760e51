// The one-line stats row: what it carries and how it reads aloud.
#include <gtest/gtest.h>

#include "raid/screens/StatRow.h"

namespace tarnwick::screens {
namespace {

TEST(StatRow, KeepsItsPartsAndReadsAsLabelThenValue) {
  const StatRow row = statRow("heart.fill", "Health", "84/130 · wounded");
  EXPECT_EQ(row.icon, "heart.fill");
  EXPECT_EQ(row.label, "Health");
  EXPECT_EQ(row.value, "84/130 · wounded");
  EXPECT_EQ(row.accessibleText(), "Health, 84/130 · wounded");
  // A part left empty leaves no dangling separator.
  EXPECT_EQ(statRow("scope", "Average", "").accessibleText(), "Average");
  EXPECT_EQ(statRow("hourglass", "", "≈ 3m").accessibleText(), "≈ 3m");
}

}  // namespace
}  // namespace tarnwick::screens
