// LiveSpriteView: a sprite view driven by a builder that reads the model.
//
// The owner of one SpriteHostView. Making it runs the builder at once, so
// the figure shows before the view is first painted; `update` hands over a
// new builder, run on the next turn; destroying it clears the feed and
// removes the view. The builder's reads of observable model properties are
// tracked, and a change of any of them re-runs it.
//
//   LiveSpriteView hero([&model] { return heroSprite(model); }, battlefield);
//   hero.view()->setGeometry(heroRect);
#pragma once

#include <QPointer>

#include <functional>

#include "art/render/SpriteHostView.h"

namespace tarnwick::render {

class LiveSpriteView {
 public:
  using Builder = std::function<layers::SpriteLayerView()>;

  explicit LiveSpriteView(Builder sprite, QWidget* parent = nullptr);
  LiveSpriteView(Builder sprite, const layers::MediaClock& clock, Scheduler& scheduler, QWidget* parent = nullptr);
  ~LiveSpriteView();
  LiveSpriteView(const LiveSpriteView&) = delete;
  LiveSpriteView& operator=(const LiveSpriteView&) = delete;

  void update(Builder sprite);
  // Null once the view is gone (its parent deleted it).
  SpriteHostView* view() const { return host_; }

 private:
  layers::ModelFeed::Apply applying(Builder sprite) const;

  QPointer<SpriteHostView> host_;
};

}  // namespace tarnwick::render
