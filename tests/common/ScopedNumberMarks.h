// Sets the player's number marks (decimal mark, grouping, minus) for the
// lifetime of a test and puts the previous ones back afterwards, so texts can
// be checked in a pinned locale.
//
//   ScopedNumberMarks english{enUSNumberMarks()};
#pragma once

#include <utility>

#include "heroes/RunTexts.h"

namespace tarnwick::testing {

class ScopedNumberMarks {
 public:
  explicit ScopedNumberMarks(NumberMarks marks) : saved_(currentNumberMarks()) {
    setCurrentNumberMarks(std::move(marks));
  }
  ~ScopedNumberMarks() { setCurrentNumberMarks(saved_); }
  ScopedNumberMarks(const ScopedNumberMarks&) = delete;
  ScopedNumberMarks& operator=(const ScopedNumberMarks&) = delete;

 private:
  NumberMarks saved_;
};

}  // namespace tarnwick::testing
