#pragma once

namespace demo {

// The closing lines; ends the program with exit code 0, the cursor at column 1 of
// row 15 and the colours as they are.
[[noreturn]] void FarewellScreen();

}  // namespace demo
