#pragma once

#include "quote_import/quote.h"

// What the import shows while it runs.
namespace orv::quote_import {

// One row of the caller's screen. Whatever has a column of 0 or less is not shown.
struct ProgressRow {
  int row = 0;
  int ticker_column = 0;
  int date_column = 0;
  int status_column = 0;

  void show_start() const;
  void show_sorting() const;
  void clear_sorting() const;
  void show_quote(const Quote& quote) const;
  void show_closing() const;
};

// Takes one waiting key. True when that was ESC, and the user then confirmed it.
bool confirm_escape();

}  // namespace orv::quote_import
