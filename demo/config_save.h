#pragma once

namespace ui {

// Writes BackColor and ForeColor as the one record of the file bound to ConfigFile
// (words 2-63 zero). The record goes to a new file beside it, which then replaces it,
// so a failure leaves the old file as it was; every failure ends the program with
// the run-time error stop. An existing file that may not be written is access denied.
void SaveConfig();

}  // namespace ui
