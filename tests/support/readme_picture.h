#pragma once
// The pictures of screens in README.md: each the fenced block that follows a line
// "<!-- screen: <name> -->", its rows without their trailing blanks.
#include <gtest/gtest.h>

#include <string_view>

#include "golden_screen.h"

namespace test {

// Reads the picture of that name, each of its 25 lines filled up with blanks to 80
// columns; fails, saying why, when there is none or it does not have that shape.
::testing::AssertionResult ReadReadmePicture(std::string_view name, ScreenRows& rows);

}  // namespace test
