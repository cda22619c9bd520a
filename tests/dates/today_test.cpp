#include "dates/today.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "dates/chrono_conversion.h"
#include "support/mdy.h"

namespace dates {
namespace {

namespace chr = std::chrono;

// Puts back the date source and the time zone that a test changes.
class TodayTest : public ::testing::Test {
 protected:
  TodayTest() {
    if (const char* tz = std::getenv("TZ")) saved_zone_ = tz;
  }
  ~TodayTest() override {
    SetDateSource(nullptr);
    if (saved_zone_) {
      setenv("TZ", saved_zone_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  static void SetZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  std::optional<std::string> saved_zone_;
};

TEST_F(TodayTest, ComesFromTheInstalledSource) {
  const DateSource before = SetDateSource([] { return DateRec{2031, 12, 9}; });
  EXPECT_EQ(before, nullptr);  // the system clock
  DateRec date;
  Today(date);
  EXPECT_EQ(date, (DateRec{2031, 12, 9}));
  EXPECT_NE(SetDateSource(nullptr), nullptr);  // gives back the source it replaces
}

// Fourteen hours east of UTC and twelve west the local dates are always one or two days
// apart, so each zone shows that the local date, not the UTC one, is taken.
TEST_F(TodayTest, WithoutASourceTakesTheSystemClockInTheLocalTimeZone) {
  struct Zone {
    const char* tz;
    chr::hours offset;
  };
  for (const Zone& zone : {Zone{"EAST-14", chr::hours{14}}, Zone{"WEST+12", chr::hours{-12}}}) {
    SetZone(zone.tz);
    const auto before = chr::system_clock::now();
    DateRec date;
    Today(date);
    const auto after = chr::system_clock::now();
    // The date may turn between the two readings of the clock.
    const DateRec first = FromYearMonthDay(chr::floor<chr::days>(before + zone.offset));
    const DateRec last = FromYearMonthDay(chr::floor<chr::days>(after + zone.offset));
    EXPECT_TRUE(date == first || date == last) << zone.tz << ": " << test::Show(date);
  }
}

}  // namespace
}  // namespace dates
