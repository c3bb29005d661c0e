#pragma once

#include <optional>
#include <string_view>

#include "lib/result.h"
#include "platform/text_file.h"
#include "quote_import/import_screen.h"

// The quote import: from the quote file into the price histories, the breadth file and the option
// day files. It creates none of them.
namespace orv::quote_import {

// The stores that a run fills. The quotes of the others are ignored.
struct RunOptions {
  bool breadth = false;
  bool stocks = false;  // And indexes.
  bool options = false;

  // From three letters in this order, of which 'Y' turns a store on: "NYN".
  static RunOptions from_letters(std::string_view letters);
};

// The message that says a run discarded quotes, in the help file of the program that runs the
// import, which is the correlation's.
inline constexpr int kQuotesDiscardedMessage = 30;

// Imports "VEKDATA.DAT" of the directory, which ends in a backslash, or else the given stream. Each
// discarded quote gets an entry in the message log, and a message at the end says that there are
// some.
//
// Failed when the user or a full disk stopped the run. Otherwise the first failure of a file
// operation, after which the run went on; or Ok, also when there is no quote file. A quote file
// that is there but won't open, such as a directory, has its path logged as a bare line, and gives
// the open's error number, or the log's when that is a full disk; no store is touched.
Result run_quote_import(RunOptions options, ProgressRow progress, std::string_view directory,
                        std::optional<platform::TextReader> stream = std::nullopt);

}  // namespace orv::quote_import
