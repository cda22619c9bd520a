/*
 * Checks two ways of writing a number right-aligned, one that outgrows a narrow width and one that
 * cuts to it.
 */
#include "dataentry/text/right_aligned.h"

#include <gtest/gtest.h>

#include <string>

namespace dataentry {
namespace {

TEST(RightAligned, PadsWithBlanksAndKeepsALongerFormWhole) {
  struct Row {
    long long value;
    int width;
    std::string text;
  };
  // The sign takes a column: -5 in 3 gets one blank. A width of zero or less adds no padding.
  const Row rows[] = {
      {5, 3, "  5"},       {-5, 3, " -5"}, {123, 3, "123"}, {12345, 3, "12345"},
      {-1234, 4, "-1234"}, {0, 0, "0"},    {7, -2, "7"},    {-32768, 8, "  -32768"},
  };
  for (const Row& r : rows) EXPECT_EQ(RightAligned(r.value, r.width), r.text) << r.value;
}

TEST(FixedWidth, FillsExactlyTheColumnsCuttingALongerForm) {
  struct Row {
    long long value;
    int width;
    std::string text;
  };
  // A cut keeps the leading characters, so 100 in 2 columns gives 10; no columns give an empty
  // text.
  const Row rows[] = {
      {5, 2, " 5"},   {12, 2, "12"},      {100, 2, "10"},    {-5, 2, "-5"},
      {-15, 2, "-1"}, {10000, 4, "1000"}, {-123, 4, "-123"}, {-1234, 4, "-123"},
      {7, 3, "  7"},  {7, 0, ""},         {7, -1, ""},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(FixedWidth(r.value, r.width), r.text) << r.value << " in " << r.width;
  }
}

}  // namespace
}  // namespace dataentry
