// Writing UTF-8: every code point reads back as itself, and a value with no UTF-8 form is
// written as U+FFFD, never as bytes that are not UTF-8.
#include "dataentry/text/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "case_table.h"

namespace dataentry {
namespace {

using test::PrintTo;

struct WriteCase {
  const char* name;
  char32_t code_point;
  // A std::string, because the form of code point zero is one zero byte, which a C string would
  // take for its end.
  std::string bytes;
};

class AppendUtf8Test : public ::testing::TestWithParam<WriteCase> {};

TEST_P(AppendUtf8Test, WritesTheFormThatReadsBack) {
  const WriteCase& c = GetParam();
  // The text isn't empty at the start, so the check also shows that the bytes go after what is
  // there.
  std::string text = "x";
  AppendUtf8(text, c.code_point);
  EXPECT_EQ(text, "x" + c.bytes);
  // The length must agree for replaced values too: 0xd800 counts as 3, the size of the
  // replacement.
  EXPECT_EQ(Utf8Length(c.code_point), c.bytes.size());
  const Utf8Character read = FirstUtf8Character(c.bytes);
  // This holds for the replaced values as well, since U+FFFD is itself a valid character.
  EXPECT_TRUE(read.valid);
  EXPECT_EQ(read.length, c.bytes.size());
}

const std::string kReplacement = "\xef\xbf\xbd";

// The rows stand on both sides of each change of length: 0x7f takes one byte and 0x80 two, 0x7ff
// two and 0x800 three, 0xffff three and 0x10000 four. Surrogates and values past 0x10ffff are cast
// from integers because a character literal can't name them.
INSTANTIATE_TEST_SUITE_P(
    CodePoints, AppendUtf8Test,
    ::testing::Values(WriteCase{"Nul", U'\0', std::string(1, '\0')},
                      WriteCase{"LastOfOneByte", U'\x7f', "\x7f"},
                      WriteCase{"FirstOfTwoBytes", U'\u0080', "\xc2\x80"},
                      WriteCase{"LastOfTwoBytes", U'\u07ff', "\xdf\xbf"},
                      WriteCase{"FirstOfThreeBytes", U'\u0800', "\xe0\xa0\x80"},
                      WriteCase{"BeforeTheSurrogates", U'\ud7ff', "\xed\x9f\xbf"},
                      WriteCase{"AfterTheSurrogates", U'\ue000', "\xee\x80\x80"},
                      WriteCase{"LastOfThreeBytes", U'\uffff', "\xef\xbf\xbf"},
                      WriteCase{"FirstOfFourBytes", U'\U00010000', "\xf0\x90\x80\x80"},
                      WriteCase{"LastCodePoint", U'\U0010ffff', "\xf4\x8f\xbf\xbf"},
                      WriteCase{"HighSurrogate", static_cast<char32_t>(0xd800), kReplacement},
                      WriteCase{"LowSurrogate", static_cast<char32_t>(0xdfff), kReplacement},
                      WriteCase{"PastUnicode", static_cast<char32_t>(0x110000), kReplacement},
                      WriteCase{"PastFourBytes", static_cast<char32_t>(0x200000), kReplacement},
                      WriteCase{"Largest", static_cast<char32_t>(0xffffffff), kReplacement}),
    test::CaseName{});

}  // namespace
}  // namespace dataentry
