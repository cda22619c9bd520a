#include "dataentry/terminal/frame_plan.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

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

// Random frames of a form: rows of labels and fields of underscores on blanks, shown by the
// terminal, and a change of one of the kinds a form makes (a character typed at the cursor,
// the rest of a field rewritten from the cursor, a Backspace, a few cells anywhere, a new
// pen), sometimes with cells of the terminal unknown.
class FormFrames {
 public:
  explicit FormFrames(unsigned seed) : random_(seed) {}

  struct Frame {
    TermImage shown{};
    TermImage target{};
    std::array<bool, kScreenRows> rows{};
    TermState state;
    TermGoal goal;
  };

  void Next(Frame& frame) {
    const TermStyle screen = Style(static_cast<std::int16_t>(Pick(3) - 1), false);
    const TermStyle field = Style(static_cast<std::int16_t>(Pick(8)), Pick(3) == 0);
    for (int row = 0; row < kScreenRows; ++row) {
      for (int col = 0; col < kScreenCols; ++col) frame.shown[Index(col, row)] = Cell(' ', screen);
      if (Pick(2) == 0) continue;
      const int label = Pick(20);
      for (int col = label; col < label + 8; ++col) {
        frame.shown[Index(col, row)] = Cell(static_cast<char32_t>('A' + Pick(26)), screen);
      }
      for (int col = label + 10; col < label + 30; ++col) {
        frame.shown[Index(col, row)] =
            Cell(Pick(3) == 0 ? static_cast<char32_t>('a' + Pick(3)) : '_', field);
      }
    }
    frame.target = frame.shown;
    const TermPosition cursor{Pick(kScreenCols - 10), Pick(kScreenRows)};
    TermPosition goal_cursor = cursor;
    TermStyle pen = Pick(4) == 0 ? screen : field;
    switch (Pick(6)) {
      case 0:  // a character typed at the cursor, wide or not
        if (Pick(4) == 0) {
          frame.target[Index(cursor.col, cursor.row)] = TermCell{U'王', field, 2, 3, false};
          frame.target[Index(cursor.col + 1, cursor.row)] = TermCell{U' ', field, 0, 0, false};
          goal_cursor.col += 2;
        } else {
          frame.target[Index(cursor.col, cursor.row)] = Cell(Character(), field);
          goal_cursor.col += 1;
        }
        break;
      case 1: {  // the rest of a field from the cursor, the cursor left in it
        const int length = 1 + Pick(9);
        for (int col = cursor.col; col < cursor.col + length; ++col) {
          frame.target[Index(col, cursor.row)] = Cell(Character(), field);
        }
        goal_cursor.col += Pick(length + 1);
        break;
      }
      case 2:  // Backspace
        if (cursor.col > 0) {
          frame.target[Index(cursor.col - 1, cursor.row)] = Cell('_', field);
          goal_cursor.col -= 1;
        }
        break;
      case 3:  // a few cells anywhere
        for (int i = Pick(6); i >= 0; --i) {
          frame.target[Index(Pick(kScreenCols), Pick(kScreenRows))] = Cell(Character(), field);
        }
        goal_cursor = {Pick(kScreenCols), Pick(kScreenRows)};
        break;
      case 4:  // a run in the screen's own colours, blanks among them
        for (int col = cursor.col; col < cursor.col + 1 + Pick(6); ++col) {
          frame.target[Index(col, cursor.row)] = Cell(Pick(2) == 0 ? U' ' : Character(), screen);
        }
        goal_cursor.col += 1;
        break;
      default:  // nothing but the cursor and the pen
        goal_cursor = {Pick(kScreenCols), cursor.row};
        pen = Style(static_cast<std::int16_t>(Pick(8)), false);
        break;
    }
    if (Pick(5) == 0) frame.shown[Index(Pick(kScreenCols), cursor.row)] = kUnknownCell;
    for (int row = 0; row < kScreenRows; ++row) {
      bool differs = Pick(8) == 0;
      for (int col = 0; col < kScreenCols; ++col) {
        differs = differs || !(frame.shown[Index(col, row)] == frame.target[Index(col, row)]);
      }
      frame.rows[static_cast<std::size_t>(row)] = differs;
    }
    frame.state = TermState{&frame.shown, cursor, false, {}, pen, false};
    if (Pick(10) == 0) frame.state.cursor.reset();
    frame.goal = TermGoal{&frame.target, &frame.rows, goal_cursor, Pick(6) == 0 ? screen : pen};
  }

