/*
 * Fills a new data directory by running a table of stages in order, up to the first that fails.
 * write_sample makes its checks before any stage runs, so a refused call writes nothing.
 */
#include "sample/sample.h"

#include "lib/files/file_error.h"
#include "sample/accounts.h"
#include "sample/data_directory.h"
#include "sample/help_texts.h"
#include "sample/market.h"
#include "store/breadth_file.h"

namespace orv::sample {
namespace {

using Stage = Result (*)(const SampleOptions&);

// In order; a stage may read what those before it wrote. Further kinds of data belong at the end.
constexpr Stage kStages[] = {
    [](const SampleOptions& options) {
      // Has to come first: later stages take their paths from the parameters in force.
      return write_parameters(standard_parameters(trading_day_on_or_before(options.last_date)));
    },
    [](const SampleOptions&) { return write_help_files(); },
    write_market,
    write_accounts,
    [](const SampleOptions& options) {
      return create_breadth_file(trading_day_on_or_after(options.first_date));
    },
};

}  // namespace

Result write_sample(const SampleOptions& options) {
  if (file_exists(kParametersFile)) {
    show_open_error(FileErrorKind::AlreadyExists, kParametersFile);
    return Result::Failed;
  }
  // The limits are tested first, so the calendar is asked about a date in range. A span of just a
  // Saturday and Sunday is refused, as the next trading day falls after it.
  if (!options.within_limits() || trading_day_on_or_after(options.first_date) > options.last_date) {
    return Result::Missing;
  }
  for (const Stage stage : kStages) {
    if (const Result result = stage(options); failed(result)) return result;
  }
  return Result::Ok;
}

}  // namespace orv::sample
