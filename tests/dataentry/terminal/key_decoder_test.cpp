/*
 * Checks how a KeyDecoder turns a terminal's byte stream into keys, with made-up arrival times in
 * place of a real clock. Most cases are table rows: a script of timed bytes and looks goes through
 * Decode, which feeds the decoder and takes the keys as PC codes, and the result is compared with
 * the row's list. One fixture runs its scripts on a decoder without terminal keys, the other on a
 * decoder given the row's own key sequences. The plain tests call Push, NothingMoreAt, Take and
 * Clear themselves where the exact deadline, a key's arrival time or the type-ahead limit matters.
 * Each test builds its own decoder, so no state passes between cases.
 */
#include "dataentry/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "case_table.h"
#include "key_codes.h"

namespace dataentry {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using test::kEscKey;
using test::Key;
using test::kRefused;
using test::PrintTo;
using test::Scan;

// The zero of every script. It lies an hour after the clock's epoch, so a time point left at its
// default value differs from every arrival time the tests expect.
const KeyClock::time_point kStart = KeyClock::time_point{} + 1h;

// One step of a script: bytes read at a time, or (no bytes) a look that found nothing.
struct Event {
  // Milliseconds after kStart, not after the previous event. The scripts give them in ascending
  // order, and a look and a read may share one value, as in Look(24), At(24, "x"), where the look
  // comes first.
  int at_ms;
  // Raw bytes, which may include NUL. A literal with a NUL in it needs the s suffix: without it
  // the string would end there, and "\0H" would become empty and turn into a look.
  std::string bytes;
};

// The bytes of one read all get the same arrival time. They must not be empty, because Decode
// tells a read from a look by that alone.
Event At(int ms, std::string bytes) { return Event{ms, std::move(bytes)}; }
// Time passes for the decoder only through events, so a stall has to be written as a look. Without
// one, a late byte still joins what is pending.
Event Look(int ms) { return Event{ms, {}}; }

// One row of the script tables. The last member may be left out, which means that the script ends
// with everything decided; rows that end in the middle of a sequence set it to true.
struct ScriptCase {
  const char* name;
  std::vector<Event> script;
  // Compared as PC codes only. Two keys that share a code, such as an Up with and without Shift,
  // count as equal here.
  std::vector<PcKeyCode> keys;
  bool ends_pending = false;  // bytes still wait for a look at the end
};

// Feeds the script in order and takes every finished key after each event, so no key is left
// waiting when it returns and only undecided bytes can keep the decoder busy. The decoder comes
// from the caller, who can go on to ask it about its state.
std::vector<PcKeyCode> Decode(KeyDecoder& decoder, const std::vector<Event>& script) {
  std::vector<PcKeyCode> keys;
  for (const Event& event : script) {
    const KeyClock::time_point at = kStart + std::chrono::milliseconds(event.at_ms);
    if (event.bytes.empty()) decoder.NothingMoreAt(at);
    // The cast matters where char is signed: 0xc3 would be a negative number there, and the cast
    // gives back 195. For a look the string is empty and this loop does nothing.
    for (const char byte : event.bytes) decoder.Push(static_cast<std::uint8_t>(byte), at);
    while (auto key = decoder.Take()) keys.push_back(key->Pc());
  }
  return keys;
}

// Decode has taken every key, so a decoder that is not idle here must hold undecided bytes, and
// those must have a deadline. Both are checked against the same flag: a decoder that waits without
// a deadline would never be looked at in time, and one with a deadline but nothing pending would
// cause needless looks.
void ExpectKeys(KeyDecoder& decoder, const ScriptCase& c) {
  EXPECT_EQ(Decode(decoder, c.script), c.keys);
  EXPECT_EQ(decoder.Idle(), !c.ends_pending);
  EXPECT_EQ(decoder.Deadline().has_value(), c.ends_pending);
}

// Runs the rows that need no terminal keys. Each table below is a separate instantiation, and its
// first argument becomes a prefix of the test names.
class KeyDecoderScript : public ::testing::TestWithParam<ScriptCase> {};

// The default constructor gives a decoder that knows the standard forms alone, so these rows fix
// what is read when the terminal names no keys.
TEST_P(KeyDecoderScript, GivesItsKeys) {
  KeyDecoder decoder;
  ExpectKeys(decoder, GetParam());
}

// DEL (127) and Ctrl-H (8) both come out as 8, while CR and LF stay 13 and 10. NUL becomes an
// extended code, and the H after it must still be a key of its own. In the last row the literal is
// split before "A" because a hex escape takes every hex digit that follows: "\x9cA" would be one
// escape, not two bytes.
INSTANTIATE_TEST_SUITE_P(
    Bytes, KeyDecoderScript,
    ::testing::Values(
        ScriptCase{"PrintableAndControlBytesAreThemselves",
                   {At(0, "a Z~\t\001\032\003")},
                   {Key('a'), Key(' '), Key('Z'), Key('~'), Key('\t'), Key(1), Key(26), Key(3)}},
        ScriptCase{"EnterAndCtrlJStayApart", {At(0, "\r\n")}, {Key(13), Key(10)}},
        ScriptCase{"DelAndCtrlHAreBackspace", {At(0, "\177\b")}, {Key(8), Key(8)}},
        ScriptCase{"NulIsCtrlAtAndKeepsTheNextKey", {At(0, "\0H"s)}, {Scan(pc::kCtrlAt), Key('H')}},
        ScriptCase{
            "StrayHighBytesAreEachRefused",
            {At(0,
                "\x80\xbf\xc0\xc1\xf5\xff\x9c"
                "A")},
            {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused, kRefused, Key('A')}}),
    test::CaseName());

// A character outside ASCII is one refused key, however many bytes it has. A byte that can't
// continue it ends it as refused and is then read from the start: in C3 C3 BC the second C3 cuts
// off the first and begins a new character with BC, so there are two refused keys. A lead byte has
// the long delay: it still waits at 300 ms and is given up at 501 ms, after which its late
// continuation is a stray byte and a second refused key.
INSTANTIATE_TEST_SUITE_P(
    Utf8, KeyDecoderScript,
    ::testing::Values(
        ScriptCase{"TwoByteCharacterIsOneRefusedKey", {At(0, "\xc3\xbc")}, {kRefused}},
        ScriptCase{"ThreeByteCharacterThenAKey",
                   {At(0,
                       "\xe2\x82\xac"
                       "a")},
                   {kRefused, Key('a')}},
        ScriptCase{"FourByteCharacter",
                   {At(0,
                       "\xf0\x9f\x98\x80"
                       "b")},
                   {kRefused, Key('b')}},
        ScriptCase{"CharacterCutShortByAKey",
                   {At(0,
                       "\xe2\x82"
                       "a")},
                   {kRefused, Key('a')}},
        ScriptCase{
            "CharacterCutShortByAnotherCharacter", {At(0, "\xc3\xc3\xbc")}, {kRefused, kRefused}},
        ScriptCase{"CharacterCutShortByEsc", {At(0, "\xc3\033[A")}, {kRefused, Scan(pc::kUp)}},
        ScriptCase{"LeadByteAloneWaitsForALook", {At(0, "\xc3")}, {}, true},
        ScriptCase{"LeadByteThatStallsIsRefused", {At(0, "\xc3"), Look(501)}, {kRefused}},
        ScriptCase{"LeadByteWaitsLongerThanAnEsc",
                   {At(0, "\xc3"), Look(26), Look(300), At(300, "\xbc")},
                   {kRefused}},
        ScriptCase{"C1ByteInsideACharacterIsAContinuation",
                   {At(0,
                       "\xe2\x9b\x84"
                       "f")},
                   {kRefused, Key('f')}},
        ScriptCase{
            "LeadByteJoinedWithinTheDelay", {At(0, "\xc3"), Look(20), At(21, "\xbc")}, {kRefused}},
        ScriptCase{"StalledLeadThenItsLateContinuation",
                   {At(0, "\xc3"), Look(501), At(502, "\xbc")},
                   {kRefused, kRefused}},
        ScriptCase{
            "ExtraContinuationByteIsAKeyOfItsOwn", {At(0, "\xc3\xbc\xbc")}, {kRefused, kRefused}},
        ScriptCase{"AltWithACharacterIsOneRefusedKey",
                   {At(0,
                       "\033\xc3\xbc"
                       "c")},
                   {kRefused, Key('c')}}),
    test::CaseName());

// The delay is 25 ms: a look more than that after the Esc decides it is a key by itself.
INSTANTIATE_TEST_SUITE_P(
    EscapeTiming, KeyDecoderScript,
    ::testing::Values(
        ScriptCase{"EscAloneWaitsForALook", {At(0, "\033")}, {}, true},
        ScriptCase{"EscIsNotDecidedByALookAt24ms", {At(0, "\033"), Look(24)}, {}, true},
        ScriptCase{"EscIsNotDecidedByALookAt25ms", {At(0, "\033"), Look(25)}, {}, true},
        ScriptCase{"EscIsAKeyAfterALookAt26ms", {At(0, "\033"), Look(26)}, {kEscKey}},
        ScriptCase{"KeyAt24msAfterALookIsAlt", {At(0, "\033"), Look(24), At(24, "x")}, {Scan(45)}},
        ScriptCase{"KeyAt25msAfterALookIsAlt", {At(0, "\033"), Look(25), At(25, "x")}, {Scan(45)}},
        ScriptCase{"KeyAt26msAfterALookIsItsOwn",
                   {At(0, "\033"), Look(26), At(26, "x")},
                   {kEscKey, Key('x')}},
        // The program was busy and read both late: nothing says the key came late.
        ScriptCase{"KeyReadLateWithoutALookStaysJoined", {At(0, "\033"), At(80, "n")}, {Scan(49)}},
        // A tone's delay: the terminal is looked at the Esc's deadline and at the delay's end.
        ScriptCase{"EscAndNTypedDuringAToneAreTwoKeys",
                   {At(0, "\033"), Look(26), At(60, "n"), Look(100)},
                   {kEscKey, Key('n')}},
        ScriptCase{"SequenceAfterAnEscKeyIsRead",
                   {At(0, "\033"), Look(30), At(40, "\033[A")},
                   {kEscKey, Scan(pc::kUp)}},
        ScriptCase{"SequenceBytesAfterALateLookAreText",
                   {At(0, "\033"), Look(26), At(30, "[A")},
                   {kEscKey, Key('['), Key('A')}},
        // Esc Esc may be Alt ahead of a sequence: it waits for what follows.
        ScriptCase{"EscEscWaitsForWhatFollows", {At(0, "\033\033")}, {}, true},
        ScriptCase{
            "EscEscThenALookGivesTwoEscKeys", {At(0, "\033\033"), Look(26)}, {kEscKey, kEscKey}},
        ScriptCase{
            "EscBeforeASequenceIsAltWithItsKey", {At(0, "\033\033[B")}, {Scan(pc::kAltDown)}},
        ScriptCase{
            "EscEscBeforeACharacterIsEscThenAlt", {At(0, "\033\033x")}, {kEscKey, Scan(pc::kAltX)}},
        // The delay counts from the last byte of a sequence, not from its Esc.
        ScriptCase{"SequenceStaysOpenWithinTheDelayOfItsLastByte",
                   {At(0, "\033[1"), At(20, ";"), Look(40), At(41, "5A")},
                   {Scan(141)}},
        ScriptCase{"SequenceThatStallsIsOneRefusedKey",
                   {At(0, "\033[1;"), Look(501), At(505, "5A")},
                   {kRefused, Key('5'), Key('A')}}),
    test::CaseName());

// Once Esc and an introducer have come, the rest of the sequence may come up to 500 ms after
// its last byte (a slow link); only a lone Esc is decided after 25 ms.
INSTANTIATE_TEST_SUITE_P(
    SplitSequences, KeyDecoderScript,
    ::testing::Values(
        ScriptCase{
            "SplitBy50msIsOneKey", {At(0, "\033[1"), Look(26), At(50, "5~")}, {Scan(pc::kF5)}},
        ScriptCase{"SplitBy300msIsOneKey",
                   {At(0, "\033["), Look(26), Look(299), At(300, "A")},
                   {Scan(pc::kUp)}},
        ScriptCase{
            "SplitOfANamedKeyStaysOpen", {At(0, "\033O"), Look(26), At(300, "Q")}, {Scan(pc::kF2)}},
        ScriptCase{"NotDecidedByALookAt500ms", {At(0, "\033[1"), Look(500)}, {}, true},
        ScriptCase{"DelayCountsFromTheLastByte",
                   {At(0, "\033[1"), At(400, ";"), Look(800), At(850, "5A")},
                   {Scan(pc::kCtrlUp)}},
        ScriptCase{"StallPast500msDecidesAsItIs",
                   {At(0, "\033[1"), Look(501), At(510, "5~")},
                   {kRefused, Key('5'), Key('~')}},
        ScriptCase{"EscAndBracketTypedApartAreRefusedAfterTheLongDelay",
                   {At(0, "\033"), At(10, "["), Look(40), Look(511)},
                   {kRefused}},
        ScriptCase{"EightBitIntroducerWaits", {At(0, "\x9b"), Look(26), At(300, "A")}, {kRefused}}),
    test::CaseName());

// Alt gives the scan code of the letter's key, so case is lost: Esc Z is 44, as Esc z would be.
// Digits run from 120 for 1 to 128 for 9, with 0 last at 129. An octal escape ends after three
// digits, so "\0331" is Esc and then the character 1. In the last row Enter can't continue Esc O,
// so the O is settled as Alt-O (24) at once and Enter is read as a key by itself.
INSTANTIATE_TEST_SUITE_P(
    AltKeys, KeyDecoderScript,
    ::testing::Values(
        ScriptCase{"AltLetters",
                   {At(0, "\033a\033q\033m\033Z")},
                   {Scan(30), Scan(16), Scan(50), Scan(44)}},
        ScriptCase{"AltDigits", {At(0, "\0331\0339\0330")}, {Scan(120), Scan(128), Scan(129)}},
        ScriptCase{"AltWithOtherKeysIsRefused",
                   {At(0, "\033-\033\r\033\177\033\t\033 \033\0"s)},
                   {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
        // Esc O, Esc P, Esc X begin sequences; nothing after them: Alt with the letter.
        ScriptCase{"AltShiftOThatStalls", {At(0, "\033O"), Look(501)}, {Scan(24)}},
        ScriptCase{"AltShiftPThatStalls", {At(0, "\033P"), Look(501)}, {Scan(25)}},
        ScriptCase{"AltShiftXThatStalls", {At(0, "\033X"), Look(501)}, {Scan(45)}},
        ScriptCase{"AltBracketThatStalls", {At(0, "\033["), Look(501)}, {kRefused}},
        ScriptCase{"AltCloseBracketThatStalls", {At(0, "\033]"), Look(501)}, {kRefused}},
        ScriptCase{"AltShiftOBeforeEnter", {At(0, "\033O\r")}, {Scan(24), Key(13)}}),
    test::CaseName());

// xterm, VT100/VT220, rxvt, screen and tmux: cursor and editing keys.
INSTANTIATE_TEST_SUITE_P(
    CursorAndEditingKeys, KeyDecoderScript,
    ::testing::Values(ScriptCase{"CursorKeysInApplicationMode",
                                 {At(0, "\033OA\033OB\033OC\033OD\033OH\033OF")},
                                 {Scan(pc::kUp), Scan(pc::kDown), Scan(pc::kRight), Scan(pc::kLeft),
                                  Scan(pc::kHome), Scan(pc::kEnd)}},
                      ScriptCase{"CursorKeysInNormalMode",
                                 {At(0, "\033[A\033[B\033[C\033[D\033[H\033[F")},
                                 {Scan(pc::kUp), Scan(pc::kDown), Scan(pc::kRight), Scan(pc::kLeft),
                                  Scan(pc::kHome), Scan(pc::kEnd)}},
                      ScriptCase{"EditingKeysOfTheVt220",
                                 {At(0, "\033[1~\033[2~\033[3~\033[4~\033[5~\033[6~")},
                                 {Scan(pc::kHome), Scan(pc::kIns), Scan(pc::kDel), Scan(pc::kEnd),
                                  Scan(pc::kPgUp), Scan(pc::kPgDn)}},
                      ScriptCase{"HomeAndEndOfRxvt",
                                 {At(0, "\033[7~\033[8~")},
                                 {Scan(pc::kHome), Scan(pc::kEnd)}},
                      ScriptCase{"ShiftTab", {At(0, "\033[Z")}, {Scan(pc::kShiftTab)}},
                      ScriptCase{"CursorKeyWithoutTheModifier",
                                 {At(0, "\033[1A\033O1B")},
                                 {Scan(pc::kUp), Scan(pc::kDown)}}),
    test::CaseName());

// The numbers of the CSI form have gaps, so they can't be turned into function keys by one
// subtraction: 15 is F5 but 17 is F6, and 21 is F10 but 23 is F11. The last row holds the gaps 16
// and 22, a number past F12, zero, a missing number and one far out of range; each must give
// exactly one refused key and leave no digits behind as text.
INSTANTIATE_TEST_SUITE_P(
    FunctionKeys, KeyDecoderScript,
    ::testing::Values(
        ScriptCase{"F1ToF4OfSs3",
                   {At(0, "\033OP\033OQ\033OR\033OS")},
                   {Scan(pc::kF1), Scan(pc::kF2), Scan(pc::kF3), Scan(pc::kF4)}},
        ScriptCase{"F2ToF4OfCsi",
                   {At(0, "\033[Q\033[R\033[S")},
                   {Scan(pc::kF2), Scan(pc::kF3), Scan(pc::kF4)}},
        // st's Delete with the keypad in normal mode; with parameters, or SS3, it is F1.
        ScriptCase{
            "CsiPAloneIsDelete",
            {At(0, "\033[P\033OP\033[1P\033[1;2P\033[1;5P")},
            {Scan(pc::kDel), Scan(pc::kF1), Scan(pc::kF1), Scan(pc::kShiftF1), Scan(pc::kCtrlF1)}},
        ScriptCase{"F1ToF5OfRxvtAndPutty",
                   {At(0, "\033[11~\033[12~\033[13~\033[14~\033[15~")},
                   {Scan(pc::kF1), Scan(pc::kF2), Scan(pc::kF3), Scan(pc::kF4), Scan(pc::kF5)}},
        ScriptCase{"F6ToF12",
                   {At(0, "\033[17~\033[18~\033[19~\033[20~\033[21~\033[23~\033[24~")},
                   {Scan(pc::kF6), Scan(pc::kF7), Scan(pc::kF8), Scan(pc::kF9), Scan(pc::kF10),
                    Scan(133), Scan(134)}},
        ScriptCase{"NumbersBetweenTheFunctionKeysAreRefused",
                   {At(0, "\033[16~\033[22~\033[25~\033[0~\033[~\033[99;7~")},
                   {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}}),
    test::CaseName());

// xterm's modifier parameter: 2 Shift, 3 Alt, 4 Shift-Alt, 5 Ctrl, 6 Shift-Ctrl, 7 Alt-Ctrl.
INSTANTIATE_TEST_SUITE_P(
    ModifiedKeys, KeyDecoderScript,
    ::testing::Values(
        ScriptCase{"CtrlWithTheCursorKeysOfThePc",
                   {At(0, "\033[1;5D\033[1;5C\033[1;5F\033[6;5~\033[1;5H\033[5;5~")},
                   {Scan(115), Scan(116), Scan(117), Scan(118), Scan(119), Scan(132)}},
        ScriptCase{"CtrlWithTheEnhancedKeyboardsKeys",
                   {At(0, "\033[1;5A\033[1;5B\033[2;5~\033[3;5~")},
                   {Scan(141), Scan(145), Scan(146), Scan(147)}},
        ScriptCase{"AltWithTheEnhancedKeyboardsKeys",
                   {At(0,
                       "\033[1;3H\033[1;3A\033[5;3~\033[1;3D\033[1;3C\033[1;3F\033[1;3B"
                       "\033[6;3~\033[2;3~\033[3;3~")},
                   {Scan(151), Scan(152), Scan(153), Scan(155), Scan(157), Scan(159), Scan(160),
                    Scan(161), Scan(162), Scan(163)}},
        ScriptCase{"ShiftWithACursorKeyIsThePlainKey",
                   {At(0, "\033[1;2A\033[1;2D\033[1;2H\033[6;2~\033[3;2~\033O1;2C")},
                   {Scan(pc::kUp), Scan(pc::kLeft), Scan(pc::kHome), Scan(pc::kPgDn),
                    Scan(pc::kDel), Scan(pc::kRight)}},
        ScriptCase{"ShiftFunctionKeys",
                   {At(0, "\033[1;2P\033[1;2S\033[15;2~\033[21;2~\033[23;2~")},
                   {Scan(84), Scan(87), Scan(88), Scan(93), Scan(135)}},
        ScriptCase{"CtrlFunctionKeys",
                   {At(0, "\033[1;5P\033[15;5~\033[21;5~\033[24;5~")},
                   {Scan(94), Scan(98), Scan(103), Scan(138)}},
        ScriptCase{"AltFunctionKeys",
                   {At(0, "\033[1;3P\033[19;3~\033[21;3~\033[23;3~")},
                   {Scan(104), Scan(111), Scan(113), Scan(139)}},
        // As on the PC keyboard: Alt counts before Ctrl, Ctrl before Shift.
        ScriptCase{"TwoModifiersGiveTheStrongerOnesCode",
                   {At(0, "\033[1;6D\033[1;7A\033[1;4P\033[17;6~")},
                   {Scan(115), Scan(152), Scan(104), Scan(99)}},
        ScriptCase{"MetaAndUnknownModifiersAreRefused",
                   {At(0, "\033[1;9A\033[1;16C\033[1;17D\033[15;10~")},
                   {kRefused, kRefused, kRefused, kRefused}},
        ScriptCase{"ModifierWithoutTheLeadingOneIsRefused",
                   {At(0, "\033[5A\033[2;5;1~")},
                   {kRefused, kRefused}}),
    test::CaseName());

// xterm's modifyOtherKeys (CSI 27;m;code~) and the CSI code;m u form: a character and its
// modifiers (ModifiedCharacter's table has every combination).
INSTANTIATE_TEST_SUITE_P(
    ModifiedCharacters, KeyDecoderScript,
    ::testing::Values(
        ScriptCase{"ShiftLetterIsTheCharacter",
                   {At(0, "\033[27;2;65~\033[65;2u\033[27;1;97~\033[97u")},
                   {Key('A'), Key('A'), Key('a'), Key('a')}},
        // Ctrl-A is 1, which the program takes as Home.
        ScriptCase{"CtrlLetterIsItsControlCode",
                   {At(0, "\033[27;5;97~\033[97;5u\033[27;6;65~\033[122;5u")},
                   {Key(1), Key(1), Key(1), Key(26)}},
        ScriptCase{"AltLetterOrDigitIsItsScanCode",
                   {At(0, "\033[27;3;120~\033[49;3u\033[27;4;65~")},
                   {Scan(pc::kAltX), Scan(pc::kAlt1), Scan(pc::kAltA)}},
        ScriptCase{"ShiftTab",
                   {At(0, "\033[27;2;9~\033[9;2u")},
                   {Scan(pc::kShiftTab), Scan(pc::kShiftTab)}},
        ScriptCase{"RefusedCombinations",
                   {At(0, "\033[27;9;97~\033[97;7u\033[27;2;228~\033[57399u\033[13;3u")},
                   {kRefused, kRefused, kRefused, kRefused, kRefused}},
        ScriptCase{"SubParametersAreRefusedWhole",
                   {At(0, "\033[97:65;2u\033[97;5:1u\033[27;5;97:1~")},
                   {kRefused, kRefused, kRefused}},
        ScriptCase{"OtherParameterCountsAreRefused",
                   {At(0, "\033[u\033[27;5~\033[1;2;97u\033[27;5;97;1~\033O27;5;97~")},
                   {kRefused, kRefused, kRefused, kRefused, kRefused}}),
    test::CaseName());

// For all but the last of these letters the character's code is the letter's less 64: j is 106 and
// gives 42, the asterisk; p is 112 and gives 48, the digit 0; M is 77 and gives 13, Enter. X is
// the exception: it gives the equals sign, which is 61 and not 24.
INSTANTIATE_TEST_SUITE_P(
    Keypad, KeyDecoderScript,
    ::testing::Values(ScriptCase{"EnterOfTheApplicationKeypad", {At(0, "\033OM")}, {Key(13)}},
                      ScriptCase{
                          "CharactersOfTheApplicationKeypad",
                          {At(0,
                              "\033Oj\033Ok\033Ol\033Om\033On\033Oo\033Op\033Oq\033Or\033Os\033Ot"
                              "\033Ou\033Ov\033Ow\033Ox\033Oy\033OX")},
                          {Key('*'), Key('+'), Key(','), Key('-'), Key('.'), Key('/'), Key('0'),
                           Key('1'), Key('2'), Key('3'), Key('4'), Key('5'), Key('6'), Key('7'),
                           Key('8'), Key('9'), Key('=')}}),
    test::CaseName());

// Here the second bracket does not end the sequence; one more byte belongs to it. A to E are F1 to
// F5, and another letter is used up with the sequence, so "\033[[F" is one refused key and no F
// follows. A control byte is not used up: after "\033[[" DEL ends the sequence as refused and then
// gives Backspace, 8.
INSTANTIATE_TEST_SUITE_P(
    LinuxConsole, KeyDecoderScript,
    ::testing::Values(
        ScriptCase{"F1ToF5",
                   {At(0, "\033[[A\033[[B\033[[C\033[[D\033[[E")},
                   {Scan(pc::kF1), Scan(pc::kF2), Scan(pc::kF3), Scan(pc::kF4), Scan(pc::kF5)}},
        ScriptCase{"OtherLettersAreRefused", {At(0, "\033[[F\033[[z")}, {kRefused, kRefused}},
        ScriptCase{"ControlByteEndsIt",
                   {At(0, "\033[[\r\033[[\177")},
                   {kRefused, Key(13), kRefused, Key(8)}},
        ScriptCase{"StallsAsOneRefusedKey", {At(0, "\033[["), Look(501)}, {kRefused}}),
    test::CaseName());

// Control sequences no key sends: each is read to its end and gives one refused key.
INSTANTIATE_TEST_SUITE_P(
    UnknownSequences, KeyDecoderScript,
    ::testing::Values(
        ScriptCase{"MouseReport",
                   {At(0,
                       "\033[<0;35;12M"
                       "a")},
                   {kRefused, Key('a')}},
        ScriptCase{"ModeReportWithIntermediate",
                   {At(0,
                       "\033[?1;2$y"
                       "a")},
                   {kRefused, Key('a')}},
        ScriptCase{"CursorPositionReportWithPrivateMarker", {At(0, "\033[?12;40R")}, {kRefused}},
        ScriptCase{"SubParameters", {At(0, "\033[1:5A")}, {kRefused}},
        ScriptCase{"ThreeParameters", {At(0, "\033[1;5;2A")}, {kRefused}},
        ScriptCase{"BracketAsTheFinalByteOutsideTheLinuxForm",
                   {At(0,
                       "\033[1[\033O["
                       "A")},
                   {kRefused, kRefused, Key('A')}},
        ScriptCase{
            "UnknownFinalByte", {At(0, "\033[1;5Z\033[1M\033Oz")}, {kRefused, kRefused, kRefused}},
        // Esc [ M and three raw bytes, whatever their values.
        ScriptCase{"X10MouseReport",
                   {At(0,
                       "\033[M !!"
                       "a\033[M\033\177\xff"
                       "b")},
                   {kRefused, Key('a'), kRefused, Key('b')}},
        ScriptCase{"X10MouseReportThatStalls", {At(0, "\033[M "), Look(501)}, {kRefused}},
        // A row-1 cursor position report nobody asked for; CSI 1;2R is xterm's Shift-F3.
        ScriptCase{"ExplicitModifierBelowTwo",
                   {At(0, "\033[1;1R\033[1;0A\033O1;1B\033[;1D\033[1;2R\033[1R")},
                   {kRefused, kRefused, kRefused, kRefused, Scan(pc::kShiftF3), Scan(pc::kF3)}},
        ScriptCase{"OscColourReplyEndedBySt",
                   {At(0,
                       "\033]11;rgb:0000/0000/0000\033\\"
                       "b")},
                   {kRefused, Key('b')}},
        ScriptCase{"OscEndedByBel",
                   {At(0,
                       "\033]0;title \xc3\xbc\t\a"
                       "c")},
                   {kRefused, Key('c')}},
        ScriptCase{"DcsSosPmApc",
                   {At(0, "\033P1$r0m\033\\\033Xtext\033\\\033^pm\033\\\033_apc\a")},
                   {kRefused, kRefused, kRefused, kRefused}},
        ScriptCase{
            "EscAndBracketBeginAnOscNotAltBracket", {At(0, "\033]2;x\a]")}, {kRefused, Key(']')}},
        ScriptCase{"ControlBytesInsideAStringEndedByASequence",
                   {At(0, "\033]0;ab\001c\rd\033[A")},
                   {kRefused, Scan(pc::kUp)}},
        ScriptCase{"ControlBytesInsideOscEndedByBel",
                   {At(0,
                       "\033]0;ab\001cd\a"
                       "g")},
                   {kRefused, Key('g')}},
        // 0x9c is ST only after an 8-bit introducer; in an Esc string it is UTF-8.
        ScriptCase{"EightBitStEndsOnlyAnEightBitString",
                   {At(0,
                       "\033]0;\xc7\x9c\a"
                       "e")},
                   {kRefused, Key('e')}}),
    test::CaseName());

// 8-bit C1 introducers outside a UTF-8 character: each whole sequence or string is refused.
INSTANTIATE_TEST_SUITE_P(
    EightBitIntroducers, KeyDecoderScript,
    ::testing::Values(ScriptCase{"CsiAndSs3",
                                 {At(0,
                                     "\x9b"
                                     "A\x8fP\x9b"
                                     "1;5D\x9b[x")},
                                 {kRefused, kRefused, kRefused, kRefused, Key('x')}},
                      ScriptCase{"X10MouseReport",
                                 {At(0,
                                     "\x9bM\033ab"
                                     "c")},
                                 {kRefused, Key('c')}},
                      ScriptCase{"Strings",
                                 {At(0,
                                     "\x9d"
                                     "0;t\001\a\x90"
                                     "1$r\x9c\x98sos\x9c\x9epm\033\\\x9f"
                                     "apc\x9c"
                                     "d")},
                                 {kRefused, kRefused, kRefused, kRefused, kRefused, Key('d')}},
                      ScriptCase{"StringThatStalls",
                                 {At(0,
                                     "\x9d"
                                     "0;"),
                                  Look(501)},
                                 {kRefused}}),
    test::CaseName());

// A byte that no sequence may hold ends it as one refused key and is read afresh.
INSTANTIATE_TEST_SUITE_P(
    BrokenSequences, KeyDecoderScript,
    ::testing::Values(
        ScriptCase{"ControlByteInCsi", {At(0, "\033[1;\r")}, {kRefused, Key(13)}},
        ScriptCase{"EscInCsiBeginsTheNextKey", {At(0, "\033[12\033[A")}, {kRefused, Scan(pc::kUp)}},
        ScriptCase{"ParameterAfterIntermediate", {At(0, "\033[ 1")}, {kRefused, Key('1')}},
        ScriptCase{"HighByteInCsi", {At(0, "\033[1\xc3\xbc")}, {kRefused, kRefused}},
        // CAN and SUB abort a sequence or a string and are part of it.
        ScriptCase{"CanOrSubInCsi",
                   {At(0,
                       "\033[1;5\030"
                       "j\033O\032"
                       "k\033[[\030")},
                   {kRefused, Key('j'), kRefused, Key('k'), kRefused}},
        ScriptCase{"CanOrSubInAString",
                   {At(0,
                       "\033]0;ab\030"
                       "h\033P1\032"
                       "i")},
                   {kRefused, Key('h'), kRefused, Key('i')}},
        ScriptCase{
            "EscWithoutBackslashInOsc", {At(0, "\033]0;ab\033[B")}, {kRefused, Scan(pc::kDown)}},
        ScriptCase{
            "EscEscInOsc", {At(0, "\033]0;ab\033\033"), Look(26)}, {kRefused, kEscKey, kEscKey}}),
    test::CaseName());

// Once a look has given up a sequence, bytes that come later start afresh, so the x, d and
// backslash here are ordinary keys. An Esc inside an OSC string may be the first half of its
// terminator, so on a stall it goes down with the string and gives no Esc key. In the last row the
// deadline moves with each byte: the bytes at 20 ms keep the string open, and the BEL at 41 ms
// still ends it.
INSTANTIATE_TEST_SUITE_P(
    StalledSequences, KeyDecoderScript,
    ::testing::Values(ScriptCase{"CsiWaitsForALook", {At(0, "\033[1;5")}, {}, true},
                      ScriptCase{"CsiWithIntermediate",
                                 {At(0, "\033[2$"), Look(501), At(505, "x")},
                                 {kRefused, Key('x')}},
                      ScriptCase{"Ss3", {At(0, "\033O2"), Look(501)}, {kRefused}},
                      ScriptCase{"OscWithoutTerminator",
                                 {At(0, "\033]11;rgb:00"), Look(540), At(550, "d")},
                                 {kRefused, Key('d')}},
                      ScriptCase{"OscWithHalfAnSt",
                                 {At(0, "\033]0;x\033"), Look(501), At(505, "\\")},
                                 {kRefused, Key('\\')}},
                      ScriptCase{
                          "OscJoinedAcrossALookWithinTheDelay",
                          {At(0, "\033]0;x"), Look(10), At(20, "yz"), Look(40), At(41, "\a")},
                          {kRefused}}),
    test::CaseName());

// Long sequences: the first kSequenceBound bytes are kept, the rest read to the end unkept.
std::vector<ScriptCase> LongSequenceCases() {
  // A std::string and not a bare literal, so that the + signs in the table join strings.
  static const std::string kCsi = "\033[";
  static const std::string kLongParameters = [] {
    // Grows from 1 byte by 2 at a time and stops at the first size not below 200, which is 201
    // bytes: 101 parameters, each 1. With Esc, the bracket and the final m the sequence has 204
    // bytes.
    std::string p = "1";
    while (p.size() < 200) p += ";1";
    return p;
  }();
  // Builds an OSC string of exactly length bytes, terminator included. The opening takes 4 bytes
  // and BEL 1, so osc(10) has 5 x's between them. The length must be at least 5: a smaller one
  // would cut into the opening, and 0 would wrap round in length - 1.
  auto osc = [](std::size_t length) {
    std::string s = "\033]0;";
    s.resize(length - 1, 'x');
    return s + "\a";
  };
  auto padded_home = [](std::size_t length) {  // Esc [ 0...01 ~, of that length
    std::string s = "\033[";
    // The opening has 2 bytes and the ending another 2, so length must be at least 4. For 6 this
    // gives Esc [ 0 0 1 ~. Leading zeros leave the parameter at 1, so the sequence stays Home at
    // any length and only the bound can change the result.
    s.resize(length - 2, '0');
    return s + "1~";
  };
  const std::size_t bound = KeyDecoder::kSequenceBound;
  // An OSC string is refused at any length, so those rows show that its end is found on both sides
  // of the bound: the f after it must come out as a key. The padded Home key shows the bound
  // itself, being read at exactly that length and refused one byte above it. In the row that
  // stalls, the delay runs from the bytes at 1 ms although they are past the bound, so the look at
  // 502 ms is 501 ms later and decides.
  return {
      ScriptCase{
          "TwoHundredByteCsi", {At(0, kCsi + kLongParameters + "m" + "e")}, {kRefused, Key('e')}},
      ScriptCase{"OscJustBelowTheBound", {At(0, osc(bound - 1) + "f")}, {kRefused, Key('f')}},
      ScriptCase{"OscOfTheBound", {At(0, osc(bound) + "f")}, {kRefused, Key('f')}},
      ScriptCase{"OscJustAboveTheBound", {At(0, osc(bound + 1) + "f")}, {kRefused, Key('f')}},
      ScriptCase{"OscOfAMegabyte", {At(0, osc(1 << 20) + "f")}, {kRefused, Key('f')}},
      ScriptCase{
          "UnterminatedOscAboveTheBoundThatStalls",
          {At(0, "\033]0;" + std::string(3 * bound, 'x')), At(1, "yy"), Look(502), At(503, "h")},
          {kRefused, Key('h')}},
      ScriptCase{"KeyOfTheBoundIsRead", {At(0, padded_home(bound))}, {Scan(pc::kHome)}},
      ScriptCase{
          "KeyAboveTheBoundIsRefused", {At(0, padded_home(bound + 1) + "g")}, {kRefused, Key('g')}},
  };
}

// The rows are built at run time from the decoder's bound, so they come from a function and not
// from a literal list.
INSTANTIATE_TEST_SUITE_P(LongSequences, KeyDecoderScript, ::testing::ValuesIn(LongSequenceCases()),
                         test::CaseName());

// Covers all 256 values, among them those that only begin something, such as Esc, 0x9b or a UTF-8
// lead byte. None may vanish, give two keys or leave the decoder waiting.
TEST(KeyDecoder, GivesOneKeyForEveryByteThatStandsAlone) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    KeyDecoder decoder;
    // The string is built from a count and a character, so byte 0 makes a string of one NUL and
    // not an empty one, which would be a look. The look at 501 ms is past both the 25 ms and the
    // 500 ms delay, so one script serves every byte.
    const auto keys = Decode(decoder, {At(0, std::string(1, static_cast<char>(byte))), Look(501)});
    EXPECT_EQ(keys.size(), 1u);
    EXPECT_TRUE(decoder.Idle());
  }
}

// Follows one pending sequence through both delays, to the exact clock tick. The deadline is one
// tick past the delay because a look exactly at the delay still decides nothing; a caller that
// sleeps until the deadline and then looks once therefore gets a decision.
TEST(KeyDecoder, DeadlineIsTheFirstInstantMoreThanTheDelayAfterTheLastByte) {
  KeyDecoder decoder;
  EXPECT_FALSE(decoder.Deadline());
  decoder.Push(0x1b, kStart);
  ASSERT_TRUE(decoder.Deadline());
  EXPECT_EQ(*decoder.Deadline(), kStart + KeyDecoder::kEscapeDelay + KeyClock::duration{1});
  // The bracket changes two things: the long delay replaces the short one, and the count starts
  // again from this byte. The deadline moves from just past 25 ms to just past 510 ms after
  // kStart.
  decoder.Push('[', kStart + 10ms);
  const KeyClock::time_point deadline =
      kStart + 10ms + KeyDecoder::kSequenceDelay + KeyClock::duration{1};
  EXPECT_EQ(decoder.Deadline(), deadline);
  // One tick early: the look must neither decide the key nor move the deadline. If looks put it
  // off, a program that looks often would never see the key.
  decoder.NothingMoreAt(deadline - KeyClock::duration{1});
  EXPECT_FALSE(decoder.Take());
  EXPECT_EQ(decoder.Deadline(), deadline);
  // At the deadline itself the look decides. The deadline is gone at once, though the key has not
  // been taken yet, because no bytes are pending any more.
  decoder.NothingMoreAt(deadline);
  EXPECT_FALSE(decoder.Deadline());
  EXPECT_EQ(decoder.Take(), kRefused);
  EXPECT_TRUE(decoder.Idle());
}

// Takes the decoder through its states: nothing held, a finished key waiting to be taken, and
// bytes waiting for a decision. Idle is false in the last two, so a caller can't use it to tell
// whether a look is needed; Deadline answers that.
TEST(KeyDecoder, IsIdleOnlyWithNothingPendingAndNoKeyWaiting) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.Idle());
  decoder.Push('a', kStart);
  EXPECT_FALSE(decoder.Idle());
  EXPECT_FALSE(decoder.Deadline());  // a decided key needs no look
  EXPECT_EQ(decoder.Take(), Key('a'));
  EXPECT_TRUE(decoder.Idle());
  EXPECT_FALSE(decoder.Take());
  // A lone Esc is no key yet, but it is held, so the decoder must not report that it is idle.
  decoder.Push(0x1b, kStart);
  EXPECT_FALSE(decoder.Idle());
}

