#pragma once

namespace ui {

// Writes BackColor and ForeColor as the one record of the file bound to ConfigFile
// (words 2-63 zero). An existing regular file is overwritten in place, so it keeps its
// inode, owner, mode and links and needs no new space; a failure puts its old first bytes
// back. Only a missing file is created, and it is removed again if it cannot be finished.
// No other file is written. Every failure ends the program with the run-time error stop.
void SaveConfig();

}  // namespace ui