 private:
  static std::size_t Index(int col, int row) {
    return (static_cast<std::size_t>(row) * kScreenCols) + static_cast<std::size_t>(col);
  }
  static TermCell Cell(char32_t ch, const TermStyle& style) {
    return TermCell{ch, style, 1, 1, false};
  }
  static TermStyle Style(std::int16_t bg, bool bold) {
    TermStyle style;
    style.fg = 7;
    style.bg = bg;
    style.bold = bold;
    return style;
  }
  // Mostly letters, with repeats and underscores among them.
  char32_t Character() {
    switch (Pick(4)) {
      case 0: return '_';
      case 1: return 'x';
      default: return static_cast<char32_t>('a' + Pick(26));
    }
  }
  int Pick(int below) { return static_cast<int>(random_() % static_cast<unsigned>(below)); }

  std::mt19937 random_;
};

std::string Describe(const std::vector<PlanStep>& steps) {
  std::string text;
  for (const PlanStep& step : steps) {
    text += std::to_string(static_cast<int>(step.kind)) + "@" + std::to_string(step.at.col) + "," +
            std::to_string(step.at.row) + "x" + std::to_string(step.count) + " ";
  }
  return text;
}

bool SameSteps(const std::vector<PlanStep>& a, const std::vector<PlanStep>& b) {
  return std::equal(
      a.begin(), a.end(), b.begin(), b.end(), [](const PlanStep& x, const PlanStep& y) {
        return x.kind == y.kind && x.at == y.at && x.count == y.count && x.pen == y.pen;
      });
}

// A frame planned without the search is planned as the search plans it, on every terminal
// type and size; and the frames of typing are among them.
TEST(FramePlannerTest, PlansWithoutTheSearchAsTheSearchDoes) {
  struct Size {
    int cols;
    int rows;
  };
  for (const char* term : test::kAllTerms) {
    for (const Size size : {Size{80, 25}, Size{80, 24}, Size{132, 43}}) {
      SCOPED_TRACE(std::string(term) + " " + std::to_string(size.cols) + "x" +
                   std::to_string(size.rows));
      const auto caps = term_test::LoadCaps(term);
      FramePlanner planner(*caps);
      planner.SetSize(size.cols, size.rows, std::min(size.rows, kScreenRows));
      FormFrames frames(11);
      FormFrames::Frame frame;
      int unsearched = 0;
      for (int i = 0; i < 3000; ++i) {
        frames.Next(frame);
        const long before = planner.searches();
        const std::vector<PlanStep> planned = planner.Plan(frame.state, frame.goal);
        unsearched += planner.searches() == before ? 1 : 0;
        const std::vector<PlanStep> searched = planner.PlanBySearch(frame.state, frame.goal);
        ASSERT_TRUE(SameSteps(planned, searched))
            << "frame " << i << "\nplanned:  " << Describe(planned)
            << "\nsearched: " << Describe(searched);
      }
      EXPECT_GT(unsearched, 300) << "the frames hardly reach the plan without a search";
    }
  }
}

