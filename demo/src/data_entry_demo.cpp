/*
 * Runs the five demonstration screens over one record, so entries survive moving back and forth.
 * Each screen changes the shared ScreenNo, and the loop folds it into range before using it as an
 * index.
 */
#include "demo/data_entry_demo.h"

#include <array>

#include "dataentry/console/navigation.h"
#include "demo/booleans_screen.h"
#include "demo/demo_record.h"
#include "demo/end_screen.h"
#include "demo/number_screen.h"
#include "demo/strings_screen.h"

namespace demo {

using namespace dataentry;

namespace {

constexpr std::int16_t kLastScreen = 5;

// Screen n is kScreens[n - 1].
constexpr std::array<void (*)(DemoRecord&), kLastScreen> kScreens{
    StringsScreen, IntegersScreen, RealsScreen, BooleansScreen, [](DemoRecord&) { EndScreen(); }};

}  // namespace

std::int16_t FoldScreenNo(std::int16_t screen_no) {
  if (screen_no < 1) return 1;
  // 6 passes through and ends the loop, while anything higher returns to screen 5.
  if (screen_no > kLastScreen + 1) return kLastScreen;
  return screen_no;
}

void DataEntryDemo() {
  ScreenNo = 1;
  DemoRecord record;
  InitDemoRecord(record);
  while (ScreenNo <= kLastScreen) {
    kScreens[ScreenNo - 1](record);
    ScreenNo = FoldScreenNo(ScreenNo);
  }
  FieldNo = 1;
}

}  // namespace demo
