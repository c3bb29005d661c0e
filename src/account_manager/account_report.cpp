#include "account_manager/account_report.h"

#include <tuple>

#include "lib/calendar/date_text.h"
#include "lib/print/printer.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"

namespace orv::account_manager {
namespace {

using namespace portfolio;

constexpr Rect kNoticeArea{6, 14, 11, 65};
constexpr int kLeftPartColumn = 3;
// The page ends with the first record printed below this line.
constexpr int kFullPage = 56;

class AccountReport {
 public:
  AccountReport(OpenAccount& open, ColumnSet column_set) : open_{open}, column_set_{column_set} {}

  void print_pages() {
    print_account_report_header();
    int previous_number = 0;
    for (FoundPosition record = position_first(open_.file); record.found();
         record = position_next(open_.file)) {
      if (record.key.number() != previous_number) end_line();
      previous_number = record.key.number();
      if (esc_pressed()) return;
      print_record(record.key, record.position);
    }
  }

 private:
  void print_account_report_header() {
    const std::string title = "Closed Account " + today_date_text();
    lines_on_page_ = 0;
    place_print_text(31, "VEK Orvandis");
    end_line();
    place_print_text(centred_column(title), title);
    place_print_text(71, "Page ");
    place_print_text(76, std::to_string(++page_));
    end_line();
    end_line();
    place_print_text(4, "Account:");
    place_print_text(13, open_.account.code);
    place_print_text(30, open_.account.name);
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
    const auto write = [this](int offset, std::string_view text) {
      place_print_text(kLeftPartColumn + offset, text);
    };
    paint_row(column_set_, {key, position, Medium::Paper, write});
    end_line();
    if (lines_on_page_ <= kFullPage) return;
    printer_form_feed();
    print_account_report_header();
  }

  // From kEndOfLine on, the column sends the line instead.
  void place_print_text(int column, std::string_view text) {
    if (column < kEndOfLine) return line_.place(column, text);
    line_.send();
    ++lines_on_page_;
  }

  void end_line() { place_print_text(kEndOfLine, ""); }

  OpenAccount& open_;
  ColumnSet column_set_;
  PrintLine line_;
  int page_ = 0;
  int lines_on_page_ = 0;
};

}  // namespace

void print_account_report(OpenAccount& open, ColumnSet column_set) {
  const PrintingNotice notice{" Closed Position Account ", kNoticeArea};
  std::ignore = run_print_job([&] { AccountReport{open, column_set}.print_pages(); });
}

}  // namespace orv::account_manager