// A sequence of frames as a renderer gives them, with the rows that stayed the same since the
// last plan marked so: what the planner keeps of those rows must not change a plan. Each
// frame is planned by the planner that keeps it and by one that is told nothing stays the
// same; the frames mix typed characters (planned without a search), rows that change back
// to what the terminal shows, and changes over several rows.
TEST(FramePlannerTest, KeepsWhatItWorkedOutOfARowOnlyWhileTheRowStaysTheSame) {
  for (const char* term : test::kAllTerms) {
    SCOPED_TRACE(term);
    const auto caps = term_test::LoadCaps(term);
    FramePlanner keeping(*caps);
    FramePlanner told_nothing(*caps);
    std::mt19937 random(17);
    const auto pick = [&](int below) {
      return static_cast<int>(random() % static_cast<unsigned>(below));
    };
    TermStyle field;
    field.fg = 7;
    field.bg = 4;
    const auto cell = [&](char32_t ch) { return TermCell{ch, field, 1, 1, false}; };
    TermImage shown{};
    for (int row = 2; row < kScreenRows; row += 3) {
      for (int col = 10; col < 40; ++col) shown[(row * kScreenCols) + col] = cell('_');
    }
    TermImage target = shown;
    TermPosition cursor{10, 2};
    std::array<bool, kScreenRows> dirty{};
    dirty.fill(true);
    for (int i = 0; i < 2000; ++i) {
      std::array<bool, kScreenRows> rows{};
      const auto change = [&](int col, int row, char32_t ch) {
        target[(row * kScreenCols) + col] = cell(ch);
        rows[static_cast<std::size_t>(row)] = true;
        dirty[static_cast<std::size_t>(row)] = true;
      };
      TermPosition goal_cursor = cursor;
      switch (pick(4)) {
        case 0:  // a typed character
          change(cursor.col, cursor.row, static_cast<char32_t>('a' + pick(26)));
          goal_cursor.col = std::min(cursor.col + 1, 70);
          break;
        case 1: {  // a typed character, and another row changed to what it shows already
          const int row = pick(kScreenRows);
          const int col = pick(kScreenCols);
          change(col, row, shown[(row * kScreenCols) + col].ch);
          change(cursor.col, cursor.row, static_cast<char32_t>('a' + pick(26)));
          goal_cursor.col = std::min(cursor.col + 1, 70);
          break;
        }
        case 2:  // cells on several rows
          for (int n = pick(8); n >= 0; --n)
            change(10 + pick(30), pick(kScreenRows), pick(2) == 0 ? U'_' : U'x');
          goal_cursor = {10 + pick(30), 2 + (3 * pick(7))};
          break;
        default:  // the cursor only
          goal_cursor = {10 + pick(30), 2 + (3 * pick(7))};
          break;
      }
      std::array<bool, kScreenRows> same{};
      for (int row = 0; row < kScreenRows; ++row)
        same[static_cast<std::size_t>(row)] = !dirty[static_cast<std::size_t>(row)];
      const TermState kept{&shown, cursor, false, {}, field, false, &same};
      const TermState fresh{&shown, cursor, false, {}, field, false, nullptr};
      const TermGoal goal{&target, &rows, goal_cursor, field};
      const std::vector<PlanStep> planned = keeping.Plan(kept, goal);
      const std::vector<PlanStep> unkept = told_nothing.Plan(fresh, goal);
      ASSERT_TRUE(SameSteps(planned, unkept))
          << "frame " << i << "\nkeeping:      " << Describe(planned)
          << "\ntold nothing: " << Describe(unkept);
      // The terminal now shows the frame; the rows the plan wrote are not the same next time.
      dirty.fill(false);
      for (const PlanStep& step : planned) {
        if (step.kind != PlanStep::Kind::kMove && step.kind != PlanStep::Kind::kPen)
          dirty[static_cast<std::size_t>(step.at.row)] = true;
      }
      shown = target;
      cursor = goal_cursor;
    }
  }
}

// A character typed at the cursor in the pen it is written in costs no search, and is one put.
TEST(FramePlannerTest, ATypedCharacterCostsNoSearch) {
  for (const char* term : test::kAllTerms) {
    SCOPED_TRACE(term);
    const auto caps = term_test::LoadCaps(term);
    FramePlanner planner(*caps);
    TermImage shown{};
    TermStyle field;
    field.bg = 4;
    for (int col = 20; col < 35; ++col)
      shown[(3 * kScreenCols) + col] = TermCell{'_', field, 1, 1, false};
    TermImage target = shown;
    target[(3 * kScreenCols) + 20] = TermCell{'A', field, 1, 1, false};
    std::array<bool, kScreenRows> rows{};
    rows[3] = true;
    const TermState state{&shown, TermPosition{20, 3}, false, {}, field, false};
    const TermGoal goal{&target, &rows, TermPosition{21, 3}, field};
    const std::vector<PlanStep> steps = planner.Plan(state, goal);
    EXPECT_EQ(planner.searches(), 0);
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(steps[0].kind, PlanStep::Kind::kPut);
    EXPECT_EQ(steps[0].at, (TermPosition{20, 3}));
  }
}

}  // namespace
}  // namespace dataentry
