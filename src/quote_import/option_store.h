#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quote_import/option_days.h"

namespace orv::quote_import {

// False for a symbol that is too long for the lists, or whose root could lead out of the data path.
bool can_be_option_symbol(std::string_view symbol);

// Gathers the quotes of one root and day, and writes them to the root's day file when either
// changes. A failure leaves the file's path as a bare line in the message log.
class OptionStore {
 public:
  void start(QuoteFileHeader header);
  // The ticker is the option mark and the symbol, whose root is all but its last two characters.
  // A quote is dropped without a word when its root has no day file, its series is not listed, or
  // the file's window has left its day behind; and discarded when its day holds the most series,
  // each with prices.
  Receipt store_option_quote(const Quote& quote);
  // Writes the last day, then compacts every day written.
  Result finish();

 private:
  struct FileDay {
    std::string path;
    DayNumber day;

    bool operator==(const FileDay&) const = default;
  };

  Result turn_to(const FileDay& wanted);
  Result write_current_day();
  void remember_option_file(const FileDay& written);

  QuoteFileHeader header_;
  std::optional<FileDay> current_;
  bool takes_quotes_ = false;  // The current day, whose table may still be empty.
  OptionSeriesTable table_;
  std::vector<FileDay> written_days_;
};

}  // namespace orv::quote_import
