// BossAtmosphereView: what the battle scene keeps to show a boss's
// atmosphere. It makes one AtmosphereHostView with a zero frame as a child
// of the scene, which places and sizes it over its background art; each of
// the scene's updates hands it the current atmosphere, and the host rebuilds
// only when that differs from the last one.
//
//   BossAtmosphereView atmosphere(scene, [&model] { return model.reduceMotion(); });
//   atmosphere.hostView()->setGeometry(backgroundRect);
//   atmosphere.update(*BossAtmosphere::forBiome(realmID, stage.bossRank));   // on every update
//
// When the atmosphere goes away the scene destroys this owner, which
// removes the host with it. Main thread only.
#pragma once

#include <QPointer>

#include <functional>

#include "art/render/AtmosphereHostView.h"

namespace tarnwick::render {

class BossAtmosphereView {
 public:
  BossAtmosphereView(QWidget* parent, std::function<bool()> reduceMotion);
  // Removes the host from the scene.
  ~BossAtmosphereView();
  BossAtmosphereView(const BossAtmosphereView&) = delete;
  BossAtmosphereView& operator=(const BossAtmosphereView&) = delete;

  void update(const scenery::BossAtmosphere& atmosphere);
  // Null once the parent has deleted it.
  AtmosphereHostView* hostView() const { return host_; }

 private:
  QPointer<AtmosphereHostView> host_;
};

}  // namespace tarnwick::render
