// The byte bound: its dynamic program against a search of every sequence of operations on
// small frames, against itself without shortcuts on wider ones, and hand-made cases whose
// cheapest way is known.
#include "byte_bound/byte_bound.h"

#include <curses.h>
#include <gtest/gtest.h>
#include <term.h>  // last of the curses headers: it defines many short macros

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/case_table.h"
#include "support/compiled_terminfo.h"
#include "support/terms.h"

namespace e2e {
namespace {

// Sanitizers and unoptimised builds run the searches many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSlowBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSlowBuild = true;
#else
constexpr bool kSlowBuild = false;
#endif
#else
constexpr bool kSlowBuild = false;
#endif
#ifdef NDEBUG
constexpr bool kReleaseBuild = true;
#else
constexpr bool kReleaseBuild = false;
#endif
constexpr bool kOptimised = kReleaseBuild && !kSlowBuild;

// The search takes too long past this many bytes; frames dearer than that are left out.
constexpr std::size_t kSearchedBytes = 40;

std::string PenName(const BoundPen& pen) {
  std::string name = std::to_string(pen.fg) + "/" + std::to_string(pen.bg);
  if (pen.bold) name += " bold";
  if (pen.blink) name += " blink";
  if (pen.reverse) name += " reverse";
  return name;
}

// A frame as rows of characters with a letter for each cell's pen under them, and the
// pens, the cursor before and after.
std::string Drawn(const Frame& frame) {
  std::vector<BoundPen> pens;
  auto letter = [&](const BoundPen& pen) {
    for (std::size_t i = 0; i < pens.size(); ++i) {
      if (pens[i] == pen) return static_cast<char>('A' + i);
    }
    pens.push_back(pen);
    return static_cast<char>('A' + pens.size() - 1);
  };
  auto cells = [&](const std::vector<BoundCell>& of, int row, bool chars) {
    std::string out = "|";
    for (int c = 0; c < frame.cols; ++c) {
      const BoundCell& cell = of[static_cast<std::size_t>(row) * frame.cols + c];
      out += chars ? cell.ch : letter(cell.pen);
    }
    return out + "|";
  };
  std::ostringstream out;
  out << frame.cols << "x" << frame.rows << " (after, then before; a letter is a pen)\n";
  for (int r = 0; r < frame.rows; ++r) {
    out << "  " << cells(frame.after, r, true) << "  ";
    out << (frame.before ? cells(*frame.before, r, true) : std::string("unknown")) << "\n";
    out << "  " << cells(frame.after, r, false) << "  ";
    out << (frame.before ? cells(*frame.before, r, false) : std::string()) << "\n";
  }
  auto place = [](const std::optional<BoundPlace>& p) {
    return p ? "column " + std::to_string(p->col) + " row " + std::to_string(p->row)
             : std::string("unknown");
  };
  out << "  cursor " << place(frame.cursor_before) << " -> " << place(frame.cursor_after) << "\n";
  out << "  pen " << (frame.pen_before ? std::string(1, letter(*frame.pen_before)) : "unknown")
      << " -> " << letter(frame.pen_after) << "\n";
  for (std::size_t i = 0; i < pens.size(); ++i) {
    out << "  " << static_cast<char>('A' + i) << ": " << PenName(pens[i]) << "\n";
  }
  return out.str();
}

// Random frames of a few cells: characters from "ab ", two or three pens of a small
// palette (those the terminal can show), before them nothing known, other cells or the
// same with a few changed.
class FrameMaker {
 public:
  FrameMaker(unsigned seed, const TermCosts& costs) : rng_(seed) {
    const bool colours = !costs.Get("setaf").empty() && !costs.Get("setab").empty();
    const bool blink = !costs.Get("blink").empty() || !costs.Get("sgr").empty();
    for (BoundPen pen :
         {BoundPen{}, BoundPen{-1, 4}, BoundPen{1, -1, true}, BoundPen{-1, -1, false, false, true},
          BoundPen{3, 4, false, true}, BoundPen{2, 4, true, false, true}}) {
      if (!colours) pen.fg = pen.bg = -1;
      if (!blink) pen.blink = false;
      palette_.push_back(pen);
    }
  }