// A key is as old as its last byte, also when a later byte or a look decides it: the tone
// rule asks whether a key had arrived before a tone ended.
TEST(KeyDecoder, StampsEveryKeyWithTheArrivalOfItsLastByte) {
  // Nothing is taken until all bytes are in, so five keys wait together and each has to carry its
  // own time. A single time for the whole decoder would give 450 for all of them.
  KeyDecoder decoder;
  decoder.Push('a', kStart);
  decoder.Push(0x1b, kStart + 10ms);
  decoder.Push('[', kStart + 11ms);
  decoder.Push('A', kStart + 12ms);       // Up, complete
  decoder.Push(0x1b, kStart + 20ms);      // a lone Esc ...
  decoder.NothingMoreAt(kStart + 300ms);  // ... decided by a look much later
  decoder.Push(0xc3, kStart + 400ms);     // a character outside ASCII, refused ...
  decoder.Push('b', kStart + 450ms);      // ... once a byte that cannot continue it comes
  // The offsets are those of each key's last byte: Up has the 12 of its A and not the 10 of its
  // Esc, Esc has 20 although it was decided at 300, and the refused character has 400 although the
  // b at 450 decided it.
  const std::vector<std::pair<PcKeyCode, int>> expected{
      {Key('a'), 0}, {Scan(pc::kUp), 12}, {kEscKey, 20}, {kRefused, 400}, {Key('b'), 450}};
  for (const auto& [key, at_ms] : expected) {
    // The key has to be taken first: TakenArrival speaks of the key last taken, not of the next
    // one waiting.
    EXPECT_EQ(decoder.Take(), key);
    EXPECT_EQ(decoder.TakenArrival(), kStart + std::chrono::milliseconds(at_ms))
        << ::testing::PrintToString(key);
  }
  EXPECT_TRUE(decoder.Idle());
}

