// The decoder's keys as values: characters, commands and named keys with their modifiers,
// Alt in every form terminals send it, UTF-8 characters whole.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "dataentry/terminal/key_decoder.h"
#include "key_codes.h"

namespace dataentry {
namespace {

using namespace std::chrono_literals;

// An hour past the clock's zero, so it differs from a default time_point.
const KeyClock::time_point kStart = KeyClock::time_point{} + 1h;

// The keys of bytes read at once, with a look after the escape delay at the end.
std::vector<Key> KeysOf(const std::string& bytes, bool utf8 = true) {
  // A fresh decoder for each call, so no case sees bytes left over from another.
  KeyDecoder decoder({}, utf8);
  // Every byte carries the same time, so no pause can split a sequence. The cast keeps bytes from
  // 128 up from turning negative where char is signed.
  for (const char byte : bytes) decoder.Push(static_cast<std::uint8_t>(byte), kStart);
  // Settles what more bytes could still have continued: a lone Esc becomes kCancel, and a
  // character cut short becomes a refused key. It must come before the keys are taken, or those
  // would be missing.
  decoder.NothingMoreAt(kStart + 600ms);
  std::vector<Key> keys;
  while (auto key = decoder.Take()) keys.push_back(*key);
  // Nothing may be left half read once the delay has passed and the keys are taken.
  EXPECT_TRUE(decoder.Idle());
  return keys;
}

// The bytes are made from string literals, which end at the first zero byte; a case containing one
// would need a length.
struct ValueCase {
  const char* name;
  std::string bytes;
  std::vector<Key> keys;
};

class KeyValues : public ::testing::TestWithParam<ValueCase> {};

// Compares the whole list, so the number and order of the keys count too.
TEST_P(KeyValues, AreOneKeyEach) { EXPECT_EQ(KeysOf(GetParam().bytes), GetParam().keys); }

constexpr Modifiers kAlt{.alt = true};
constexpr Modifiers kCtrl{.ctrl = true};
const Key kRefusedKey = Key::Refused();

// GoogleTest wants these names unique within one instantiation and made of letters and digits.
std::string CaseName(const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; }

// Alt comes as an Esc in front or as modifier 3 in the sequence, and both must give equal keys.
// The two numbered forms order their numbers differently: "27;3;97~" has the modifier first,
// "97;3u" the character. An Esc in front adds to a modifier already there, so "\033\033[1;5D" is
// Ctrl and Alt with Left. An unknown sequence after Esc is refused as one key, not split into Esc
// and the rest.
INSTANTIATE_TEST_SUITE_P(
    AltForms, KeyValues,
    ::testing::Values(
        ValueCase{"EscLetter", "\033a", {Key::Character('a', kAlt)}},
        ValueCase{"EscUpperCaseLetter", "\033A", {Key::Character('A', kAlt)}},
        ValueCase{"EscCsiLeft", "\033\033[D", {Key::Named(NamedKey::kLeft, kAlt)}},
        ValueCase{"EscSs3Up", "\033\033OA", {Key::Named(NamedKey::kUp, kAlt)}},
        ValueCase{"EscTildeKey", "\033\033[5~", {Key::Named(NamedKey::kPageUp, kAlt)}},
        ValueCase{"EscModifiedKey",
                  "\033\033[1;5D",
                  {Key::Named(NamedKey::kLeft, {.ctrl = true, .alt = true})}},
        ValueCase{"ModifierParameter", "\033[1;3D", {Key::Named(NamedKey::kLeft, kAlt)}},
        ValueCase{"ModifierParameterF5", "\033[15;3~", {Key::Named(NamedKey::kF5, kAlt)}},
        ValueCase{"ModifyOtherKeys", "\033[27;3;97~", {Key::Character('a', kAlt)}},
        ValueCase{"CsiU", "\033[97;3u", {Key::Character('a', kAlt)}},
        ValueCase{"CsiUEnter", "\033[13;3u", {Key::Named(NamedKey::kEnter, kAlt)}},
        ValueCase{"EscEnter", "\033\r", {Key::Named(NamedKey::kEnter, kAlt)}},
        ValueCase{"EscBackspace", "\033\177", {Key::Named(NamedKey::kBackspace, kAlt)}},
        ValueCase{"EscTab", "\033\t", {Key::Named(NamedKey::kTab, kAlt)}},
        ValueCase{"EscCtrlLetter", "\033\002", {Key::Character('b', {.ctrl = true, .alt = true})}},
        ValueCase{"EscUtf8", "\033\xc3\xa9", {Key::Character(0xe9, kAlt)}},
        ValueCase{"EscUnknownSequence", "\033\033[99~", {kRefusedKey}},
        // Esc Esc and nothing more: two Escs; Esc Esc and a character: Esc, then Alt.
        ValueCase{"EscEsc", "\033\033", {Key::Of(Command::kCancel), Key::Of(Command::kCancel)}},
        ValueCase{
            "EscEscLetter", "\033\033x", {Key::Of(Command::kCancel), Key::Character('x', kAlt)}},
        ValueCase{"ThreeEscsThenASequence",
                  "\033\033\033[D",
                  {Key::Of(Command::kCancel), Key::Named(NamedKey::kLeft, kAlt)}}),
    CaseName);

// C3 A9 gives 3 * 64 + 0x29 = 0xE9. A malformed sequence whose lead byte is possible is one
// refused key, however many bytes it has: E0 80 80, ED A0 80 (0xD800) and F4 90 80 80 (0x110000).
// C0 can never lead, so C0 AF gives two. The byte that cuts a sequence short still counts as its
// own key. Some literals are split because 'a' would otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Utf8, KeyValues,
    ::testing::Values(ValueCase{"TwoBytes", "\xc3\xa9", {Key::Character(0xe9)}},
                      ValueCase{"Character200", "\xc3\x88", {Key::Character(200)}},
                      ValueCase{"ThreeBytes", "\xe2\x82\xac", {Key::Character(0x20ac)}},
                      ValueCase{"FourBytes", "\xf0\x9f\x98\x80", {Key::Character(0x1f600)}},
                      ValueCase{"CutShort",
                                "\xe2\x82"
                                "a",
                                {kRefusedKey, Key::Character('a')}},
                      ValueCase{"CutShortAtTheEnd", "\xf0\x9f\x98", {kRefusedKey}},
                      ValueCase{"Overlong", "\xe0\x80\x80", {kRefusedKey}},
                      ValueCase{"Surrogate", "\xed\xa0\x80", {kRefusedKey}},
                      ValueCase{"PastTheLastCodePoint", "\xf4\x90\x80\x80", {kRefusedKey}},
                      ValueCase{"StrayContinuation",
                                "\x80"
                                "a",
                                {kRefusedKey, Key::Character('a')}},
                      ValueCase{"LeadThatLeadsNothing", "\xc0\xaf", {kRefusedKey, kRefusedKey}}),
    CaseName);

// A plain Enter is a command, but Enter with a modifier is a named key. Control bytes differ as
// well: 5 is the command kFieldBack, while 2 stays the character 'b' with Ctrl.
INSTANTIATE_TEST_SUITE_P(
    Named, KeyValues,
    ::testing::Values(
        ValueCase{"Letter", "a", {Key::Character('a')}},
        ValueCase{"Enter", "\r", {Key::Of(Command::kEnter)}},
        ValueCase{"CtrlE", "\005", {Key::Of(Command::kFieldBack)}},
        ValueCase{"CtrlB", "\002", {Key::Character('b', kCtrl)}},
        ValueCase{"Tab", "\t", {Key::Named(NamedKey::kTab)}},
        ValueCase{"ShiftTab", "\033[Z", {Key::Named(NamedKey::kTab, {.shift = true})}},
        ValueCase{"Up", "\033[A", {Key::Named(NamedKey::kUp)}},
        ValueCase{"CtrlF5", "\033[15;5~", {Key::Named(NamedKey::kF5, kCtrl)}},
        ValueCase{"Delete", "\033[3~", {Key::Named(NamedKey::kDelete)}},
        ValueCase{"Esc", "\033", {Key::Of(Command::kCancel)}},
        ValueCase{"CsiUUnicode", "\033[233u", {Key::Character(0xe9)}},
        ValueCase{"CsiUCtrlEnter", "\033[13;5u", {Key::Named(NamedKey::kEnter, kCtrl)}}),
    CaseName);

// Where the terminal's text is not UTF-8, its bytes outside ASCII are no characters.
TEST(KeyValuesOutsideUtf8, AUtf8SequenceIsOneRefusedKey) {
  // The two bytes that give 0xE9 in UTF-8 mode must be refused together, not once each, and the
  // 'a' after them must still arrive.
  EXPECT_EQ(KeysOf("\xc3\xa9"
                   "a",
                   false),
            (std::vector<Key>{kRefusedKey, Key::Character('a')}));
}

}  // namespace
}  // namespace dataentry
