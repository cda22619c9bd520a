#pragma once

namespace demo {

// Writes BackColor and ForeColor as the one record of the file bound to ConfigFile
// (words 2-63 zero). An existing regular file is overwritten in place, so it keeps its
// inode, owner, mode and links and needs no new space; a failure puts its old first bytes
// back. Only a missing file is created: written and synced without a name, then given the
// name, so that it appears complete or not at all; where the file system cannot make a file
// without a name, created by its name and removed again if it cannot be finished. No other
// file is written, and nothing is ever renamed over a file. Every failure ends the program
// with the run-time error stop.
void SaveConfig();

}  // namespace demo
