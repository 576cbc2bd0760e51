// AtmosphereHostView: the layer view that draws a boss's atmosphere (the
// vignette, the light and the weather) over the battle scene's background.
// It builds its layers when it is shown an atmosphere that differs from the
// last one and when its size changes; see scenery::AtmosphereLayers.
//
//   auto* view = new AtmosphereHostView([&model] { return model.reduceMotion(); }, scene);
//   view->show(*scenery::BossAtmosphere::forBiome(realmID, stage.bossRank));
//
// `reduceMotion` is read at every build; nothing watches it. Clicks pass
// through. Main thread only.
#pragma once

#include <functional>

#include "art/render/LayerHostView.h"
#include "art/scenery/AtmosphereLayers.h"

namespace tarnwick::render {

class AtmosphereHostView : public LayerHostView {
 public:
  explicit AtmosphereHostView(std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  AtmosphereHostView(const layers::MediaClock& clock, Scheduler& scheduler, std::function<bool()> reduceMotion,
                     QWidget* parent = nullptr);

  // Builds `atmosphere` unless it equals the one shown.
  void show(const scenery::BossAtmosphere& atmosphere) { layers_.show(atmosphere); }
  const scenery::AtmosphereLayers& atmosphereLayers() const { return layers_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  scenery::AtmosphereLayers layers_;
};

}  // namespace tarnwick::render
