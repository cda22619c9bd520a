/*
 * Writes numbers in columns, the cutting form built on the padding one.
 */
#include "text/right_aligned.h"

namespace ui {

std::string RightAligned(long long value, int width) {
  std::string form = std::to_string(value);
  // The size is cast to int so that a negative width compares as smaller.
  if (static_cast<int>(form.size()) < width) form.insert(0, width - form.size(), ' ');
  return form;
}

std::string FixedWidth(long long value, int width) {
  if (width < 1) return std::string();
  return RightAligned(value, width).substr(0, static_cast<std::size_t>(width));
}

}  // namespace ui