// Clear is called with both kinds of content present: two finished keys, a and b, and an
// unfinished sequence.
TEST(KeyDecoder, ClearForgetsPendingBytesAndWaitingKeys) {
  KeyDecoder decoder;
  // The s suffix matters: a loop over the bare literal would also visit its closing NUL and push
  // it as one more byte.
  for (const char c : "ab\033[1;"s) decoder.Push(static_cast<std::uint8_t>(c), kStart);
  decoder.Clear();
  EXPECT_TRUE(decoder.Idle());
  EXPECT_FALSE(decoder.Deadline());
  // These two bytes would complete "\033[1;5A", which is Ctrl-Up, if any of the sequence had
  // outlived Clear. As two plain characters they show that it is gone.
  decoder.Push('5', kStart + 1ms);
  decoder.Push('A', kStart + 1ms);
  EXPECT_EQ(decoder.Take(), Key('5'));
  EXPECT_EQ(decoder.Take(), Key('A'));
  EXPECT_TRUE(decoder.Idle());
}

// The terminal's own sequences come first; the standard forms cover the rest.
struct NamedKeysCase {
  const char* name;
  // What the decoder is built with: byte strings and the key each one stands for. The order
  // counts, since of two entries with the same longer sequence the first is used. An empty list
  // leaves only the standard forms.
  std::vector<KeySequence> terminal_keys;
  // There is no flag for pending bytes here, so a script must end with everything decided, by a
  // complete key or by a look late enough.
  std::vector<Event> script;
  std::vector<PcKeyCode> keys;
};

