#pragma once

namespace demo {

// The last screen of the data-entry demonstration: "Do it again?" Y sets ScreenNo to
// 1, N adds 1 to it. FieldNo is not touched.
void EndScreen();

}  // namespace demo
