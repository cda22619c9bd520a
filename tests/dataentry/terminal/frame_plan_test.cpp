#include "dataentry/terminal/frame_plan.h"

#include <gtest/gtest.h>

#include <random>

#include "dataentry/terminal/terminal_caps.h"
#include "support/terms.h"
#include "terminal_rig.h"

namespace dataentry {
namespace {

// The planner weighs moves by lengths it keeps in tables; they must be those of the moves
// the renderer then sends, from known places and from an unknown one, with the attributes
// on that a move may have to switch off.
TEST(FramePlannerTest, WeighsAMoveAtTheLengthOfTheMoveSent) {
  for (const char* term : test::kAllTerms) {
    SCOPED_TRACE(term);
    const auto caps = term_test::LoadCaps(term);
    FramePlanner planner(*caps);
    std::mt19937 random(5);
    TermStyle bold;
    bold.bold = true;
    for (int i = 0; i < 2000; ++i) {
      const TermPosition to{static_cast<int>(random() % 80), static_cast<int>(random() % 25)};
      std::optional<TermPosition> from;
      if (i % 7 != 0)
        from = TermPosition{static_cast<int>(random() % 81), static_cast<int>(random() % 25)};
      const TermStyle& pen = i % 3 == 0 ? bold : TermStyle{};
      const std::string plain = planner.MovingStyle(pen) == pen ? "" : "(plain)";
      const std::size_t sent =
          CursorMove(*caps, from, to).size() +
          (from && *from == to ? 0 : planner.PenCost(pen, planner.MovingStyle(pen)));
      ASSERT_EQ(planner.MoveCost(from, to, pen), sent)
          << (from ? std::to_string(from->col) + "," + std::to_string(from->row) : "?") << " -> "
          << to.col << "," << to.row << plain;
    }
  }
}

}  // namespace
}  // namespace dataentry
