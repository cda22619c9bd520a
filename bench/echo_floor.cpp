// The least a program can do for a typed key: read it and write it back. Shows "Echo: " on
// a raw terminal, echoes every byte after it until Enter, and ends with 0. The terminal
// benchmark types the four name fields' texts into it for the floor of the CPU a key costs
// on the machine, whatever the program does with it.
#include <termios.h>
#include <unistd.h>

int main() {
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return 2;
  termios raw = saved;
  cfmakeraw(&raw);
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return 2;
  constexpr char kLabel[] = "\x1b[H\x1b[2JEcho: ";
  int status = write(STDOUT_FILENO, kLabel, sizeof kLabel - 1) > 0 ? 0 : 2;
  char byte = 0;
  while (status == 0 && read(STDIN_FILENO, &byte, 1) == 1 && byte != '\r') {
    if (write(STDOUT_FILENO, &byte, 1) != 1) status = 2;
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return status;
}