// Same scheme as the other fixture, but each row brings the terminal's keys as well as its script.
class KeyDecoderNamedKeys : public ::testing::TestWithParam<NamedKeysCase> {};

TEST_P(KeyDecoderNamedKeys, GiveTheirKeys) {
  KeyDecoder decoder(GetParam().terminal_keys);
  EXPECT_EQ(Decode(decoder, GetParam().script), GetParam().keys);
  EXPECT_TRUE(decoder.Idle());
}

// The second and third entries take sequences that the standard forms read as keypad characters, t
// as 4 and x as 8, so they show which reading wins. The first agrees with the standard form.
const std::vector<KeySequence> kVt100FunctionKeys{
    {"\033OP", Scan(pc::kF1)}, {"\033Ot", Scan(pc::kF5)}, {"\033Ox", Scan(pc::kF10)}};
// Two keys where one begins the other.
const std::vector<KeySequence> kNestedKeys{{"\033[1", Scan(pc::kF9)}, {"\033[11~", Scan(pc::kF1)}};

// A named sequence wins even where the standard grammar has no such form, as with "\033[2$". When
// the bytes depart from every named key, the standard forms read them from the Esc on: with only
// "\033[11~" named, "\033[15~" is still F5, and "\033[1" cut off by Enter is one refused key and
// Enter. In the second row the look at 56 ms is 26 ms after the two Escs. Empty sequences and
// those longer than the bound are passed over.
INSTANTIATE_TEST_SUITE_P(
    Precedence, KeyDecoderNamedKeys,
    ::testing::Values(
        NamedKeysCase{"NamedKeyBeforeTheKeypad",
                      kVt100FunctionKeys,
                      {At(0, "\033Ot\033Ox\033Ou")},
                      {Scan(pc::kF5), Scan(pc::kF10), Key('5')}},
        NamedKeysCase{"KeypadWithoutNamedKeys", {}, {At(0, "\033Ot")}, {Key('4')}},
        // Esc begins every terminal key: alone, or with a key that begins none, it is read
        // as without them.
        NamedKeysCase{"EscAloneAndEscEscBesideNamedKeys",
                      kVt100FunctionKeys,
                      {At(0, "\033"), Look(26), At(30, "\033\033"), Look(56)},
                      {kEscKey, kEscKey, kEscKey}},
        NamedKeysCase{"AltKeyBesideNamedKeys",
                      kVt100FunctionKeys,
                      {At(0, "\033x\033O"), Look(501)},
                      {Scan(45), Scan(24)}},
        NamedKeysCase{"LinuxShiftTabIsEscTab",
                      {{"\033\t", Scan(pc::kShiftTab)}},
                      {At(0, "\033\t")},
                      {Scan(pc::kShiftTab)}},
        NamedKeysCase{"EscTabWithoutItIsAltTab", {}, {At(0, "\033\t")}, {kRefused}},
        NamedKeysCase{"NamedKeyOutsideTheGrammar",
                      {{"\033[2$", Scan(pc::kIns)}},
                      {At(0,
                          "\033[2$"
                          "a")},
                      {Scan(pc::kIns), Key('a')}},
        NamedKeysCase{"StandardFormsReadWhatTheNamedKeysLack",
                      kVt100FunctionKeys,
                      {At(0, "\033OQ\033[15~\033[1;5D\033[H")},
                      {Scan(pc::kF2), Scan(pc::kF5), Scan(115), Scan(pc::kHome)}},
        NamedKeysCase{"PrefixOfANamedKeyFallsBackToTheStandardForms",
                      {{"\033[11~", Scan(pc::kF1)}},
                      {At(0, "\033[15~\033[1;5A\033[1\r")},
                      {Scan(pc::kF5), Scan(141), kRefused, Key(13)}},
        NamedKeysCase{"SequenceStartingWithAnotherByte",
                      {{"\x9b"
                        "A",
                        Scan(pc::kUp)}},
                      {At(0,
                          "\x9b"
                          "A\x9b"
                          "x")},
                      {Scan(pc::kUp), kRefused}},
        NamedKeysCase{"EmptySequenceIsLeftOut", {{"", Scan(1)}}, {At(0, "a")}, {Key('a')}},
        NamedKeysCase{
            "SequenceAboveTheBoundIsLeftOut",
            {{"\033]" + std::string(KeyDecoder::kSequenceBound, 'x') + "\a", Scan(pc::kF1)}},
            {At(0, "\033]" + std::string(KeyDecoder::kSequenceBound, 'x') + "\a")},
            {kRefused}},
        NamedKeysCase{"FirstOfTwoNamesForOneSequenceCounts",
                      {{"\033[5~", Scan(pc::kF3)}, {"\033[5~", Scan(pc::kF4)}},
                      {At(0, "\033[5~")},
                      {Scan(pc::kF3)}}),
    test::CaseName());

