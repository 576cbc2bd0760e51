#include "battle/views/BattleFonts.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::battle {
namespace {

QFont sized(QFont font, double points, QFont::Weight weight) {
  // Rounded down, so a size fitted to a width never overflows it.
  font.setPixelSize(std::max(1, int(std::floor(points + 1e-6))));
  font.setWeight(weight);
  return font;
}

}  // namespace

QFont systemFont(double points, QFont::Weight weight) { return sized(QFont(), points, weight); }

QFont serifFont(double points, QFont::Weight weight, bool italic) {
  QFont font(QStringLiteral("serif"));
  font.setStyleHint(QFont::Serif);
  font.setItalic(italic);
  return sized(font, points, weight);
}

QFont monoFont(double points, QFont::Weight weight, double tracking) {
  QFont font(QStringLiteral("monospace"));
  font.setStyleHint(QFont::Monospace);
  if (tracking != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
  return sized(font, points, weight);
}

}  // namespace tarnwick::battle
