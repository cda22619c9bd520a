#pragma once

#include <string>

#include "measured_session.h"

namespace bench {

// Walks uidemo through the title, the data-entry demo (names and an address typed into
// the fields and left with Enter, a wrong zip code and a right one, the other screens paged
// through), the dates demo with two dates typed, the colour screen, and quits.
// Fails, with the reason in `session.failure()`, where a screen is not what it should be.
bool RunUidemoScript(MeasuredSession& session, const std::string& term);

}  // namespace bench