// With "\033[1" and "\033[11~" both named, the shorter one can't be given at once; it waits for a
// byte that rules out the longer, or for a stall. Then the longest complete key counts and the
// rest is read again: "\033[11x" gives F9 for the first three bytes and then 1 and x as text. A
// bare "\033[" completes neither key, so it is left to the standard forms and refused.
INSTANTIATE_TEST_SUITE_P(
    LongestMatch, KeyDecoderNamedKeys,
    ::testing::Values(
        NamedKeysCase{"LongerKey", kNestedKeys, {At(0, "\033[11~")}, {Scan(pc::kF1)}},
        NamedKeysCase{
            "ShorterKeyThatStalls", kNestedKeys, {At(0, "\033[1"), Look(501)}, {Scan(pc::kF9)}},
        NamedKeysCase{
            "ShorterKeyThenText", kNestedKeys, {At(0, "\033[1x")}, {Scan(pc::kF9), Key('x')}},
        NamedKeysCase{"ShorterKeyThenThePartOfTheLongerRereadAfresh",
                      kNestedKeys,
                      {At(0, "\033[11x")},
                      {Scan(pc::kF9), Key('1'), Key('x')}},
        NamedKeysCase{"ShorterKeyThenAStalledPrefixOfTheLonger",
                      kNestedKeys,
                      {At(0, "\033[11"), Look(501)},
                      {Scan(pc::kF9), Key('1')}},
        NamedKeysCase{"PrefixThatStallsIsReadByTheStandardForms",
                      kNestedKeys,
                      {At(0, "\033["), Look(501)},
                      {kRefused}},
        NamedKeysCase{"ShorterKeyThenASequence",
                      kNestedKeys,
                      {At(0, "\033[1\033[A")},
                      {Scan(pc::kF9), Scan(pc::kUp)}}),
    test::CaseName());