  // Frames of 3 to 20 cells; `wide` ones of 40 to 100.
  Frame Make(bool wide) {
    static constexpr int kSmall[][2] = {{3, 2}, {3, 2}, {3, 2}, {4, 2}, {4, 2},
                                        {2, 3}, {5, 2}, {3, 3}, {6, 2}, {10, 2}};
    static constexpr int kWide[][2] = {{12, 4}, {20, 3}, {16, 5}, {30, 2}, {11, 6}, {24, 4}};
    const auto& size = wide ? kWide[Pick(6)] : kSmall[Pick(10)];
    Frame f;
    f.cols = size[0];
    f.rows = size[1];
    const int n = f.cols * f.rows;
    std::vector<BoundPen> pens;
    for (int k = 2 + Pick(2); k > 0; --k) pens.push_back(palette_[Pick(palette_.size())]);
    int pen = Pick(pens.size());
    auto cell = [&] {
      if (Pick(3) == 0) pen = Pick(pens.size());
      return BoundCell{"ab "[Pick(3)], pens[pen]};
    };
    for (int j = 0; j < n; ++j) f.after.push_back(cell());
    // The search cannot take every cell unknown or changed on the larger frames.
    const bool few_changes = wide || n > 10;
    const int before = Pick(5);
    if (before != 0 || few_changes) {
      std::vector<BoundCell> cells = f.after;
      if (before == 1 && !few_changes) {
        for (BoundCell& c : cells) c = cell();
      } else {
        for (int k = 1 + Pick(wide ? n / 3 : 4); k > 0; --k) cells[Pick(n)] = cell();
      }
      f.before = cells;
    }
    if (Pick(4) != 0) f.cursor_before = BoundPlace{Pick(f.cols), Pick(f.rows)};
    if (Pick(4) != 0) f.pen_before = pens[Pick(pens.size())];
    f.cursor_after = {Pick(f.cols), Pick(f.rows)};
    f.pen_after = pens[Pick(pens.size())];
    return f;
  }

 private:
  int Pick(std::size_t n) { return static_cast<int>(rng_() % n); }

  std::mt19937 rng_;
  std::vector<BoundPen> palette_;
};

// Compares LowerBound with the search on `count` random frames; the first difference is a
// failure showing the frame.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a seed, then a count
void ExpectSearchAgrees(const TermCosts& costs, unsigned seed, int count) {
  FrameMaker maker(seed, costs);
  int compared = 0;
  for (int i = 0; i < count; ++i) {
    const Frame frame = maker.Make(false);
    const std::size_t bound = LowerBound(costs, frame);
    if (bound != kNoBound && bound > kSearchedBytes) continue;
    // Without a bound the search must find nothing up to the most it looks at.
    const std::size_t limit = bound == kNoBound ? kSearchedBytes / 2 : bound + 1;
    const std::size_t searched = BruteForceBound(costs, frame, limit);
    const std::size_t expected = bound == kNoBound ? limit : bound;
    ++compared;
    ASSERT_EQ(searched, expected) << "frame " << i << ": LowerBound "
                                  << (bound == kNoBound ? "none" : std::to_string(bound))
                                  << ", the search " << searched << " (looking up to " << limit
                                  << ")\n"
                                  << Drawn(frame);
  }
  // Most frames are cheap enough for the search.
  EXPECT_GT(compared, count / 2);
}

int Frames(int optimised, int slow) { return kOptimised ? optimised : slow; }

class ByteBoundTerms : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::string why;
    costs_ = TermCosts::Load(GetParam(), &why);
    ASSERT_NE(costs_, nullptr) << why;
  }
  std::unique_ptr<TermCosts> costs_;
};

TEST_P(ByteBoundTerms, MatchesTheSearchOnSmallFrames) {
  ExpectSearchAgrees(*costs_, 20240601, Frames(2000, 150));
}

// On frames too large to search the shortcuts of the program (the places it moves the
// cursor to, the characters it writes over right cells only to move) must lose nothing.
TEST_P(ByteBoundTerms, ShortcutsLoseNothingOnWiderFrames) {
  FrameMaker maker(20240602, *costs_);
  for (int i = 0; i < Frames(1500, 60); ++i) {
    const Frame frame = maker.Make(true);
    ASSERT_EQ(LowerBound(*costs_, frame), LowerBoundTryingEveryPlace(*costs_, frame))
        << "frame " << i << "\n"
        << Drawn(frame);
  }
}

INSTANTIATE_TEST_SUITE_P(ByteBound, ByteBoundTerms, testing::ValuesIn(test::kAllTerms),
                         test::TermTestName);

// Terminal types of the test's own, each lacking what the five have: msgr (no move with an
// attribute on), xenl (the bottom right cell cannot be written), am (no wrap), and one with
// hardly anything (no colours, no blink, no sgr, no msgr, no relative moves to the right).
constexpr const char* kOwnTypes = R"(
bound-nomsgr|xterm without msgr,
	msgr@, use=xterm-256color,
bound-noxenl|xterm with am but no xenl,
	xenl@, use=xterm-256color,
bound-noam|xterm without am,
	am@, use=xterm-256color,
