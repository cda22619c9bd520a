/*
 * Holds running day totals by month: entry 3 is 31 + 28 = 59.
 */
#include "dates/date_rec.h"

namespace ui {

const std::array<std::int16_t, 14> DaysBeforeMonth{0,   0,   31,  59,  90,  120, 151,
                                                   181, 212, 243, 273, 304, 334, 365};

}  // namespace ui