// Terminal types whose keys are single control bytes, as TerminalKeySequences gives them
// (entry order: the cursor keys before kbs).
const std::vector<KeySequence> kCons25Keys{
    {"\033[A", Scan(pc::kUp)}, {"\177", Scan(pc::kDel)}, {"\b", Key(8)}};
// The byte 8 is listed twice with different keys, Left and Backspace. Unlike a longer sequence,
// where the first entry counts, a shared single byte stays Backspace if one of its entries says
// so, whatever the order.
const std::vector<KeySequence> kAdm5Keys{{"\013", Scan(pc::kUp)},
                                         {"\n", Scan(pc::kDown)},
                                         {"\b", Scan(pc::kLeft)},
                                         {"\f", Scan(pc::kRight)},
                                         {"\b", Key(8)}};
// adm3a names no Backspace key: its Backspace is taken to be ^H.
const std::vector<KeySequence> kAdm3aKeys{{"\b", Scan(pc::kLeft)}, {"\f", Scan(pc::kRight)}};
// Its arrows include CAN (24) and SUB (26), which inside a sequence would abort it, so the decoder
// has to know whether the byte stands alone. Home is given the byte 8, which stays Backspace
// although no entry names that key. F1 is two bytes and begins with the control byte 30, not with
// Esc.
const std::vector<KeySequence> kD200Keys{{"\027", Scan(pc::kUp)},   {"\032", Scan(pc::kDown)},
                                         {"\031", Scan(pc::kLeft)}, {"\030", Scan(pc::kRight)},
                                         {"\b", Scan(pc::kHome)},   {"\036q", Scan(pc::kF1)}};

