#pragma once
// The date library in one include: the date record, its arithmetic and texts, today's date
// and the conversions to and from std::chrono. Its names are in namespace dates.
#include "dates/chrono_conversion.h"
#include "dates/date_arith.h"
#include "dates/date_rec.h"
#include "dates/date_text.h"
#include "dates/today.h"
