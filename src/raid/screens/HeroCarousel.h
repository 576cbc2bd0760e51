// HeroCarousel: which hero the hero stage shows and where its moves lead, as
// plain rules over the offered heroes and the bound hero's id. Both set-up
// screens' stages (raid/views/HeroStage.h) ask it; the gestures that make a
// step (swipe, arrow keys) are the shared ones of raid/screens/Paging.h.
//
//   HeroCarousel carousel(RoguelikeHero::selectable(), draft.classicHeroID);
//   const RoguelikeHero* left = carousel.neighbour(-1);   // the last hero from the first
//   if (const RoguelikeHero* next = carousel.step(+1)) write(next->id);
//
// An empty list indexes and steps nothing: every answer is then none.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "heroes/RoguelikeHero.h"

namespace tarnwick::screens {

class HeroCarousel {
 public:
  // `heroes` must outlive the carousel.
  HeroCarousel(std::span<const RoguelikeHero> heroes, std::string boundID)
      : heroes_(heroes), boundID_(std::move(boundID)) {}

  // The first position of the bound id, 0 when no hero has it; none for an empty list.
  std::optional<std::size_t> currentIndex() const;
  // The portrait marked as selected: the bound id's position, none when no
  // hero has it (a held-back hero shown large selects no portrait).
  std::optional<std::size_t> selectedIndex() const;
  // The hero `offset` places from the current one, wrapping at both ends;
  // with one hero, that hero. Null for an empty list.
  const RoguelikeHero* neighbour(int offset) const;
  // The hero a move by `offset` binds (arrows, silhouettes, swipe, wheel):
  // the neighbour at that offset. Null for an empty list: nothing is written.
  const RoguelikeHero* step(int offset) const { return neighbour(offset); }

 private:
  std::span<const RoguelikeHero> heroes_;
  std::string boundID_;
};

}  // namespace tarnwick::screens
