/*
 * Classifies and lower-cases single code points by utf8proc's Unicode data. Letters of other
 * scripts count, digits and combining marks do not, and lower-casing yields one code point.
 */
#include "dataentry/fields/letters.h"

#include <utf8proc.h>

namespace dataentry {

bool IsLetter(char32_t code_point) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(code_point))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO: return true;
    default: return false;
  }
}

char32_t FoldCase(char32_t code_point) {
  return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(code_point)));
}

}  // namespace dataentry
