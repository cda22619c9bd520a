#pragma once

#include <string>

#include "measured_session.h"

namespace bench {

// Runs the libform peer (bench/libform_form.cpp; `program` is its path), types the texts of
// the four name fields into it as into dialog's form, and accepts the form with Enter.
// Fails, with the reason in `session.failure()`, where the form is not what it should be.
bool RunLibformFormScript(MeasuredSession& session, const std::string& program,
                          const std::string& term);

// Runs the echo floor (bench/echo_floor.cpp; `program` is its path), types the four name
// fields' texts into it one after the other, and ends it with Enter.
bool RunEchoFloorScript(MeasuredSession& session, const std::string& program,
                        const std::string& term);

}  // namespace bench
