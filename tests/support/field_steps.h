#pragma once
// A field editor run key by key on the memory console: what the field showed, what its
// value held, where the cursor stood and how often it buzzed while each key was awaited.
#include <functional>
#include <string>
#include <vector>

#include "dataentry/console/key.h"
#include "dataentry/console/memory_console.h"
#include "dataentry/console/place.h"

namespace test {

struct FieldSeen {
  std::string image;  // the field's columns on screen
  std::string value;
  int cursor;  // the cursor's column counted from the field's first
  int buzzes;
};

// Presses the keys and runs edit until they run out (KeysExhausted). Gives what was seen
// before the first key and after each; value reads the editor's value.
inline std::vector<FieldSeen> RunFieldSteps(dataentry::MemoryConsole& console, dataentry::Place at,
                                            int width, const std::vector<dataentry::Key>& keys,
                                            const std::function<void()>& edit,
                                            const std::function<std::string()>& value) {
  std::vector<FieldSeen> seen;
  console.OnKeyWait([&] {
    seen.push_back({console.Text(at, width), value(), console.Screen().Cursor().col - at.col,
                    console.BuzzCount()});
  });
  for (const dataentry::Key& key : keys) console.Press(key);
  try {
    edit();
  } catch (const dataentry::KeysExhausted&) {
  }
  console.OnKeyWait({});
  return seen;
}

}  // namespace test
