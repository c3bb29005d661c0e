/*
 * Prints the closed positions of one account, page by page, as a print job under a notice. Text is
 * placed by column into a single pending line, and ending the line sends it and counts it. That
 * count, which includes the page header, decides when a new page begins. The records come in file
 * order from the open account, so the file's current position moves along while printing.
 */
#include "account_manager/account_report.h"

#include <tuple>

#include "lib/calendar/date_text.h"
#include "lib/print/printer.h"
#include "lib/program/programs.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"

namespace orv::account_manager {
namespace {

using namespace portfolio;

constexpr Rect kNoticeArea{6, 14, 11, 65};
// The columns of the page header.
constexpr int kSuiteNameColumn = 31;
constexpr int kPageLabelColumn = 71;
constexpr std::string_view kPageLabel = "Page ";
// The number follows its label directly: column 71 and five characters give 76.
constexpr int kPageNumberColumn = kPageLabelColumn + static_cast<int>(kPageLabel.size());
constexpr int kAccountLabelColumn = 4;
constexpr int kAccountCodeColumn = 13;
constexpr int kAccountNameColumn = 30;
// Of the records' lines and their header.
constexpr int kLeftPartColumn = 3;
// The page ends with the first record printed below this line.
constexpr int kFullPage = 56;

class AccountReport {
 public:
  AccountReport(OpenAccount& open, ColumnSet column_set) : open_{open}, column_set_{column_set} {}

  void print_pages() {
    // Printed before the first record is looked for, so an account without records still gives a
    // page with its header.
    print_account_report_header();
    int previous_number = 0;
    for (FoundPosition record = position_first(open_.file); record.found();
         record = position_next(open_.file)) {
      // A blank line goes before each new number, so records that share one, such as a strategy
      // and its parts, stand together. Starting from 0 gives the first record its blank line too.
      if (record.key.number() != previous_number) end_line();
      previous_number = record.key.number();
      // Looked at before each record, so ESC stops between records and never inside a line.
      if (esc_pressed()) return;
      print_record(record.key, record.position);
    }
  }

 private:
  void print_account_report_header() {
    const std::string title = "Closed Account " + today_date_text();
    // Reset before the first line goes out, so the header's nine lines count towards the page.
    lines_on_page_ = 0;
    place_print_text(kSuiteNameColumn, kSuiteName);
    end_line();
    place_print_text(centred_column(title), title);
    place_print_text(kPageLabelColumn, kPageLabel);
    place_print_text(kPageNumberColumn, std::to_string(++page_));
    end_line();
    end_line();
    place_print_text(kAccountLabelColumn, "Account:");
    place_print_text(kAccountCodeColumn, open_.account.code);
    place_print_text(kAccountNameColumn, open_.account.name);
    end_line();
    end_line();
    end_line();
    for (const HeaderRow row : {HeaderRow::Upper, HeaderRow::Lower}) {
      place_print_text(kLeftPartColumn, left_part_header(row));
      place_print_text(kLeftPartColumn + kLeftPartWidth,
                       column_set_header(column_set_, Medium::Paper, row));
      end_line();
    }
    end_line();
  }

  void print_record(const PositionKey& key, const PositionRecord& position) {
    // paint_row gives offsets within the row; this moves them to the right of the margin, under
    // the header that starts at the same column.
    const auto write = [this](int offset, std::string_view text) {
      place_print_text(kLeftPartColumn + offset, text);
    };
    paint_row(column_set_, {key, position, Medium::Paper, write});
    end_line();
    // The header leaves the count at 9, so 48 more lines, blank ones included, bring it to 57 and
    // end the page.
    if (lines_on_page_ <= kFullPage) return;
    printer_form_feed();
    print_account_report_header();
  }

  // Unlike print_at_column, drops what falls outside the line, so that a page number past 999
  // never takes a line of its own.
  void place_print_text(int column, std::string_view text) { line_.place(column, text); }

  void end_line() {
    // With nothing placed since the last call this sends an empty line, which is how the gaps in
    // the header are made.
    line_.send();
    ++lines_on_page_;
  }

  OpenAccount& open_;
  ColumnSet column_set_;
  PrintLine line_;
  int page_ = 0;
  int lines_on_page_ = 0;
};

}  // namespace

void print_account_report(OpenAccount& open, ColumnSet column_set) {
  // Held in a variable so that the notice lasts until the job is over; a temporary would be gone
  // before printing starts.
  const PrintingNotice notice{" Closed Position Account ", kNoticeArea};
  std::ignore = run_print_job([&] { AccountReport{open, column_set}.print_pages(); });
}

}  // namespace orv::account_manager
