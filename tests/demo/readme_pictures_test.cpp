// The README's pictures of the screens: each is its golden screen, and the golden screen is
// what the model shows after the picture's key script.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "case_table.h"
#include "console_fixture.h"
#include "demo/data_entry_demo.h"
#include "demo/dates_demo.h"
#include "demo/main_menu.h"
#include "demo/today_text.h"
#include "golden_screen.h"
#include "keys.h"
#include "readme_picture.h"

namespace demo {

using namespace dataentry;
using namespace dates;
namespace {

using namespace test;

struct PictureCase {
  std::string name;  // of the golden screen and of the README's picture
  std::string keys;  // typed until the screen waits for the next key
  std::function<void()> run;
};

class ReadmePictureTest : public ConsoleTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ReadmePictureTest, IsTheGoldenScreenThatTheModelShows) {
  const PictureCase& c = GetParam();
  console.SetDate({1999, 12, 25});
  SetTodayText();
  console.Type(c.keys);
  EXPECT_THROW(c.run(), KeysExhausted);
  EXPECT_TRUE(test::MatchesGoldenScreen(console, c.name));
  test::ScreenRows picture;
  ASSERT_TRUE(test::ReadReadmePicture(c.name, picture));
  EXPECT_TRUE(test::MatchesGoldenRows(picture, c.name)) << "README.md's picture " << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ReadmePictureTest,
    ::testing::Values(PictureCase{"main_menu", "", [] { MainLoop(); }},
                      PictureCase{"strings_screen", "", [] { DataEntryDemo(); }},
                      PictureCase{"dates_two_dates", "07042024" + kEnter + "03151987" + kEnter,
                                  [] { DatesDemo(); }}),
    test::CaseName());

}  // namespace
}  // namespace demo