// A one-byte key that also begins a longer one waits for the long delay: with 30 as Home and 30 q
// as F1, 30 x gives Home and x, and the last 30, read at 300 ms, becomes Home at the look at 801
// ms. If 30 alone is no key, a stall gives the plain code 30. Two different keys on one byte,
// neither of them Backspace, cancel, so LF stays 10. Entries for printable characters, Esc alone
// or bytes from 0x80 up have no effect, while NUL and DEL may be keys.
INSTANTIATE_TEST_SUITE_P(
    OneByteKeys, KeyDecoderNamedKeys,
    ::testing::Values(
        NamedKeysCase{"DelIsDeleteWhereBackspaceIsCtrlH",
                      kCons25Keys,
                      {At(0, "\177\b\033[A")},
                      {Scan(pc::kDel), Key(8), Scan(pc::kUp)}},
        NamedKeysCase{"CtrlHStaysBackspaceWhereLeftSharesIt",
                      kAdm5Keys,
                      {At(0, "\b\f\013\n\177")},
                      {Key(8), Scan(pc::kRight), Scan(pc::kUp), Scan(pc::kDown), Key(8)}},
        NamedKeysCase{"CtrlHStaysBackspaceWhereNoKeyIsNamedBackspace",
                      kAdm3aKeys,
                      {At(0, "\b\f\177")},
                      {Key(8), Scan(pc::kRight), Key(8)}},
        NamedKeysCase{"CtrlYIsLeftAndCtrlHStaysBackspace",
                      kD200Keys,
                      {At(0, "\031\030\b\027\032")},
                      {Scan(pc::kLeft), Scan(pc::kRight), Key(8), Scan(pc::kUp), Scan(pc::kDown)}},
        // A byte after Esc, inside a sequence or a string is no one-byte key.
        NamedKeysCase{"OnlyOnAByteReadOnItsOwn",
                      kD200Keys,
                      {At(0, "\033\031\033]0;\031\a\033[M\031\031\031")},
                      {kRefused, kRefused, kRefused}},
        NamedKeysCase{"OneByteKeyThatBeginsALongerOne",
                      {{"\036", Scan(pc::kHome)}, {"\036q", Scan(pc::kF1)}},
                      {At(0, "\036q\036x\036"), Look(300), At(300, "q\036"), Look(801)},
                      {Scan(pc::kF1), Scan(pc::kHome), Key('x'), Scan(pc::kF1), Scan(pc::kHome)}},
        NamedKeysCase{
            "PrefixOfALongerKeyWaitsLikeASequence",
            kD200Keys,
            {At(0, "\036"), Look(26), At(300, "q"), At(400, "\036"), Look(901), At(902, "q")},
            {Scan(pc::kF1), Key(30), Key('q')}},
        NamedKeysCase{"DifferingKeysWithoutBackspaceCancel",
                      {{"\n", Scan(pc::kDown)}, {"\n", Key(13)}, {"\r", Key(13)}},
                      {At(0, "\n\r")},
                      {Key(10), Key(13)}},
        NamedKeysCase{"OnlyControlBytesAndDelCanBeOneByteKeys",
                      {{"a", Scan(pc::kF1)},
                       {"\033", Scan(pc::kF2)},
                       {"\x80", Scan(pc::kIns)},
                       {"\177", Scan(pc::kF8)},
                       {std::string(1, '\0'), Scan(pc::kF3)}},
                      {At(0, "a\x80\177"s + '\0' + "\033"), Look(26)},
                      {Key('a'), kRefused, Scan(pc::kF8), Scan(pc::kF3), kEscKey}}),
    test::CaseName());