bound-bare|a terminal of few capabilities,
	am, cols#80, lines#24,
	clear=\E[H\E[J, cr=\r, cub1=^H, cud1=\n, cup=\E[%i%p1%d;%p2%dH,
	el=\E[K, rev=\E[7m, bold=\E[1m, sgr0=\E[m,
)";

// Loads `term` from the compiled types, TERMINFO set meanwhile only.
std::unique_ptr<TermCosts> LoadOwn(const test::CompiledTerminfo& types, const char* term) {
  const char* old = getenv("TERMINFO");
  const std::optional<std::string> kept = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("TERMINFO", types.path().c_str(), 1);
  std::unique_ptr<TermCosts> costs = TermCosts::Load(term);
  if (kept) {
    setenv("TERMINFO", kept->c_str(), 1);
  } else {
    unsetenv("TERMINFO");
  }
  return costs;
}

class ByteBoundOwnTypes : public testing::TestWithParam<const char*> {};

TEST_P(ByteBoundOwnTypes, MatchesTheSearchOnSmallFrames) {
  const test::CompiledTerminfo types(kOwnTypes);
  const std::unique_ptr<TermCosts> costs = LoadOwn(types, GetParam());
  ASSERT_NE(costs, nullptr);
  ExpectSearchAgrees(*costs, 20240603, Frames(500, 40));
}

INSTANTIATE_TEST_SUITE_P(ByteBound, ByteBoundOwnTypes,
                         testing::Values("bound-nomsgr", "bound-noxenl", "bound-noam",
                                         "bound-bare"),
                         test::TermTestName);

// ---------------------------------------------------------------------------------------
// Hand-made changes of an 80x25 screen.

constexpr BoundPen kDefault{};
constexpr BoundPen kBlue{-1, 4};
constexpr BoundPen kBold{-1, -1, true};
constexpr BoundPen kRed{1, -1};

// An 80x25 screen of blanks in `pen` with `text` at (col, row) in `text_pen`.
std::vector<BoundCell> Screen(BoundPen pen, std::string_view text = {}, int col = 0, int row = 0,
                              BoundPen text_pen = {}) {
  std::vector<BoundCell> cells(static_cast<std::size_t>(80) * 25, BoundCell{' ', pen});
  for (std::size_t i = 0; i < text.size(); ++i) {
    cells[static_cast<std::size_t>(row) * 80 + col + i] = {text[i], text_pen};
  }
  return cells;
}

// A change from a known screen, the cursor and pen known before.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the cursor before, then after
Frame Change(std::vector<BoundCell> before, std::vector<BoundCell> after, BoundPlace from,
             BoundPlace to, BoundPen pen = kDefault) {
  Frame f;
  f.before = std::move(before);
  f.cursor_before = from;
  f.pen_before = pen;
  f.after = std::move(after);
  f.cursor_after = to;
  f.pen_after = pen;
  return f;
}

struct KnownCase {
  const char* name;
  const char* term;
  Frame frame;
  std::size_t bytes;  // worked out by hand from the entry
};

void PrintTo(const KnownCase& c, std::ostream* os) { *os << c.name; }

std::vector<KnownCase> KnownCases() {
  std::vector<KnownCase> cases;
  const auto blank = Screen(kDefault);
  // One character in the middle: cup (ESC [ 1 3 ; 4 1 H) and the character; nothing
  // relative is as cheap from the corner.
  cases.push_back({"OneCharacterInTheMiddle", "xterm-256color",
                   Change(blank, Screen(kDefault, "x", 40, 12), {0, 0}, {41, 12}), 8 + 1});
  // The same with the cursor's place not known: nothing but cup gets there.
  {
    Frame f = Change(blank, Screen(kDefault, "x", 40, 12), {0, 0}, {41, 12});
    f.cursor_before.reset();
    cases.push_back({"OneCharacterFromNowhere", "xterm-256color", f, 8 + 1});
  }
  // A first screen of blanks on blue, nothing known before: sgr0 for the pen, setab 4
  // (ESC [ 4 4 m), and clear, which leaves the cursor home. linux: sgr0 is ESC [ m SI,
  // clear ESC [ H ESC [ J. xterm: sgr0 is ESC ( B ESC [ m, and home and ed (ESC [ H,
  // ESC [ J) come one byte under its clear (ESC [ H ESC [ 2 J).
  {
    Frame f;
    f.after = Screen(kBlue);
    f.cursor_after = {0, 0};
    f.pen_after = kBlue;
    cases.push_back({"FirstScreenOfBlueBlanks", "linux", f, 4 + 5 + 6});
    cases.push_back({"FirstScreenOfBlueBlanksByHomeAndEd", "xterm-256color", f, 6 + 5 + 3 + 3});
  }
  // "7" right, "/" wanted after it, the cursor on the "7": writing it again (1 byte) beats
  // cuf1 (ESC [ C).
  cases.push_back(
      {"RewriteBeatsAMoveRight", "xterm-256color",
       Change(Screen(kDefault, "7.", 10, 5), Screen(kDefault, "7/", 10, 5), {10, 5}, {12, 5}), 2});
  // From column 0 to column 8 by one tab, then the character.
  cases.push_back({"TabToColumnEight", "xterm-256color",
                   Change(blank, Screen(kDefault, "x", 8, 5), {0, 5}, {9, 5}), 1 + 1});
  // The rest of a row blanked: el (ESC [ K).
  {
    const auto text = Screen(kDefault, std::string(40, 'x'), 40, 3);
    cases.push_back({"RestOfRowByEl", "xterm-256color", Change(text, blank, {40, 3}, {40, 3}), 3});
  }
  // Twenty cells blanked before text that stays: ech 20 (ESC [ 2 0 X).
  {
    auto before = Screen(kDefault, std::string(40, 'x'), 40, 3);
    auto after = Screen(kDefault, std::string(20, 'x'), 60, 3);
    cases.push_back(
        {"TwentyCellsByEch", "xterm-256color", Change(before, after, {40, 3}, {40, 3}), 5});
  }
  // Two cells blanked, the cursor after them: two spaces.
  {
    auto before = Screen(kDefault, std::string(40, 'x'), 40, 3);
    auto after = Screen(kDefault, std::string(38, 'x'), 42, 3);
    cases.push_back(
        {"TwoCellsBySpaces", "xterm-256color", Change(before, after, {40, 3}, {42, 3}), 2});
  }
  // A row of 30 x: rep (x ESC [ 2 9 b).
  cases.push_back({"RowOfOneCharacterByRep", "xterm-256color",
                   Change(blank, Screen(kDefault, std::string(30, 'x'), 0, 7), {0, 7}, {30, 7}),
                   6});
  // linux: an erase with bold on is allowed and leaves the pen bold: el alone.
  {
    const auto text = Screen(kDefault, std::string(40, 'x'), 40, 3, kBold);
    cases.push_back({"EraseWithBoldOn", "linux", Change(text, blank, {40, 3}, {40, 3}, kBold), 3});
  }
  // The final move may go back: after the character, cr (1 byte) to the row's start.
  cases.push_back({"FinalMoveBack", "xterm-256color",
                   Change(blank, Screen(kDefault, "x", 3, 5), {3, 5}, {0, 5}), 1 + 1});
  // A colour the terminal lacks: no bound.
  cases.push_back({"ColourOnVt100", "vt100",
                   Change(blank, Screen(kDefault, "x", 3, 5, kRed), {3, 5}, {4, 5}), kNoBound});
  return cases;
}

class ByteBoundKnown : public testing::TestWithParam<KnownCase> {};

TEST_P(ByteBoundKnown, CostsWhatTheEntrySays) {
  const KnownCase& c = GetParam();
  std::string why;
  const std::unique_ptr<TermCosts> costs = TermCosts::Load(c.term, &why);
  ASSERT_NE(costs, nullptr) << why;
  EXPECT_EQ(LowerBound(*costs, c.frame), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(ByteBound, ByteBoundKnown, testing::ValuesIn(KnownCases()),
                         test::CaseName());

// ---------------------------------------------------------------------------------------
// Reading the entry.

TEST(ByteBoundCosts, LeavesTheCurrentTerminalAsItWas) {
  TERMINAL* before = cur_term;
  const std::unique_ptr<TermCosts> costs = TermCosts::Load("linux");
  ASSERT_NE(costs, nullptr);
  EXPECT_EQ(cur_term, before);
}

TEST(ByteBoundCosts, AnUnknownTypeIsRefusedSayingSo) {
  std::string why;
  EXPECT_EQ(TermCosts::Load("no-such-terminal-type", &why), nullptr);
  EXPECT_NE(why.find("no-such-terminal-type"), std::string::npos) << why;
}

TEST(ByteBoundCosts, CapabilitiesComeWithoutPadding) {
  const std::unique_ptr<TermCosts> costs = TermCosts::Load("vt100");
  ASSERT_NE(costs, nullptr);
  EXPECT_EQ(costs->Get("clear"), "\x1b[H\x1b[J");  // $<50> left out
  EXPECT_EQ(costs->Get("sgr0"), "\x1b[m\x0f");     // $<2> left out
  EXPECT_EQ(costs->Get("setaf"), "");              // none
}

}  // namespace
}  // namespace e2e
