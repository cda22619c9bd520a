/*
 * Checks how keys, the codes a PC keyboard gives for them and the commands they stand for map to
 * one another, first on single keys and then through a console's script. A key is a character or a
 * named key with modifiers, from which Pc() makes an ordinary or extended code and AsCommand() a
 * command, if it has one. The script tests queue text, codes or whole keys and take them out by
 * ReadKey, ReadKeyCode or ReadCommand; all three draw on the same queue, so the order of the reads
 * matters.
 */
#include "dataentry/console/key.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console_fixture.h"
#include "dataentry/console/commands.h"
#include "dataentry/console/memory_console.h"
#include "dataentry/console/pc_keys.h"

namespace dataentry {
namespace {

// The flag is part of the code: extended 72 is Up while ordinary 72 is the letter H, so both
// halves must survive the way to a key and back.
TEST(Key, OfPcCodeGivesEveryCodeBack) {
  for (const bool extended : {false, true}) {
    for (int code = 0; code < 256; ++code) {
      const PcKeyCode pc{extended, static_cast<std::uint8_t>(code)};
      EXPECT_EQ(Key::OfPcCode(pc).Pc(), pc) << extended << " " << code;
    }
  }
}

struct CodeCase {
  const char* name;
  Key key;
  PcKeyCode pc;
  // Empty for a key that is no command.
  std::optional<Command> command;
};

// GoogleTest builds the test's name from this, so the names must differ from one another and hold
// only letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<CodeCase>& info) { return info.param.name; }

class KeyCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(KeyCodeTest, HasItsPcCodeAndCommand) {
  EXPECT_EQ(GetParam().key.Pc(), GetParam().pc);
  EXPECT_EQ(GetParam().key.AsCommand(), GetParam().command);
}

constexpr Modifiers kAlt{.alt = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kShift{.shift = true};
constexpr PcKeyCode Ordinary(std::uint8_t code) { return {false, code}; }
constexpr PcKeyCode Extended(std::uint8_t scan) { return {true, scan}; }

// Ctrl with a letter gives the letter's place in the alphabet, so Ctrl-J is 10. Ctrl-Enter gives
// the line feed, also 10, and thus the same command. Alt goes before Ctrl on an arrow key, but
// both together on a letter give no PC code. Shift changes a named key only where the PC has a
// code for the pair: Shift-Tab has its own, Shift-Up is Up.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodeTest,
    ::testing::Values(
        CodeCase{"Letter", Key::Character('a'), Ordinary('a'), {}},
        // A character outside ASCII is never a command, nor the code of one.
        CodeCase{"Character200", Key::Character(200), kRefusedPcCode, {}},
        CodeCase{"CharacterOutsideLatin1", Key::Character(U'\u20ac'), kRefusedPcCode, {}},
        CodeCase{"ShiftIsInTheCharacter", Key::Character('A', kShift), Ordinary('A'), {}},
        CodeCase{"AltLetter", Key::Character('x', kAlt), Extended(pc::kAltX), {}},
        CodeCase{"AltUpperCaseLetter", Key::Character('X', kAlt), Extended(pc::kAltX), {}},
        CodeCase{"AltDigit", Key::Character('0', kAlt), Extended(pc::kAlt0), {}},
        CodeCase{"AltPunctuation", Key::Character(';', kAlt), kRefusedPcCode, {}},
        CodeCase{"AltCharacterOutsideAscii", Key::Character(U'\u00e9', kAlt), kRefusedPcCode, {}},
        CodeCase{"CtrlA", Key::Character('a', kCtrl), Ordinary(1), Command::kHome},
        CodeCase{"CtrlJ", Key::Character('j', kCtrl), Ordinary(10), Command::kFieldForward},
        CodeCase{"CtrlB", Key::Character('b', kCtrl), Ordinary(2), {}},
        CodeCase{"CtrlAt", Key::Character('@', kCtrl), Extended(pc::kCtrlAt), {}},
        CodeCase{
            "CtrlAltLetter", Key::Character('a', {.ctrl = true, .alt = true}), kRefusedPcCode, {}},
        CodeCase{"Up", Key::Named(NamedKey::kUp), Extended(pc::kUp), Command::kFieldBack},
        CodeCase{"ShiftUpIsUp", Key::Named(NamedKey::kUp, kShift), Extended(pc::kUp),
                 Command::kFieldBack},
        CodeCase{"CtrlLeft", Key::Named(NamedKey::kLeft, kCtrl), Extended(pc::kCtrlLeft), {}},
        CodeCase{"AltLeft", Key::Named(NamedKey::kLeft, kAlt), Extended(pc::kAltLeft), {}},
        CodeCase{"CtrlAltLeftIsAltLeft",
                 Key::Named(NamedKey::kLeft, {.ctrl = true, .alt = true}),
                 Extended(pc::kAltLeft),
                 {}},
        CodeCase{"F1", Key::Named(NamedKey::kF1), Extended(pc::kF1), {}},
        CodeCase{"F2", Key::Named(NamedKey::kF2), Extended(pc::kF2), Command::kErase},
        CodeCase{"ShiftF12", Key::Named(NamedKey::kF12, kShift), Extended(pc::kShiftF12), {}},
        CodeCase{"PageDown", Key::Named(NamedKey::kPageDown), Extended(pc::kPgDn),
                 Command::kPageForward},
        CodeCase{"Delete", Key::Named(NamedKey::kDelete), Extended(pc::kDel), Command::kDelete},
        CodeCase{"Insert", Key::Named(NamedKey::kInsert), Extended(pc::kIns), {}},
        CodeCase{"Tab", Key::Named(NamedKey::kTab), Ordinary(pc::kTab), {}},
        CodeCase{"ShiftTab", Key::Named(NamedKey::kTab, kShift), Extended(pc::kShiftTab), {}},
        CodeCase{"CtrlEnter", Key::Named(NamedKey::kEnter, kCtrl), Ordinary(pc::kLineFeed),
                 Command::kFieldForward},
        CodeCase{"AltEnter", Key::Named(NamedKey::kEnter, kAlt), kRefusedPcCode, {}},
        CodeCase{"CtrlBackspace", Key::Named(NamedKey::kBackspace, kCtrl), Ordinary(0x7f), {}},
        CodeCase{"AltEsc", Key::Named(NamedKey::kEscape, kAlt), kRefusedPcCode, {}},
        CodeCase{"Esc", Key::Of(Command::kCancel), Ordinary(pc::kEsc), Command::kCancel},
        CodeCase{"Enter", Key::Of(Command::kEnter), Ordinary(pc::kEnter), Command::kEnter},
        CodeCase{"Refused", Key::Refused(), kRefusedPcCode, {}},
        // A script of PC codes may hold a code no key has: it keeps its code and the
        // command the code translates to.
        CodeCase{"PcCode200", Key::OfPcCode(Ordinary(200)), Ordinary(200), Command::kFieldBack}),
    CaseName);

// The keys of a script: the character keys typed, the rest by their codes.
class KeyScriptTest : public ConsoleTest {
 protected:
  // Asks for the count before each read, because reading with no key left throws. ReadKey takes
  // both codes of an extended key at once, so the list has one entry per key.
  std::vector<Key> ReadAll() {
    std::vector<Key> keys;
    while (console.KeysLeft() > 0) keys.push_back(ReadKey());
    return keys;
  }
};

TEST_F(KeyScriptTest, TypedTextGivesOneCharacterPerCodePoint) {
  // Two, three and four bytes, then Enter and Esc as their commands.
  console.TypeText("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\r\x1b");
  // The bytes c3 a9, for example, carry the bits 3 and 0x29, and 3 * 64 + 0x29 is 0xe9.
  EXPECT_EQ(ReadAll(), (std::vector<Key>{Key::Character('a'), Key::Character(0xe9),
                                         Key::Character(0x20ac), Key::Character(0x1f600),
                                         Key::Of(Command::kEnter), Key::Of(Command::kCancel)}));
}

// Control characters are read as a terminal's bytes are.
TEST_F(KeyScriptTest, TypedControlCharactersAreTheKeysOfTheirBytes) {
  // The byte 0x7f is Backspace here, although as a PC code the same number belongs to
  // Ctrl-Backspace. The byte 2 is Ctrl with the second letter.
  console.TypeText("\x7f\t\x02");
  EXPECT_EQ(ReadAll(), (std::vector<Key>{Key::Of(Command::kBackspace), Key::Named(NamedKey::kTab),
                                         Key::Character('b', {.ctrl = true})}));
}

// Nine bytes make five keys: a broken sequence is refused as a whole, but a lead byte cut short
// must not swallow the good character after it. The literal is in pieces because a hex escape runs
// on over every hex digit, and the letter a would become part of \xc3.
TEST_F(KeyScriptTest, BrokenUtf8IsOneRefusedKeyEach) {
  // A lead byte cut short by a character, a stray continuation byte, an overlong form, a
  // surrogate.
  console.TypeText(
      "\xc3"
      "a"
      "\x80"
      "\xe0\x80\x80"
      "\xed\xa0\x80");
  EXPECT_EQ(ReadAll(), (std::vector<Key>{Key::Refused(), Key::Character('a'), Key::Refused(),
                                         Key::Refused(), Key::Refused()}));
}

TEST_F(KeyScriptTest, ReadKeyCodeAndReadCommandGiveTheCodesOfPressedKeys) {
  // Up is an extended key and takes two calls of ReadKeyCode, the 0 and then the scan code;
  // ReadCommand takes a whole key in one call.
  console.Press({Key::Named(NamedKey::kUp), Key::Character(200), Key::Named(NamedKey::kF1)});
  EXPECT_EQ(ReadKeyCode(), 0);
  EXPECT_EQ(ReadKeyCode(), pc::kUp);
  std::uint8_t code = 0;
  ReadCommand(code);
  // As a bare code 200 would be translated to the command of Up. Pressed as a character it arrives
  // as the code for a refused key, so typed text cannot move the user to another field.
  EXPECT_EQ(code, pc::kForeign);  // the character 200 is no Up
  ReadCommand(code);
  EXPECT_EQ(code, 128 + pc::kF1);
}

// The 0 is already taken when ReadKey is called, so the console has to remember that a scan code
// is due. Otherwise the scan code would be read as an ordinary character.
TEST_F(KeyScriptTest, ReadKeyGivesTheRestOfAKeyReadKeyCodeBegan) {
  console.Extended(pc::kAltLeft).Type("x");
  EXPECT_EQ(ReadKeyCode(), 0);
  EXPECT_EQ(ReadKey(), Key::Named(NamedKey::kLeft, kAlt));
  // The next key is read afresh: the remembered 0 counts for one scan code only.
  EXPECT_EQ(ReadKey(), Key::Character('x'));
}

}  // namespace
}  // namespace dataentry