// Keys typed ahead, pushed and not taken, are kept up to kTypeAheadBound keys; the keys
// after them, until the program has taken those kept, are one refused key.
constexpr std::size_t kBound = KeyDecoder::kTypeAheadBound;

// Unlike Decode, takes nothing, so finished keys pile up in the decoder as they do while the
// program is busy. All the bytes get the same arrival time.
void PushAll(KeyDecoder& decoder, const std::string& bytes, KeyClock::time_point at) {
  for (const char byte : bytes) decoder.Push(static_cast<std::uint8_t>(byte), at);
}

// Empties the queue of finished keys but leaves pending bytes alone. Afterwards TakenArrival gives
// the time of the last key returned here, which the tests below read.
std::vector<PcKeyCode> TakeAll(KeyDecoder& decoder) {
  std::vector<PcKeyCode> keys;
  while (auto key = decoder.Take()) keys.push_back(key->Pc());
  return keys;
}

// count keys `key`, then the refused key of a dropped burst.
std::vector<PcKeyCode> KeptThenRefused(std::size_t count, PcKeyCode key) {
  // The round brackets ask for count copies of the key. The result has count + 1 entries, the
  // refused one last.
  std::vector<PcKeyCode> keys(count, key);
  keys.push_back(kRefused);
  return keys;
}

// The a's fill the queue exactly, so the first b already belongs to the burst. A million more keys
// and an arrow key must add nothing to it but their arrival time: one refused key in all, stamped
// 9 ms by the last byte of the arrow key.
TEST(KeyDecoderTypeAhead, KeepsKeysUpToTheBoundAndDropsTheRestAsOneRefusedKey) {
  KeyDecoder decoder;
  PushAll(decoder, std::string(kBound, 'a'), kStart);
  PushAll(decoder, std::string(1'000'000, 'b'), kStart + 5ms);
  PushAll(decoder, "\033[A", kStart + 9ms);
  EXPECT_EQ(TakeAll(decoder), KeptThenRefused(kBound, Key('a')));
  // The burst's key is as old as its last byte, which the tone rule asks about.
  EXPECT_EQ(decoder.TakenArrival(), kStart + 9ms);
  EXPECT_TRUE(decoder.Idle());
}

// Shows that the limit is on keys and not on bytes.
TEST(KeyDecoderTypeAhead, CountsKeysWhateverTheirBytes) {
  KeyDecoder decoder;
  std::string ups;
  // The <= is meant: it makes one sequence more than the bound, just enough to start a burst.
  for (std::size_t i = 0; i <= kBound; ++i) ups += "\033[A";
  PushAll(decoder, ups, kStart);
  // kBound keys of three bytes each are kept; the one after them is the dropped burst.
  EXPECT_EQ(TakeAll(decoder), KeptThenRefused(kBound, Scan(pc::kUp)));
}

// A burst ends when its refused key is taken, not when room appears in the queue. Otherwise x
// would be kept after keys that were lost, and the program would see a gap in the middle of the
// typing.
TEST(KeyDecoderTypeAhead, DropsKeysUntilTheProgramHasTakenTheBurst) {
  KeyDecoder decoder;
  // The b is one key too many, so the queue now holds kBound a's and the refused key after them.
  PushAll(decoder, std::string(kBound, 'a') + "b", kStart);
  // Below the bound again, yet the burst has not been taken: x belongs to it.
  EXPECT_EQ(decoder.Take(), Key('a'));
  PushAll(decoder, "x", kStart + 1ms);
  // One a has been taken already, so kBound - 1 remain. x adds no entry; it only moves the burst's
  // arrival time to 1 ms.
  EXPECT_EQ(TakeAll(decoder), KeptThenRefused(kBound - 1, Key('a')));
  EXPECT_EQ(decoder.TakenArrival(), kStart + 1ms);
  // Once the program has taken it, keys are kept again.
  PushAll(decoder, "yz", kStart + 2ms);
  // The refused key was taken by the call above, so y and z are kept as they are.
  EXPECT_EQ(TakeAll(decoder), (std::vector<PcKeyCode>{Key('y'), Key('z')}));
}

// The bytes of the burst are decoded as they come: the key after it begins where a key
// begins, and a sequence it cut is read whole, never its tail as text.
TEST(KeyDecoderTypeAhead, ReadsASequenceBegunInTheBurstAsOneKey) {
  KeyDecoder decoder;
  // The b opens the burst, and Esc [ 5 is then left unfinished. Taking all the keys ends the burst
  // but does not touch those three bytes, so the ~ that comes later completes Page Up, which is
  // kept. Had the burst swallowed them undecoded, the ~ would come out as a character.
  PushAll(decoder, std::string(kBound, 'a') + "b\033[5", kStart);
  EXPECT_EQ(TakeAll(decoder), KeptThenRefused(kBound, Key('a')));
  PushAll(decoder, "~", kStart + 1ms);
  EXPECT_EQ(TakeAll(decoder), std::vector<PcKeyCode>{Scan(pc::kPgUp)});
}

// Clear has to end the dropping as well as empty the queue. If only the keys went, z would still
// count as part of the burst and be refused.
TEST(KeyDecoderTypeAhead, ClearEndsTheBurst) {
  KeyDecoder decoder;
  // Ten keys over the bound, so a burst is certainly open when Clear is called.
  PushAll(decoder, std::string(kBound + 10, 'a'), kStart);
  decoder.Clear();
  PushAll(decoder, "z", kStart + 1ms);
  EXPECT_EQ(TakeAll(decoder), std::vector<PcKeyCode>{Key('z')});
}

}  // namespace
}  // namespace dataentry
