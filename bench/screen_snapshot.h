#pragma once

#include <vector>

#include "emulated_screen.h"

namespace bench {

// The cells of an emulated screen at one moment.
class ScreenSnapshot {
 public:
  explicit ScreenSnapshot(const e2e::EmulatedScreen& screen);

  // How many cells look different in `later`: another character, other colours as shown
  // (reverse applied), or another bold, underline or blink. A blank without underline
  // shows only its background, so its text colour and bold do not count.
  int CellsChangedIn(const ScreenSnapshot& later) const;

 private:
  std::vector<e2e::Cell> cells_;
};

}  // namespace bench
