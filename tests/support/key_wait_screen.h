#pragma once
// The screen as it stood when the program waited for the last key of a MemoryConsole's
// script: what the user saw before pressing it.
#include "dataentry/console/memory_console.h"
#include "dataentry/console/screen_model.h"

namespace test {

class LastKeyWaitScreen {
 public:
  explicit LastKeyWaitScreen(dataentry::MemoryConsole& console) : console_(console) {
    console_.OnKeyWait([this] {
      if (console_.KeysLeft() > 0) screen_ = console_.Screen();
    });
  }
  ~LastKeyWaitScreen() { console_.OnKeyWait({}); }
  LastKeyWaitScreen(const LastKeyWaitScreen&) = delete;
  LastKeyWaitScreen& operator=(const LastKeyWaitScreen&) = delete;

  const dataentry::ScreenModel& Screen() const { return screen_; }

 private:
  dataentry::MemoryConsole& console_;
  dataentry::ScreenModel screen_;
};

}  // namespace test
