#include "dataentry/console/colors.h"

#include "dataentry/console/console.h"

namespace dataentry {

std::int16_t BackColor = 0;
std::int16_t ForeColor = 7;
bool MonoScreen = false;

namespace {
// Only the low 8 bits of a colour reach the console.
std::uint8_t Low8(std::int16_t color) { return static_cast<std::uint8_t>(color & 0xff); }
}  // namespace

void ReverseVideo() {
  SetTextColor(Low8(BackColor));
  SetBackground(Low8(ForeColor));
}

void NormalVideo() {
  SetTextColor(Low8(ForeColor));
  SetBackground(Low8(BackColor));
}

void EmphasisOn() {
  const int partner = (ForeColor >= 0 && ForeColor <= 7) ? ForeColor + 8 : ForeColor - 8;
  SetTextColor(static_cast<std::uint8_t>(partner & 0xff));
}

void EmphasisOff() { SetTextColor(Low8(ForeColor)); }

void ApplyColors() {
  SetBackground(Low8(BackColor));
  SetBorderColor(Low8(BackColor));
  SetTextColor(Low8(ForeColor));
}

void InitScreen() {
  MonoScreen = GetVideoMode() == 7;
  BackColor = MonoScreen ? 0 : 1;
  ForeColor = 7;
  ApplyColors();
  BreakCheck(false);
}

}  // namespace dataentry
