// A check the screens' tests share: every symbol name a screen uses is one
// the registry draws, so no place shows a blank gap.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "ui/symbols/Symbols.h"

namespace tarnwick::testing {

inline void expectSymbolsDrawn(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(ui::hasSymbol(name));
    const QImage image = ui::symbolImage(name, QSizeF(12, 12), Qt::red, 2);
    ASSERT_FALSE(image.isNull());
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 128;
    EXPECT_GT(inked, 20) << "a drawing, not an empty box";
  }
}

}  // namespace tarnwick::testing
