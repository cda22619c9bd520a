/*
 * Checks when a scripted console calls its key-wait hook, by noting inside the hook how many codes
 * the script still holds.
 */
#include "dataentry/console/memory_console.h"

#include <gtest/gtest.h>

#include <vector>

namespace dataentry {
namespace {

TEST(MemoryConsole, CallsTheKeyWaitHookBeforeEachKeyButNotBeforeAScanCode) {
  MemoryConsole console;
  // Three keys but four codes: Extended gives 0 and then the scan code, so the count falls from 3
  // to 1.
  console.Key('a').Extended(pc::kUp).Key(0xff);
  std::vector<std::size_t> keys_left_at_wait;
  console.OnKeyWait([&] { keys_left_at_wait.push_back(console.KeysLeft()); });
  EXPECT_EQ(console.ReadKeyCode(), 'a');
  EXPECT_EQ(console.ReadKeyCode(), 0);
  EXPECT_EQ(console.ReadKeyCode(), pc::kUp);
  EXPECT_EQ(console.ReadKeyCode(), 0xff);
  EXPECT_THROW(console.ReadKeyCode(), KeysExhausted);
  // Once per key, the last when no key was left.
  EXPECT_EQ(keys_left_at_wait, (std::vector<std::size_t>{4, 3, 1, 0}));
}

}  // namespace
}  // namespace dataentry
