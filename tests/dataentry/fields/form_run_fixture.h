#pragma once
// A declared screen run on a script of keys on the memory console, with what the error line
// and the cursor showed at each key awaited.
#include <string>
#include <vector>

#include "dataentry/console/screen_model.h"
#include "dataentry/fields/form_screen.h"
#include "dataentry/text/line_text.h"
#include "support/console_fixture.h"

namespace dataentry {

class FormRunTest : public ConsoleTest {
 protected:
  FormRunTest() {
    ScreenNo = 5;
    console.OnKeyWait([this] {
      const std::string row = StripTrailing(console.Row(kErrorRow), ' ');
      if (!row.empty()) error_line.push_back(StripLeading(row, ' '));
      cursors.push_back(console.Screen().Cursor());
    });
  }
  ~FormRunTest() override { console.OnKeyWait({}); }

  // Runs the screen on the keys; true when it ended before they ran out.
  bool Run(const FormScreen& screen, const std::string& keys, Entry entry = Entry::kForward) {
    console.Type(keys);
    try {
      RunFormScreen(screen, entry);
      return true;
    } catch (const KeysExhausted&) {
      return false;
    }
  }

  std::vector<std::string> error_line;  // each text seen on row 23 while a key was awaited
  std::vector<Place> cursors;           // where the cursor stood at each key awaited
};

}  // namespace dataentry
