#pragma once
// Key scripts for the field tests, written as text: an extended key is the 0 and the
// scan code that the keyboard gives for it.
#include <string>

#include "dataentry/console/pc_keys.h"

namespace ui::test {

inline std::string Ext(pc::Scan scan) { return std::string{'\0', static_cast<char>(scan)}; }

inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kHome = Ext(pc::kHome);
inline const std::string kLeft = Ext(pc::kLeft);
inline const std::string kRight = Ext(pc::kRight);
inline const std::string kDel = Ext(pc::kDel);
inline const std::string kBackspace = "\b";

}  // namespace ui::test
