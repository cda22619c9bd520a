/*
 * Checks the functions that turn what a terminal sends into PC key codes. ModifiedKey, AltKey and
 * ModifiedCharacter are called straight with a key or character and its modifier, and their
 * answers are compared with tables of expected codes. TerminalKeySequences is driven through a
 * fake terminfo lookup instead: the fake answers from a map and notes the names it was asked, and
 * Learn gathers the resulting list into a map from byte sequence to PC code. The tests share no
 * state, as each builds its own fake.
 */
#include "dataentry/terminal/key_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "case_table.h"
#include "key_codes.h"

namespace dataentry {
namespace {

using test::PrintTo;

using test::kEscKey;
using test::Key;
using test::kRefused;
using test::Scan;

// One row for ModifiedKey. The modifier is the number xterm puts in its sequences: 1 plus 1 for
// Shift, 2 for Alt, 4 for Ctrl and 8 for Meta, so Ctrl with Shift is 1 + 4 + 1 = 6.
struct ModifiedCase {
  const char* name;
  NamedKey key;
  // Signed and unchecked on purpose of the rows: they pass -4 and 18 as well as the values a
  // terminal would send.
  int modifier;
  PcKeyCode code;
};

class ModifiedKeyTest : public ::testing::TestWithParam<ModifiedCase> {};

TEST_P(ModifiedKeyTest, GivesThePcCode) {
  EXPECT_EQ(ModifiedKey(GetParam().key, GetParam().modifier), GetParam().code);
}

// Parameters 0, 1 and below zero leave the key plain, 2 to 8 choose a PC code, and anything from 9
// up is refused. Where several modifiers are held, one code must win: Shift-Ctrl-End (6) gives
// 117, the code kEND5 has further down, and Ctrl-Alt-Del (7) gives 163, an Alt code rather than a
// Ctrl one. Shift changes the code of F10 and F11 but leaves Insert as it is.
INSTANTIATE_TEST_SUITE_P(
    Keys, ModifiedKeyTest,
    ::testing::Values(ModifiedCase{"NoParameterIsPlain", NamedKey::kPageUp, 0, Scan(pc::kPgUp)},
                      ModifiedCase{"NegativeIsPlain", NamedKey::kLeft, -4, Scan(pc::kLeft)},
                      ModifiedCase{"OneIsPlain", NamedKey::kF12, 1, Scan(134)},
                      ModifiedCase{"ShiftIns", NamedKey::kInsert, 2, Scan(pc::kIns)},
                      ModifiedCase{"ShiftF10", NamedKey::kF10, 2, Scan(93)},
                      ModifiedCase{"ShiftF11", NamedKey::kF11, 2, Scan(135)},
                      ModifiedCase{"AltDown", NamedKey::kDown, 3, Scan(160)},
                      ModifiedCase{"ShiftAltF2", NamedKey::kF2, 4, Scan(105)},
                      ModifiedCase{"CtrlPgUp", NamedKey::kPageUp, 5, Scan(pc::kCtrlPgUp)},
                      ModifiedCase{"CtrlF1", NamedKey::kF1, 5, Scan(94)},
                      ModifiedCase{"ShiftCtrlEnd", NamedKey::kEnd, 6, Scan(117)},
                      ModifiedCase{"CtrlAltDel", NamedKey::kDelete, 7, Scan(163)},
                      ModifiedCase{"AllThreeF12", NamedKey::kF12, 8, Scan(140)},
                      ModifiedCase{"Meta", NamedKey::kUp, 9, kRefused},
                      ModifiedCase{"MetaCtrl", NamedKey::kF5, 13, kRefused},
                      ModifiedCase{"EveryModifier", NamedKey::kHome, 16, kRefused},
                      ModifiedCase{"AboveEveryModifier", NamedKey::kHome, 18, kRefused}),
    test::CaseName());

// Holds all 26 letters and 10 digits, so together with the next test each of the 256 byte values
// is checked.
TEST(AltKey, GivesThePcScanCodeOfEveryLetterAndDigit) {
  // The PC keyboard's rows: scan codes 16-25, 30-38 and 44-50; digits 1-9 and 0 are 120-129.
  const std::map<char, std::uint8_t> scans{
      {'q', 16},  {'w', 17},  {'e', 18},  {'r', 19},  {'t', 20},  {'y', 21},
      {'u', 22},  {'i', 23},  {'o', 24},  {'p', 25},  {'a', 30},  {'s', 31},
      {'d', 32},  {'f', 33},  {'g', 34},  {'h', 35},  {'j', 36},  {'k', 37},
      {'l', 38},  {'z', 44},  {'x', 45},  {'c', 46},  {'v', 47},  {'b', 48},
      {'n', 49},  {'m', 50},  {'1', 120}, {'2', 121}, {'3', 122}, {'4', 123},
      {'5', 124}, {'6', 125}, {'7', 126}, {'8', 127}, {'9', 128}, {'0', 129}};
  for (const auto& [key, scan] : scans) {
    // Names the character in a failure message, since the two checks below would otherwise report
    // only codes.
    SCOPED_TRACE(key);
    EXPECT_EQ(AltKey(static_cast<std::uint8_t>(key)), Scan(scan));
    // In ASCII the digits sort below 'a', so this picks out the letters. For 'q' the sum gives
    // 'Q', which must have the same scan code 16; for a digit it would give an unrelated control
    // code ('1' becomes 17).
    if (key >= 'a') {
      EXPECT_EQ(AltKey(static_cast<std::uint8_t>(key - 'a' + 'A')), Scan(scan));
    }
  }
}

TEST(AltKey, RefusesEveryOtherByte) {
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
  // end.
  for (int byte = 0; byte < 256; ++byte) {
    // Spelled out as ASCII ranges rather than with isalnum, whose answer for bytes from 128 up can
    // depend on the locale.
    const bool letter_or_digit = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                                 (byte >= '0' && byte <= '9');
    if (!letter_or_digit) {
      EXPECT_EQ(AltKey(static_cast<std::uint8_t>(byte)), kRefused) << byte;
    }
  }
}

// One row for ModifiedCharacter, with the same modifier numbers as ModifiedCase.
struct CharacterCase {
  const char* name;
  // An int, not a byte, as the rows also pass -1 and 57399, which have to be refused and not cut
  // down to a byte that means something.
  int code;
  int modifier;
  PcKeyCode key;
};

class ModifiedCharacterTest : public ::testing::TestWithParam<CharacterCase> {};

// With Ctrl, letters and the signs around them keep their low five bits: 'Z' is 90 and gives 26,
// '[' is 91 and gives 27, which is Esc. The digits 2 and 6 and the minus act as '@', '^' and '_'.
// Delete (127) becomes 8 when plain but stays 127 with Ctrl, while 8 with Ctrl becomes 127. Unlike
// ModifiedKey, Alt with Ctrl (7) is refused here.
TEST_P(ModifiedCharacterTest, GivesThePcKey) {
  EXPECT_EQ(ModifiedCharacter(GetParam().code, GetParam().modifier), GetParam().key);
}

// Modifier parameters: 2 Shift, 3 Alt, 4 Shift-Alt, 5 Ctrl, 6 Shift-Ctrl, 7 Alt-Ctrl, 9 Meta.
INSTANTIATE_TEST_SUITE_P(
    Keys, ModifiedCharacterTest,
    ::testing::Values(
        CharacterCase{"Plain", 'a', 1, Key('a')},
        CharacterCase{"NoParameterIsPlain", '~', 0, Key('~')},
        CharacterCase{"PlainControlCodes", 13, 1, Key(13)},
        CharacterCase{"PlainDelIsBackspace", 127, 1, Key(8)},
        CharacterCase{"ShiftUpperCase", 'A', 2, Key('A')},
        CharacterCase{"ShiftLowerCaseLetter", 'q', 2, Key('Q')},
        CharacterCase{"ShiftPunctuation", '!', 2, Key('!')},
        CharacterCase{"ShiftTab", 9, 2, Scan(pc::kShiftTab)},
        CharacterCase{"ShiftEnter", 13, 2, Key(13)}, CharacterCase{"CtrlLowerCase", 'a', 5, Key(1)},
        CharacterCase{"CtrlUpperCase", 'Z', 5, Key(26)}, CharacterCase{"ShiftCtrl", 'h', 6, Key(8)},
        CharacterCase{"CtrlAt", '@', 5, Scan(pc::kCtrlAt)},
        CharacterCase{"CtrlOpenBracketIsEsc", '[', 5, kEscKey},
        CharacterCase{"CtrlBackslash", '\\', 5, Key(28)},
        CharacterCase{"CtrlCloseBracket", ']', 5, Key(29)},
        CharacterCase{"CtrlCaret", '^', 6, Key(30)},
        CharacterCase{"CtrlUnderscore", '_', 6, Key(31)},
        CharacterCase{"CtrlTwo", '2', 5, Scan(pc::kCtrlAt)},
        CharacterCase{"CtrlSix", '6', 5, Key(30)}, CharacterCase{"CtrlMinus", '-', 5, Key(31)},
        CharacterCase{"CtrlEnter", 13, 5, Key(10)}, CharacterCase{"CtrlDel", 127, 5, Key(127)},
        CharacterCase{"CtrlBackspace", 8, 5, Key(127)}, CharacterCase{"CtrlTab", 9, 5, kRefused},
        CharacterCase{"CtrlSpace", ' ', 5, kRefused}, CharacterCase{"CtrlDigit", '1', 5, kRefused},
        CharacterCase{"AltLetter", 'x', 3, Scan(pc::kAltX)},
        CharacterCase{"ShiftAltLetter", 'X', 4, Scan(pc::kAltX)},
        CharacterCase{"AltDigit", '0', 3, Scan(pc::kAlt0)},
        CharacterCase{"AltEnter", 13, 3, kRefused}, CharacterCase{"AltCtrl", 'a', 7, kRefused},
        CharacterCase{"Meta", 'a', 9, kRefused}, CharacterCase{"MetaShift", 'a', 10, kRefused},
        CharacterCase{"AboveEveryModifier", 'a', 17, kRefused},
        CharacterCase{"OutsideAscii", 228, 1, kRefused},
        CharacterCase{"KittysFunctionalKey", 57399, 1, kRefused},
        CharacterCase{"Negative", -1, 1, kRefused}),
    test::CaseName());

// A terminfo description: capability name -> sequence.
using Capabilities = std::map<std::string, std::string>;

// Stands in for tigetstr: called with a capability name, it returns the sequence or the answer set
// for absent ones.
class FakeTerminfo {
 public:
  explicit FakeTerminfo(Capabilities capabilities) : capabilities_(std::move(capabilities)) {}
  const char* operator()(const char* name) {
    // Noted before the lookup, so names that are absent count as asked too.
    asked_.insert(name);
    if (const auto it = capabilities_.find(name); it != capabilities_.end()) {
      // The pointer leads into the map's own string. It stays good as long as this object lives,
      // because the map is not changed after construction.
      return it->second.c_str();
    }
    return absent_;
  }
  void GiveForAbsent(const char* absent) { absent_ = absent; }
  const std::set<std::string>& Asked() const { return asked_; }

