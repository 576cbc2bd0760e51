// The battle tab's scene beneath its figures and effects, for the benchmarks
// that drive its frames: a window of the tab's size with the faded backdrop
// over all of it and the translucent shading above that.
#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include "BenchPictures.h"
#include "art/scenery/views/FightBackgroundViews.h"

namespace tarnwick::bench {

// The scene's shading: a translucent gradient over all of it.
class SceneShading final : public QWidget {
 public:
  explicit SceneShading(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient shading(0, 0, 0, height());
    shading.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.95f));
    shading.setColorAt(0.55, QColor::fromRgbF(0, 0, 0, 0));
    shading.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.65f));
    p.fillRect(rect(), shading);
  }
};

inline void setUpBattleScene(QWidget& window) {
  window.resize(450, 446);
  auto* backdrop = new render::FightBackgroundImage([] { return false; }, &window);
  backdrop->setGeometry(window.rect());
  backdrop->set(noisyScenePicture(), 0.78, 300, false);
  (new SceneShading(&window))->setGeometry(window.rect());
}

}  // namespace tarnwick::bench
