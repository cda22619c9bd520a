// A small full-screen program that the harness tests drive: it shows its setting (its
// locale among it), some
// coloured and emphasised text, each key it reads and the text typed so far.
// Keys: q ends (exit 0); E ends and reports on stdout (exit 7); K ends without restoring
// the terminal (exit 5); A aborts; B rings the bell; H ignores SIGTERM from then on;
// S shows "slow..." and, after a pause of 300 ms, "slow done".
// Arguments "define <bytes> <code>": ncurses reads <bytes> as the key <code> (a key the
// terminal's entry lacks).
#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kTextRow = 6;  // 0-based rows of the screen's parts
constexpr int kKeyRow = 9;
constexpr int kSlowRow = 11;
constexpr int kCursorRow = 14;

// The locale the environment names and its character set, as a program taking it would see
// them; the probe itself stays in the C locale.
std::string LocaleSetting() {
  const char* named = std::setlocale(LC_ALL, "");
  const std::string setting =
      named == nullptr ? std::string("locale=? codeset=?")
                       : std::string("locale=") + named + " codeset=" + nl_langinfo(CODESET);
  std::setlocale(LC_ALL, "C");
  return setting;
}

void ShowSetting(int argc, char** argv, const std::string& locale) {
  mvprintw(0, 0, "e2e probe TERM=%s colors=%d", termname(), has_colors() ? COLORS : 0);
  char cwd[512] = "?";
  if (getcwd(cwd, sizeof cwd) == nullptr) cwd[0] = '?';
  mvprintw(1, 0, "cwd=%s", cwd);
  std::string args = "args=";
  for (int i = 1; i < argc; ++i) {
    if (i > 1) args += '|';
    args += argv[i];
  }
  mvaddstr(2, 0, args.c_str());
  mvaddstr(3, 0, locale.c_str());
}

// Row 5: red on blue, bright yellow (bold yellow below 16 colours), then the attributes.
void ShowColours() {
  attr_t bright = A_NORMAL;
  if (has_colors()) {
    start_color();
    init_pair(1, COLOR_RED, COLOR_BLUE);
    init_pair(2, COLORS >= 16 ? COLOR_YELLOW + 8 : COLOR_YELLOW, COLOR_BLACK);
    bright = COLOR_PAIR(2) | (COLORS >= 16 ? A_NORMAL : A_BOLD);
  }
  attrset(has_colors() ? COLOR_PAIR(1) : A_NORMAL);
  mvaddstr(4, 0, "RED-ON-BLUE");
  attrset(bright);
  mvaddstr(4, 12, "BRIGHT");
  const struct {
    int col;
    attr_t attr;
    const char* text;
  } emphasis[] = {{20, A_BOLD, "BOLD"},
                  {25, A_REVERSE, "REVERSE"},
                  {33, A_BLINK, "BLINK"},
                  {39, A_UNDERLINE, "UNDERLINE"}};
  for (const auto& e : emphasis) {
    attrset(e.attr);
    mvaddstr(4, e.col, e.text);
  }
  attrset(A_NORMAL);
}

void ShowKey(int count, int key, std::string& text) {
  mvprintw(kKeyRow, 0, "key #%d: [%d] %s", count, key, keyname(key));
  clrtoeol();
  if (key >= ' ' && key < 127 && text.size() < 60) text += static_cast<char>(key);
  mvprintw(kTextRow, 0, "text: %s", text.c_str());
  clrtoeol();
}

void ShowSlowly() {
  mvaddstr(kSlowRow, 0, "slow...");
  refresh();
  napms(300);
  mvaddstr(kSlowRow, 0, "slow done");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string locale = LocaleSetting();
  initscr();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  if (argc == 4 && std::string(argv[1]) == "define") define_key(argv[2], std::atoi(argv[3]));
  set_escdelay(45);  // after an Esc, a timed poll long enough that idle must tell it from a wait
  ShowColours();
  ShowSetting(argc, argv, locale);
  std::string text;
  for (int count = 0;; ++count) {
    move(kCursorRow, count % COLS);  // the cursor's column tells how many keys were read
    const int key = getch();
    switch (key) {
      case 'q': endwin(); return 0;
      case 'E':
        endwin();
        std::printf("probe: report after restore\n");
        return 7;
      case 'K': std::exit(5);
      case 'A': std::abort();
      case 'B': beep(); break;
      case 'H': std::signal(SIGTERM, SIG_IGN); break;
      case 'S': ShowSlowly(); break;
      default: break;
    }
    ShowKey(count + 1, key, text);
  }
}
