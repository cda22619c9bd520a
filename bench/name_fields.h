#pragma once

// The first four fields of the data-entry demo's first screen, with the texts the
// benchmark types into them; the peer's form has the same four.
namespace bench {

struct NameField {
  const char* label;
  int width;
  const char* text;
};

inline constexpr NameField kNameFields[] = {
    {"First name:", 15, "Ada"},
    {"Last name:", 10, "Lovelace"},
    {"Address 1:", 15, "12 Elm Row"},
    {"Address 2:", 15, "Marylebone"},
};

}  // namespace bench
