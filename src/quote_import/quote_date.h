#pragma once

#include <string_view>

#include "lib/calendar/day_number.h"

namespace orv::quote_import {

enum class DateVerdict { AllZero = -1, NoSuchDate = 0, Accepted = 1, OneSeparator = 2 };

struct QuoteDate {
  DateVerdict verdict = DateVerdict::NoSuchDate;
  DayNumber day = 0;  // Of an accepted date.

  bool accepted() const { return verdict == DateVerdict::Accepted; }
};

// Reads a quote line's date field. With '/', '-' or '.' between its parts it is month, day, year,
// or year, month, day when the first is above 12. Without, it is YYMMDD, MMDDYY, CCYYMMDD or
// MMDDCCYY, whichever first makes a date. A year written in full keeps its century.
QuoteDate normalize_quote_date(std::string_view field);

}  // namespace orv::quote_import
