#pragma once
// The screen as it stood when the program waited for the last key of a MemoryConsole's
// script: what the user saw before pressing it.
#include "dataentry/console/memory_console.h"
#include "dataentry/console/screen_model.h"

namespace ui::test {

class LastKeyWaitScreen {
 public:
  explicit LastKeyWaitScreen(MemoryConsole& console) : console_(console) {
    console_.OnKeyWait([this] {
      if (console_.KeysLeft() > 0) screen_ = console_.Screen();
    });
  }
  ~LastKeyWaitScreen() { console_.OnKeyWait({}); }
  LastKeyWaitScreen(const LastKeyWaitScreen&) = delete;
  LastKeyWaitScreen& operator=(const LastKeyWaitScreen&) = delete;

  const ScreenModel& Screen() const { return screen_; }

 private:
  MemoryConsole& console_;
  ScreenModel screen_;
};

}  // namespace ui::test
