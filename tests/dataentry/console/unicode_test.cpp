// The Unicode rules shared by the screen and the fields: columns, what a field takes,
// grapheme clusters and NFC, over characters of many scripts and the broken forms of UTF-8.
#include "dataentry/console/unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "case_table.h"
#include "dataentry/console/screen_model.h"

namespace dataentry {
namespace {

using test::PrintTo;

// One code point with the three answers expected for it. They are kept apart because none settles
// the others: U+200D joins the character before it and takes 0 columns, yet is not printable,
// while U+0301 has the same width and also joins, but is printable. In the table a code point
// takes 0 columns exactly where it joins.
struct CodePointCase {
  const char* name;
  // A bare number rather than a checked character, so a row can also hold surrogates and values
  // above U+10FFFF, for which the functions must still give an answer.
  char32_t code_point;
  int columns;     // CharacterColumns
  bool joins;      // JoinsCharacter
  bool printable;  // IsPrintable
};

class CodePointTest : public ::testing::TestWithParam<CodePointCase> {};

// The checks are EXPECT, so a wrong width does not hide a wrong answer to the other two questions
// for the same code point.
TEST_P(CodePointTest, HasItsColumnsJoiningAndPrintability) {
  const CodePointCase& c = GetParam();
  EXPECT_EQ(CharacterColumns(c.code_point), c.columns);
  EXPECT_EQ(JoinsCharacter(c.code_point), c.joins);
  EXPECT_EQ(IsPrintable(c.code_point), c.printable);
}

// Surrogates and values past U+10FFFF are cast from integers because a U'' literal may not name
// them. Apart from the zero width joiner, the unprintable code points here are expected to take 1
// column, not 0, so a stray control or unassigned code point still holds a cell and the count of
// what follows stays right.
INSTANTIATE_TEST_SUITE_P(
    Characters, CodePointTest,
    ::testing::Values(
        // ASCII and Latin-1
        CodePointCase{"LetterA", U'A', 1, false, true},
        CodePointCase{"Space", U' ', 1, false, true}, CodePointCase{"Tilde", U'~', 1, false, true},
        CodePointCase{"Digit", U'7', 1, false, true},
        CodePointCase{"EAcute", U'\u00E9', 1, false, true},
        CodePointCase{"YDiaeresis", U'\u00FF', 1, false, true},
        CodePointCase{"NoBreakSpace", U'\u00A0', 1, false, true},
        CodePointCase{"InvertedQuestionMark", U'\u00BF', 1, false, true},
        // ambiguous width: one column
        CodePointCase{"SectionSign", U'\u00A7', 1, false, true},
        CodePointCase{"GreekAlpha", U'\u03B1', 1, false, true},
        CodePointCase{"CyrillicZhe", U'\u0416', 1, false, true},
        CodePointCase{"BoxDrawing", U'\u2500', 1, false, true},
        // other scripts, one column
        CodePointCase{"HebrewAlef", U'\u05D0', 1, false, true},
        CodePointCase{"ArabicAin", U'\u0639', 1, false, true},
        CodePointCase{"DevanagariA", U'\u0905', 1, false, true},
        CodePointCase{"ArabicIndicDigit", U'\u0663', 1, false, true},
        CodePointCase{"HalfwidthKatakana", U'\uFF71', 1, false, true},
        CodePointCase{"Euro", U'\u20AC', 1, false, true},
        CodePointCase{"EmSpace", U'\u2003', 1, false, true},
        // marks and joiners
        CodePointCase{"CombiningAcute", U'\u0301', 0, true, true},
        CodePointCase{"CombiningGrave", U'\u0300', 0, true, true},
        CodePointCase{"EnclosingCircle", U'\u20DD', 0, true, true},
        CodePointCase{"GraphemeJoiner", U'\u034F', 0, true, true},
        CodePointCase{"VariationSelector16", U'\uFE0F', 0, true, true},
        CodePointCase{"VariationSelector17", U'\U000E0100', 0, true, true},
        // a spacing mark takes a column of its own, as terminals draw it
        CodePointCase{"DevanagariSpacingMark", U'\u0903', 1, false, true},
        // wide: CJK, full-width forms, emoji
        CodePointCase{"CjkIdeograph", U'\u4E00', 2, false, true},
        CodePointCase{"HangulSyllable", U'\uAC00', 2, false, true},
        CodePointCase{"Hiragana", U'\u3042', 2, false, true},
        CodePointCase{"IdeographicSpace", U'\u3000', 2, false, true},
        CodePointCase{"IdeographicComma", U'\u3001', 2, false, true},
        CodePointCase{"FullwidthA", U'\uFF21', 2, false, true},
        CodePointCase{"FullwidthDigitZero", U'\uFF10', 2, false, true},
        CodePointCase{"GrinningFace", U'\U0001F600', 2, false, true},
        CodePointCase{"ThumbsUp", U'\U0001F44D', 2, false, true},
        CodePointCase{"Watch", U'\u231A', 2, false, true},
        CodePointCase{"SkinToneModifier", U'\U0001F3FB', 2, false, true},
        // controls: a cell each, taken by no field
        CodePointCase{"Nul", U'\0', 1, false, false}, CodePointCase{"Tab", U'\t', 1, false, false},
        CodePointCase{"LineFeed", U'\n', 1, false, false},
        CodePointCase{"Escape", U'\x1b', 1, false, false},
        CodePointCase{"Delete", U'\x7f', 1, false, false},
        CodePointCase{"NextLine", U'\u0085', 1, false, false},
        CodePointCase{"C1Last", U'\u009F', 1, false, false},
        // format characters: no field takes them; only the joiners join, the others take a
        // cell of their own (shown as "?")
        CodePointCase{"ZeroWidthSpace", U'\u200B', 1, false, false},
        CodePointCase{"ZeroWidthJoiner", U'\u200D', 0, true, false},
        CodePointCase{"ByteOrderMark", U'\uFEFF', 1, false, false},
        CodePointCase{"SoftHyphen", U'\u00AD', 1, false, false},
        CodePointCase{"RightToLeftOverride", U'\u202E', 1, false, false},
        // no character
        CodePointCase{"LineSeparator", U'\u2028', 1, false, false},
        CodePointCase{"ParagraphSeparator", U'\u2029', 1, false, false},
        CodePointCase{"HighSurrogate", static_cast<char32_t>(0xD800), 1, false, false},
        CodePointCase{"LowSurrogate", static_cast<char32_t>(0xDFFF), 1, false, false},
        CodePointCase{"PrivateUse", U'\uE000', 1, false, false},
        CodePointCase{"PrivateUsePlane15", U'\U000F0000', 1, false, false},
        CodePointCase{"Unassigned", U'\u0378', 1, false, false},
        CodePointCase{"Noncharacter", U'\uFFFE', 1, false, false},
        CodePointCase{"LastCodePoint", U'\U0010FFFF', 1, false, false},
        CodePointCase{"PastUnicode", static_cast<char32_t>(0x110000), 1, false, false},
        CodePointCase{"FarPastUnicode", static_cast<char32_t>(0xFFFFFFFF), 1, false, false}),
    test::CaseName{});

// Offsets count bytes, not characters: "e", U+0301 and "x" take 1, 2 and 1 bytes in UTF-8, so the
// clusters of that text end at 3 and 4. The last offset is the length of the text, and an empty
// text has none.
struct BreakCase {
  const char* name;
  std::string text;
  std::vector<std::size_t> ends;  // where each grapheme cluster ends, in bytes
};

class GraphemeBreakTest : public ::testing::TestWithParam<BreakCase> {};

// Walks the text forwards, feeding each end back in as the next start, then checks both functions
// against the expected ends, so that the two directions must agree on the same boundaries.
TEST_P(GraphemeBreakTest, EndsEachClusterAndFindsItsStartFromItsEnd) {
  const BreakCase& c = GetParam();
  std::vector<std::size_t> ends;
  for (std::size_t at = 0; at < c.text.size();) {
    const std::size_t end = NextGraphemeBreak(c.text, at);
    // ASSERT rather than EXPECT, because the loop moves on only by the returned end: one that does
    // not pass the start would repeat the same step without end.
    ASSERT_GT(end, at) << "no progress at " << at;
    ends.push_back(end);
    at = end;
  }
  EXPECT_EQ(ends, c.ends);
  // From the end of each cluster back to its start; from inside it to the same start.
  std::size_t start = 0;
  // Goes by the expected ends, not those just collected, so a wrong forward walk does not shift
  // the starts used here. For {3, 4} it goes from 3 back to 0, then from 4 back to 3.
  for (const std::size_t end : c.ends) {
    EXPECT_EQ(PreviousGraphemeBreak(c.text, end), start) << "cluster ending at " << end;
    EXPECT_EQ(NextGraphemeBreak(c.text, start), end);
    start = end;
  }
}

// The family is 4 + 3 + 4 + 3 + 4 = 18 bytes in one cluster, held together by its two joiners.
// Regional indicators pair from the left, 4 bytes each, so three of them end at 8 and 12. A byte
// that belongs to no well-formed character is a cluster of its own, but a mark after it still
// attaches: in the last row 3 bytes for the accented "e", then 1 + 2, giving 6. The literal with
// \x80 is split because the hex escape would otherwise take in the "b".
INSTANTIATE_TEST_SUITE_P(
    Texts, GraphemeBreakTest,
    ::testing::Values(
        BreakCase{"Empty", "", {}}, BreakCase{"Ascii", "ab", {1, 2}},
        BreakCase{"CombiningAcute", "e\u0301x", {3, 4}},
        BreakCase{"TwoMarks", "a\u0301\u0323b", {5, 6}},
        BreakCase{"HangulSyllables", "\uAC00\uAC01", {3, 6}},
        BreakCase{"HangulJamoSequence", "\u1100\u1161\u11A8\u1100", {9, 12}},
        BreakCase{"EmojiWithSkinTone", "\U0001F44D\U0001F3FD!", {8, 9}},
        BreakCase{"ZwjFamily", "\U0001F468\u200D\U0001F469\u200D\U0001F467x", {18, 19}},
        BreakCase{"TwoFlags", "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", {8, 16}},
        BreakCase{"ThreeRegionalIndicators", "\U0001F1E9\U0001F1EA\U0001F1EB", {8, 12}},
        BreakCase{"CrLf", "a\r\nb", {1, 3, 4}}, BreakCase{"LfCr", "\n\r", {1, 2}},
        BreakCase{"StrayContinuationByte",
                  "a\x80"
                  "b",
                  {1, 2, 3}},
        BreakCase{"ByteThatLeadsNothing", "a\xff\xfe", {1, 2, 3}},
        BreakCase{"CutShort", "e\xcc", {1, 2}},
        BreakCase{"OverlongForm", "\xe0\x80\x80z", {1, 2, 3, 4}},
        BreakCase{"MarkAfterABrokenForm", "e\u0301\xff\u0301", {3, 6}}),
    test::CaseName{});

// The text is one cluster of 3 bytes. A position at or past the end gives the length, so 99 gives
// 3, and going back from 0 stays at 0 instead of wrapping round the unsigned offset.
TEST(GraphemeBreak, AtAndPastTheEnds) {
  const std::string text = "e\u0301";
  EXPECT_EQ(NextGraphemeBreak(text, 3), 3u);
  EXPECT_EQ(NextGraphemeBreak(text, 99), 3u);
  EXPECT_EQ(PreviousGraphemeBreak(text, 0), 0u);
  EXPECT_EQ(PreviousGraphemeBreak(text, 2), 0u);  // from inside the cluster
  EXPECT_EQ(NextGraphemeBreak(text, 1), 3u);      // a cluster starting at the mark
}

struct ColumnsCase {
  const char* name;
  std::string text;
  int columns;
};

class TextColumnsTest : public ::testing::TestWithParam<ColumnsCase> {};

// Holds the measuring function and the screen to one rule. If they differed, a text placed by its
// measured width would not end where the cursor does.
TEST_P(TextColumnsTest, CountsTheColumnsTheScreenTakes) {
  const ColumnsCase& c = GetParam();
  EXPECT_EQ(TextColumns(c.text), c.columns);
  // The screen takes as many: written from column 1, the cursor ends that far on.
  ScreenModel screen;
  // The widest text in the table takes 6 columns, so nothing written here wraps to a second row.
  screen.WriteText(c.text);
  EXPECT_EQ(screen.Cursor(), (Place{1 + c.columns, 1}));
  // The row read back must still measure the full width: a wide character has to count for its two
  // cells together, and a joined mark must add no column.
  EXPECT_EQ(TextColumns(screen.RowText(1)), kScreenCols);
}

// Widths are added up by code point, not by grapheme cluster: the family is one cluster but three
// emoji of 2 columns, so 6, and the skin tone adds 2 to the thumb's 2. A mark with nothing before
// it takes a cell; in U+0301 U+0302 "x" the first mark takes one, the second joins it and "x"
// takes another, so 2. Each byte of a broken form counts 1, hence 3 for the encoded surrogate.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextColumnsTest,
    ::testing::Values(
        ColumnsCase{"Empty", "", 0}, ColumnsCase{"Ascii", "abc", 3},
        ColumnsCase{"Precomposed", "\u00E9t\u00E9", 3},
        ColumnsCase{"Combining", "e\u0301te\u0301", 3}, ColumnsCase{"Cjk", "\u4E2D\u6587", 4},
        ColumnsCase{"MixedWide", "a\u4E2Db", 4}, ColumnsCase{"Emoji", "\U0001F600", 2},
        ColumnsCase{"EmojiWithSkinTone", "\U0001F44D\U0001F3FD", 4},
        ColumnsCase{"ZwjFamily", "\U0001F468\u200D\U0001F469\u200D\U0001F467", 6},
        ColumnsCase{"Flag", "\U0001F1E9\U0001F1EA", 2},
        ColumnsCase{"EmojiPresentation", "\u2764\uFE0F", 1}, ColumnsCase{"LoneMark", "\u0301", 1},
        ColumnsCase{"LoneMarks", "\u0301\u0302x", 2}, ColumnsCase{"Tab", "a\tb", 3},
        ColumnsCase{"BrokenByte", "\xff", 1},
        ColumnsCase{"OverlongFormByteByByte", "\xe0\x80\x80", 3},
        ColumnsCase{"CutShortThenAscii",
                    "\xe4\xb8"
                    "a",
                    3},
        ColumnsCase{"SurrogateForm", "\xed\xa0\x80", 3},
        ColumnsCase{"MarkJoinsAReplacement", "\xff\u0301", 1}),
    test::CaseName{});

// The limit is signed, so a caller's subtraction may go below zero; a negative limit must give the
// same empty text as 0.
struct FirstColumnsCase {
  const char* name;
  std::string text;
  int columns;
  std::string first;
};

class FirstColumnsTest : public ::testing::TestWithParam<FirstColumnsCase> {};

// The result is the longest start of the text that fits the limit, so it may be narrower than
// asked for, and the caller has to pad it if it needs the full width.
TEST_P(FirstColumnsTest, KeepsWholeCharactersWithWhatJoinsThem) {
  const FirstColumnsCase& c = GetParam();
  EXPECT_EQ(FirstColumns(c.text, c.columns), c.first);
}

// With a limit of 3, the first ideograph takes 2 columns and the second would make 4, so it is
// left out whole. Marks after the last character that fits add 0 columns and must come along, or
// the "e" would lose its accents. The skin tone has a width of its own: 1 + 2 fills the limit of
// 3, so the tone is cut off although it belongs to the same cluster.
INSTANTIATE_TEST_SUITE_P(
    Texts, FirstColumnsTest,
    ::testing::Values(FirstColumnsCase{"AsciiCut", "abc", 2, "ab"},
                      FirstColumnsCase{"AllFit", "ab", 10, "ab"},
                      FirstColumnsCase{"NoColumns", "abc", 0, ""},
                      FirstColumnsCase{"NegativeColumns", "abc", -3, ""},
                      FirstColumnsCase{"WideNotHalved", "\u4E2D\u6587", 3, "\u4E2D"},
                      FirstColumnsCase{"WideFirstDoesNotFit", "\u4E2D", 1, ""},
                      FirstColumnsCase{"MarksKept", "e\u0301\u0323x", 1, "e\u0301\u0323"},
                      FirstColumnsCase{"SkinToneIsACellOfItsOwn", "a\U0001F44D\U0001F3FD", 3,
                                       "a\U0001F44D"},
                      FirstColumnsCase{"BrokenFormByteByByte", "\xe0\x80\x80", 2, "\xe0\x80"}),
    test::CaseName{});

struct NfcCase {
  const char* name;
  std::string text;
  std::string nfc;
};

class NfcTest : public ::testing::TestWithParam<NfcCase> {};

TEST_P(NfcTest, ComposesOrKeeps) { EXPECT_EQ(Nfc(GetParam().text), GetParam().nfc); }

// U+0323 sorts before U+0301 in canonical order, so it combines with the "a" first, giving U+1EA1,
// and the acute stays behind as a mark. Text that is not well-formed UTF-8 comes back byte for
// byte: one bad byte at the end also keeps the "e" and acute before it from being composed.
INSTANTIATE_TEST_SUITE_P(
    Texts, NfcTest,
    ::testing::Values(NfcCase{"Empty", "", ""}, NfcCase{"EWithAcute", "e\u0301", "\u00E9"},
                      NfcCase{"AWithRing", "A\u030A", "\u00C5"},
                      NfcCase{"MarksReordered", "a\u0301\u0323", "\u1EA1\u0301"},
                      NfcCase{"HangulJamo", "\u1100\u1161", "\uAC00"},
                      NfcCase{"AlreadyComposed", "\u00E9t\u00E9 \u4E2D", "\u00E9t\u00E9 \u4E2D"},
                      NfcCase{"Ascii", "plain text", "plain text"},
                      NfcCase{"BrokenTextKept", "e\u0301\xff", "e\u0301\xff"},
                      NfcCase{"SurrogateFormKept", "e\u0301\xed\xa0\x80", "e\u0301\xed\xa0\x80"}),
    test::CaseName{});

// Folding maps one code point to one code point. What has no case, such as a digit, a mark or an
// ideograph, must come back unchanged, so callers may fold without asking first whether it is a
// letter.
struct LetterCase {
  const char* name;
  char32_t code_point;
  bool letter;      // IsLetter
  char32_t folded;  // FoldCase
};

class LetterTest : public ::testing::TestWithParam<LetterCase> {};

TEST_P(LetterTest, TellsLettersAndFoldsTheirCase) {
  EXPECT_EQ(IsLetter(GetParam().code_point), GetParam().letter);
  EXPECT_EQ(FoldCase(GetParam().code_point), GetParam().folded);
}

// Being a letter does not depend on having case: the ideograph counts as one and folds to itself.
// The combining mark does not count, although it forms part of a written letter.
INSTANTIATE_TEST_SUITE_P(CodePoints, LetterTest,
                         ::testing::Values(LetterCase{"ascii_upper", U'F', true, U'f'},
                                           LetterCase{"ascii_lower", U'm', true, U'm'},
                                           LetterCase{"accented_upper", U'\u00c9', true, U'\u00e9'},
                                           LetterCase{"greek_upper", U'\u03a3', true, U'\u03c3'},
                                           LetterCase{"cjk", U'\u738b', true, U'\u738b'},
                                           LetterCase{"digit", U'7', false, U'7'},
                                           LetterCase{"combining_mark", U'\u0301', false,
                                                      U'\u0301'},
                                           LetterCase{"space", U' ', false, U' '}),
                         test::CaseName());

// Empty text counts as blank, so a caller need not test for it separately.
TEST(IsBlank, IsTrueOnlyForSpaceSeparators) {
  for (const std::string_view blank : {"", "   ", "\u00a0", " \u3000 "}) {
    EXPECT_TRUE(IsBlank(blank)) << blank;
  }
  // A tab is a control character, not a space separator. A mark on a space and a byte that is no
  // character both leave something to show, so neither text is blank.
  for (const std::string_view not_blank : {" a ", "\t", "_", " \u0301", "\xff"}) {
    EXPECT_FALSE(IsBlank(not_blank)) << not_blank;
  }
}

}  // namespace
}  // namespace dataentry
