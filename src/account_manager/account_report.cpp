#include "account_manager/account_report.h"

#include <initializer_list>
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

struct PrintText {
  int column;
  std::string_view text;
};

class AccountReport {
 public:
  AccountReport(OpenAccount& open, ColumnSet column_set) : open_{open}, column_set_{column_set} {}

  void print_pages() {
    print_account_report_header();
    int previous_number = 0;
    for (FoundPosition record = position_first(open_.file); record.found();
         record = position_next(open_.file)) {
      if (record.key.number() != previous_number) print_line({});
      previous_number = record.key.number();
      if (esc_pressed()) return;
      print_record(record.key, record.position);
    }
  }

 private:
  void print_account_report_header() {
    const std::string title = "Closed Account " + today_date_text();
    lines_on_page_ = 0;
    print_line({{31, "VEK Orvandis"}});
    print_line({{centred_column(title), title}, {71, "Page "}, {76, std::to_string(++page_)}});
    print_line({});
    print_line({{4, "Account:"}, {13, open_.account.code}, {30, open_.account.name}});
    print_line({});
    print_line({});
    for (const HeaderRow row : {HeaderRow::Upper, HeaderRow::Lower}) {
      print_columns(left_part_header(row), column_set_header(column_set_, Medium::Paper, row));
    }
    print_line({});
  }

  void print_record(const PositionKey& key, const PositionRecord& position) {
    print_columns(row_left_part(key, position),
                  row_columns(column_set_, Medium::Paper, key, position));
    if (lines_on_page_ <= kFullPage) return;
    printer_form_feed();
    print_account_report_header();
  }

  void print_columns(const std::string& left_part, const std::string& set_part) {
    print_line({{kLeftPartColumn, left_part + set_part}});
  }

  void print_line(std::initializer_list<PrintText> texts) {
    PrintLine line;
    for (const auto& [column, text] : texts) line.place(column, text);
    line.send();
    ++lines_on_page_;
  }

  OpenAccount& open_;
  ColumnSet column_set_;
  int page_ = 0;
  int lines_on_page_ = 0;
};

}  // namespace

void print_account_report(OpenAccount& open, ColumnSet column_set) {
  const PrintingNotice notice{" Closed Position Account ", kNoticeArea};
  std::ignore = run_print_job([&] { AccountReport{open, column_set}.print_pages(); });
}

}  // namespace orv::account_manager
