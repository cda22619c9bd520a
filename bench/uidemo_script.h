#pragma once

#include <optional>
#include <string>

#include "measured_session.h"

namespace bench {

// The pair of a colours file (ZO24.CFG) in the program's working directory.
struct ColourPair {
  int back;
  int fore;
};

// Walks uidemo through the title, the data-entry demo (names and an address typed into
// the fields and left with Enter, a wrong zip code and a right one, numbers typed on the
// next two screens with an entry that does not convert, the last one paged through), the
// dates demo with a wrong month, a year too early and two dates, the colour screen, and
// quits. Every step is tagged with its kind; each of the four errors is shown and taken
// away with the space bar (the last with Esc). With `colours`, the program starts with that
// pair in its colours file; without, with no file and its own colours.
// Fails, with the reason in `session.failure()`, where a screen is not what it should be.
bool RunUidemoScript(MeasuredSession& session, const std::string& term,
                     std::optional<ColourPair> colours = std::nullopt);

// The same four-field form as the peers': from the title to the data-entry demo's first
// screen, the four name fields typed with Enter after each, and the peak memory read there;
// then the program is left as a user leaves it: Esc, "n" to doing it again, Esc at the main
// menu and "y" to quitting, the last key.
bool RunUidemoFormScript(MeasuredSession& session, const std::string& term);

}  // namespace bench
