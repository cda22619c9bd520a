#pragma once
// A field editor run key by key on the memory console: what the field showed, what its
// value held, where the cursor stood and how often it buzzed while each key was awaited.
#include <gtest/gtest.h>

#include <cstddef>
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

// The keys of the step tables.
inline dataentry::Key Char(char32_t c) { return dataentry::Key::Character(c); }
inline dataentry::Key Cmd(dataentry::Command command) { return dataentry::Key::Of(command); }

// One key and what the field shows after it: its value, the field's columns on screen, the
// cursor's column counted from the field's first, and whether the key buzzed.
struct FieldStep {
  dataentry::Key key;
  std::string value;
  std::string image;
  int cursor = 0;
  bool buzz = false;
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

// Runs edit on the steps' keys and checks what was seen after each key against its step;
// gives what was seen before the first key, for the caller's own checks.
inline FieldSeen ExpectFieldSteps(dataentry::MemoryConsole& console, dataentry::Place at, int width,
                                  const std::vector<FieldStep>& steps,
                                  const std::function<void()>& edit,
                                  const std::function<std::string()>& value) {
  std::vector<dataentry::Key> keys;
  keys.reserve(steps.size());
  for (const FieldStep& step : steps) keys.push_back(step.key);
  const std::vector<FieldSeen> seen = RunFieldSteps(console, at, width, keys, edit, value);
  EXPECT_EQ(seen.size(), steps.size() + 1);
  if (seen.size() != steps.size() + 1) return {};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const FieldStep& step = steps[i];
    const FieldSeen& after = seen[i + 1];
    SCOPED_TRACE("after key " + std::to_string(i + 1));
    EXPECT_EQ(after.value, step.value);
    EXPECT_EQ(after.image, step.image);
    EXPECT_EQ(after.cursor, step.cursor);
    EXPECT_EQ(after.buzzes - seen[i].buzzes, step.buzz ? 1 : 0);
  }
  return seen[0];
}

}  // namespace test