 private:
  Capabilities capabilities_;
  std::set<std::string> asked_;
  // Null is what tigetstr returns for a capability that is absent or cancelled.
  const char* absent_ = nullptr;
};

// Runs the lookup and turns the list into a map, which drops its order.
std::map<std::string, PcKeyCode> Learn(FakeTerminfo& terminfo) {
  std::map<std::string, PcKeyCode> keys;
  // Passed by std::ref so that the names are recorded in the caller's object and not in a copy of
  // it.
  for (const KeySequence& k : TerminalKeySequences(std::ref(terminfo))) {
    // emplace does not replace an entry, so a sequence listed a second time makes this check fail
    // instead of silently hiding one of the two keys.
    EXPECT_TRUE(keys.emplace(k.bytes, k.key.Pc()).second) << "twice: " << k.bytes;
  }
  return keys;
}

// The digit that ends names such as kUP5 is the modifier number again: 3 Alt, 5 Ctrl, 7 Alt-Ctrl,
// 8 all three. So kDC7 must give 163, as ModifiedKey does for Delete with 7. The Shift forms kri,
// kind, kLFT and kDC give the code of the plain key.
TEST(TerminalKeySequences, GivesThePcKeyOfEachCapability) {
  FakeTerminfo terminfo(Capabilities{
      {"kcuu1", "\033OA"},    {"kcud1", "\033OB"},    {"kcub1", "\033OD"},
      {"kcuf1", "\033OC"},    {"khome", "\033[1~"},   {"kend", "\033[4~"},
      {"kpp", "\033[5~"},     {"knp", "\033[6~"},     {"kich1", "\033[2~"},
      {"kdch1", "\033[3~"},   {"kcbt", "\033\t"},     {"kent", "\033OM"},
      {"kf1", "\033[[A"},     {"kf5", "\033[[E"},     {"kf6", "\033[17~"},
      {"kf10", "\033[21~"},   {"kf11", "\033[23~"},   {"kf12", "\033[24~"},
      {"kri", "\033[1;2A"},   {"kind", "\033[1;2B"},  {"kLFT", "\033[1;2D"},
      {"kDC", "\033[3;2~"},   {"kLFT5", "\033[1;5D"}, {"kRIT5", "\033[1;5C"},
      {"kEND5", "\033[1;5F"}, {"kNXT5", "\033[6;5~"}, {"kHOM5", "\033[1;5H"},
      {"kPRV5", "\033[5;5~"}, {"kUP5", "\033[1;5A"},  {"kUP3", "\033[1;3A"},
      {"kDC7", "\033[3;7~"},  {"kIC8", "\033[2;8~"},
  });
  const std::map<std::string, PcKeyCode> expected{
      {"\033OA", Scan(pc::kUp)},       {"\033OB", Scan(pc::kDown)},
      {"\033OD", Scan(pc::kLeft)},     {"\033OC", Scan(pc::kRight)},
      {"\033[1~", Scan(pc::kHome)},    {"\033[4~", Scan(pc::kEnd)},
      {"\033[5~", Scan(pc::kPgUp)},    {"\033[6~", Scan(pc::kPgDn)},
      {"\033[2~", Scan(pc::kIns)},     {"\033[3~", Scan(pc::kDel)},
      {"\033\t", Scan(pc::kShiftTab)}, {"\033OM", PcKeyCode{false, pc::kEnter}},
      {"\033[[A", Scan(pc::kF1)},      {"\033[[E", Scan(pc::kF5)},
      {"\033[17~", Scan(pc::kF6)},     {"\033[21~", Scan(pc::kF10)},
      {"\033[23~", Scan(133)},         {"\033[24~", Scan(134)},
      {"\033[1;2A", Scan(pc::kUp)},    {"\033[1;2B", Scan(pc::kDown)},
      {"\033[1;2D", Scan(pc::kLeft)},  {"\033[3;2~", Scan(pc::kDel)},
      {"\033[1;5D", Scan(115)},        {"\033[1;5C", Scan(116)},
      {"\033[1;5F", Scan(117)},        {"\033[6;5~", Scan(118)},
      {"\033[1;5H", Scan(119)},        {"\033[5;5~", Scan(pc::kCtrlPgUp)},
      {"\033[1;5A", Scan(141)},        {"\033[1;3A", Scan(152)},
      {"\033[3;7~", Scan(163)},        {"\033[2;8~", Scan(162)},
  };
  // Comparing whole maps catches an extra sequence as well as a missing or wrong one.
  EXPECT_EQ(Learn(terminfo), expected);
}

// An empty terminfo shows that the lookups do not hinge on earlier answers. For the modified keys
// the list takes samples, such as kRIT4 and kHOM6, not every digit.
TEST(TerminalKeySequences, AsksForEveryNamedKey) {
  FakeTerminfo terminfo(Capabilities{});
  // This call has to come before the loop, as it is what fills Asked().
  EXPECT_TRUE(TerminalKeySequences(std::ref(terminfo)).empty());
  for (const char* name :
       {"kcuu1", "kcud1", "kcub1", "kcuf1", "khome", "kend", "kpp",  "knp",  "kich1", "kdch1",
        "kcbt",  "kent",  "kbs",   "kf1",   "kf2",   "kf3",  "kf4",  "kf5",  "kf6",   "kf7",
        "kf8",   "kf9",   "kf10",  "kf11",  "kf12",  "kri",  "kind", "kUP",  "kDN",   "kLFT",
        "kRIT",  "kHOM",  "kEND",  "kPRV",  "kNXT",  "kIC",  "kDC",  "kUP3", "kDN8",  "kLFT5",
        "kRIT4", "kHOM6", "kEND7", "kPRV5", "kNXT5", "kIC3", "kDC8"}) {
    EXPECT_EQ(terminfo.Asked().count(name), 1u) << name;
  }
}

// The fake does have the other three capabilities, so their absence from the result is a choice of
// TerminalKeySequences. kf2 is there so that returning nothing at all would fail too.
TEST(TerminalKeySequences, LeavesOutWhatIsNoKeySequence) {
  FakeTerminfo terminfo(Capabilities{
      {"kcuu1", ""},  // cancelled
      {"kf2", "\033OQ"},
      {"ka1", "\033Ow"},      // the keypad's 7 in application mode: read as '7'
      {"kf13", "\033[1;2P"},  // Shift-F1 on xterm, Shift-F3 on the linux console
  });
  const std::map<std::string, PcKeyCode> expected{{"\033OQ", Scan(pc::kF2)}};
  EXPECT_EQ(Learn(terminfo), expected);
}

// The one-byte keys of cons25 (kdch1=^?, kbs=^H) and d200 (the cursor keys ^W ^Z ^Y ^X,
// Home ^H); the decoder decides which of them count.
TEST(TerminalKeySequences, GivesOneByteKeys) {
  // The capability decides the key, not the byte: "\b" is Backspace here as kbs, but Home below as
  // khome. Likewise 127 is Delete as kdch1, though ModifiedCharacter reads a plain 127 as
  // Backspace.
  FakeTerminfo cons25(Capabilities{{"kbs", "\b"}, {"kdch1", "\177"}, {"kcuu1", "\033[A"}});
  const std::map<std::string, PcKeyCode> cons25_keys{
      {"\b", Key(8)}, {"\177", Scan(pc::kDel)}, {"\033[A", Scan(pc::kUp)}};
  EXPECT_EQ(Learn(cons25), cons25_keys);
  // The octal escapes are control bytes: \027 is 23, which is Ctrl-W.
  FakeTerminfo d200(Capabilities{{"kcuu1", "\027"},
                                 {"kcud1", "\032"},
                                 {"kcub1", "\031"},
                                 {"kcuf1", "\030"},
                                 {"khome", "\b"},
                                 {"kf1", "\036q"}});
  const std::map<std::string, PcKeyCode> d200_keys{
      {"\027", Scan(pc::kUp)},    {"\032", Scan(pc::kDown)}, {"\031", Scan(pc::kLeft)},
      {"\030", Scan(pc::kRight)}, {"\b", Scan(pc::kHome)},   {"\036q", Scan(pc::kF1)}};
  EXPECT_EQ(Learn(d200), d200_keys);
}

// tigetstr returns (char*)-1 for a name that is no string capability. Reading through that pointer
// would be undefined, so it must be compared before use.
TEST(TerminalKeySequences, TakesTigetstrsNoStringAnswerAsAbsent) {
  FakeTerminfo terminfo(Capabilities{{"kf3", "\033OR"}});
  terminfo.GiveForAbsent(reinterpret_cast<const char*>(-1));
  const std::map<std::string, PcKeyCode> expected{{"\033OR", Scan(pc::kF3)}};
  EXPECT_EQ(Learn(terminfo), expected);
}

}  // namespace
}  // namespace dataentry
