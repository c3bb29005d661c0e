/*
 * Prints the outcome of an analysis, either the lists of highest and lowest coefficients or the
 * single coefficient of a pair. Both reports pass a function that prints their pages to print_job,
 * which runs it while a notice is on the screen. Lines are put together column by column and
 * closed with end_print_line, which also makes the blank lines.
 */
#include "correlation/printouts.h"

#include <functional>
#include <tuple>

#include "lib/print/printer.h"
#include "lib/screen/window.h"
#include "lib/text/value_text.h"

namespace orv::correlation {
namespace {

// Counts result lines only; the heading and the blank line between the two lists come on top.
constexpr int kLinesPerPage = 50;

constexpr int kCoefficientHeadColumn = 10;
constexpr int kCoefficientColumn = 16;
constexpr int kTickerColumn = 25;
constexpr int kDescriptionColumn = 34;

constexpr int kPairLabelColumn = 16;
constexpr int kPairValueColumn = 32;

void print_job(const std::function<void()>& print_pages) {
  const PrintingNotice notice{" Analysis Report "};
  // The outcome of the job is dropped on purpose, so the callers aren't told whether the printing
  // succeeded.
  std::ignore = run_print_job(print_pages);
}

void print_centred(std::initializer_list<std::string> lines) {
  for (const std::string& line : lines) {
    print_at_column(title_column(line), line);
    end_print_line();
  }
}

void print_labelled(std::string_view label, std::string_view value) {
  print_at_column(kPairLabelColumn, label);
  print_at_column(kPairValueColumn, value);
  end_print_line();
}

void print_symbol(std::string_view label, const NamedSymbol& named) {
  print_labelled(label, named.symbol);
  print_labelled("", named.description);
  end_print_line();
}

}  // namespace

void print_correlation_report(const Request& request, const Results& results) {
  // Runs on through both lists. With 30 lines in each, the second page begins at the 21st of the
  // lowest. for_each copies print_line, but the copies share this count by reference.
  int printed = 0;
  const auto print_line = [&](const ResultLine& line) {
    // The break comes before a line, not after one, so exactly 50 lines leave no empty page
    // behind. Without the test for 0, the first line would feed a page just after the heading.
    if (printed > 0 && printed % kLinesPerPage == 0) {
      printer_form_feed();
      print_correlation_report_header(request);
    }
    print_at_column(kCoefficientColumn, line.coefficient);
    print_at_column(kTickerColumn, line.ticker);
    print_at_column(kDescriptionColumn, line.description);
    end_print_line();
    ++printed;
  };
  print_job([&] {
    print_correlation_report_header(request);
    std::ranges::for_each(results.highest, print_line);
    end_print_line();
    std::ranges::for_each(results.lowest, print_line);
  });
}

void print_correlation_report_header(const Request& request) {
  print_centred({"", module_title(WithVersion::No),
                 ' ' + period_name(request.timeframe.period) + " Analysis ",
                 analysis_kind_name(request.kind), date_range_text(request.timeframe), "",
                 request.reference.symbol + "   " + request.reference.description, ""});
  print_at_column(kCoefficientHeadColumn, kCoefficientLabel);
  print_at_column(kTickerColumn, kind_column_label(request.kind));
  end_print_line();
  // The first call ends the line of column labels, and this one leaves a blank line below it.
  end_print_line();
}

void print_pair_report(const Request& request, int coefficient) {
  print_job([&] {
    print_centred({"", data_base_heading(request.timeframe.period),
                   analysis_kind_name(request.kind),
                   date_range_text(request.timeframe, kMonthDayYear), "", ""});
    print_symbol(kind_reference_label(request.kind), request.reference);
    print_symbol("Ticker", request.ticker);
    print_labelled(kCoefficientLabel, std::to_string(coefficient));
  });
}

}  // namespace orv::correlation
