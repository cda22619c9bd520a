// The four name fields of the data-entry demo's first screen as a form of ncurses' form
// library: the peer whose CPU per key, start-up, exit and memory the terminal benchmark
// sets beside uidemo's.
// Typed characters go into the current field, Down and Up move between the fields,
// Backspace takes a character back; Enter accepts the form and ends the program with 0,
// the fields' texts on standard error one a line (as dialog --form gives them); Esc ends
// it with 1.
#include <curses.h>
#include <form.h>

#include <array>
#include <cstdio>
#include <iterator>
#include <string>

#include "name_fields.h"

namespace {

constexpr int kTitleRow = 1;
constexpr int kFirstRow = 3;
constexpr int kLabelCol = 2;
constexpr int kFieldCol = 15;
constexpr int kEsc = 27;

// The buffer of a field without the blanks that pad it.
std::string TextOf(FIELD* field) {
  std::string text = field_buffer(field, 0);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

int main() {
  initscr();
  cbreak();
  noecho();
  keypad(stdscr, TRUE);

  constexpr std::size_t kCount = std::size(bench::kNameFields);
  std::array<FIELD*, kCount + 1> fields{};
  for (std::size_t i = 0; i < kCount; ++i) {
    fields[i] =
        new_field(1, bench::kNameFields[i].width, kFirstRow + static_cast<int>(i), kFieldCol, 0, 0);
    set_field_back(fields[i], A_UNDERLINE);
    field_opts_off(fields[i], O_AUTOSKIP);
  }
  FORM* form = new_form(fields.data());
  post_form(form);  // clears the window first: the texts around the fields come after it
  mvaddstr(kTitleRow, kLabelCol, "Enter a name and an address");
  for (std::size_t i = 0; i < kCount; ++i)
    mvaddstr(kFirstRow + static_cast<int>(i), kLabelCol, bench::kNameFields[i].label);
  pos_form_cursor(form);
  refresh();

  int status = -1;
  while (status < 0) {
    const int key = getch();
    switch (key) {
      case KEY_DOWN: form_driver(form, REQ_NEXT_FIELD); break;
      case KEY_UP: form_driver(form, REQ_PREV_FIELD); break;
      case KEY_BACKSPACE:
      case 127:
      case '\b': form_driver(form, REQ_DEL_PREV); break;
      case '\r':
      case '\n':
      case KEY_ENTER:
        form_driver(form, REQ_VALIDATION);
        status = 0;
        break;
      case kEsc: status = 1; break;
      case ERR: status = 2; break;
      default: form_driver(form, key); break;
    }
  }

  unpost_form(form);
  endwin();
  if (status == 0)
    for (std::size_t i = 0; i < kCount; ++i)
      std::fprintf(stderr, "%s\n", TextOf(fields[i]).c_str());
  free_form(form);
  for (std::size_t i = 0; i < kCount; ++i) free_field(fields[i]);
  return status;
}
