#pragma once
// Key scripts written as text for MemoryConsole::Type: an ordinary key is its code, an
// extended key the 0 and the scan code that the keyboard gives for it.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "dataentry/console/pc_keys.h"

namespace test {

inline std::string Ext(dataentry::pc::Scan scan) {
  return std::string{'\0', static_cast<char>(scan)};
}
inline std::string CtrlKey(char letter) {
  return std::string(1, static_cast<char>(dataentry::pc::Ctrl(letter)));
}

inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";
inline const std::string kSpace = " ";
inline const std::string kErase = CtrlKey('Y');
inline const std::string kHome = Ext(dataentry::pc::kHome);
inline const std::string kLeft = Ext(dataentry::pc::kLeft);
inline const std::string kRight = Ext(dataentry::pc::kRight);
inline const std::string kUp = Ext(dataentry::pc::kUp);
inline const std::string kDown = Ext(dataentry::pc::kDown);
inline const std::string kPgUp = Ext(dataentry::pc::kPgUp);
inline const std::string kPgDn = Ext(dataentry::pc::kPgDn);
inline const std::string kDel = Ext(dataentry::pc::kDel);
inline const std::string kF2 = Ext(dataentry::pc::kF2);

// keys typed times over.
inline std::string Repeated(std::string_view keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

// A key script as a table row's output shows it: the keys above by name, another extended
// key as "Ext" and its scan code, a Ctrl letter as "Ctrl-" and the letter, a printable
// character as itself and any other code as its number in angle brackets.
inline std::string KeyNames(std::string_view keys) {
  const std::array<std::pair<const std::string*, const char*>, 13> named{{
      {&kEnter, "Enter"},
      {&kEsc, "Esc"},
      {&kBackspace, "Backspace"},
      {&kSpace, "Space"},
      {&kHome, "Home"},
      {&kLeft, "Left"},
      {&kRight, "Right"},
      {&kUp, "Up"},
      {&kDown, "Down"},
      {&kPgUp, "PgUp"},
      {&kPgDn, "PgDn"},
      {&kDel, "Del"},
      {&kF2, "F2"},
  }};
  std::string names;
  bool after_character = false;  // characters typed one after another stand together
  const auto add = [&](const std::string& token, bool character) {
    if (!names.empty() && !(character && after_character)) names += ' ';
    names += token;
    after_character = character;
  };
  while (!keys.empty()) {
    const auto* const known = std::find_if(
        named.begin(), named.end(), [&](const auto& key) { return keys.starts_with(*key.first); });
    if (known != named.end()) {
      add(known->second, false);
      keys.remove_prefix(known->first->size());
      continue;
    }
    const auto code = static_cast<unsigned char>(keys.front());
    keys.remove_prefix(1);
    if (code == 0 && !keys.empty()) {
      add("Ext" + std::to_string(static_cast<unsigned char>(keys.front())), false);
      keys.remove_prefix(1);
    } else if (code >= 1 && code <= 26) {
      add("Ctrl-" + std::string(1, static_cast<char>('A' + code - 1)), false);
    } else if (code > ' ' && code < 127) {
      add(std::string(1, static_cast<char>(code)), true);
    } else {
      add("<" + std::to_string(code) + ">", false);
    }
  }
  return names.empty() ? "nothing" : names;
}

}  // namespace test
