#pragma once

#include <string>

#include "measured_session.h"

namespace bench {

// Types the texts of the four name fields into a form that shows them, Down between the
// fields: dialog's and the libform peer's alike.
bool FillNameFields(MeasuredSession& session);

// Runs `dialog --form` with the four name fields of the data-entry demo's first screen,
// types the same texts into them (Down arrow between them) and accepts the form with
// Enter. `dialog` is the program's path. Fails, with the reason in `session.failure()`,
// where the form is not what it should be.
bool RunDialogFormScript(MeasuredSession& session, const std::string& dialog,
                         const std::string& term);

}  // namespace bench
