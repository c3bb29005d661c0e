#pragma once

#include <string>
#include <string_view>

#include "closed_report/rows.h"

namespace orv::closed_report {

struct TotalsBlock;

enum class Paging { Continuous, PagePerAccount };

// The printed report's blocks and page breaks. Within a print job it is given the accounts in turn,
// each either as empty, or begun, filled with its rows and ended; and last the portfolio's total.
class ReportPages {
 public:
  // Prints the first page's header.
  ReportPages(std::string_view report_date, Paging paging);

  void print_empty_account(const AccountTotals& account, Term term);

  void begin_account(const AccountTotals& account, Term first_term);
  // A row of another term closes the section and opens the next.
  void print_detail_line(const TransactionRow& row);
  void end_account();

  void print_portfolio_total(const Amounts& amounts);

 private:
  enum class Header { First, Continued };

  bool has_room(int lines) const;
  void open_account(const AccountTotals& account, Term term, int lines_needed);
  void change_term(Term term);

  void turn_page();
  // Turns the page in the middle of an account, and repeats the headers.
  void start_new_print_page();

  void print_positions_page_header();
  void print_account_header(Header header);
  void print_section_header();
  void print_term_total();
  void print_totals_block(const TotalsBlock& block, const Amounts& amounts);
  void end_lines(int count = 1);

  std::string subtitle_;
  Paging paging_;
  int page_ = 1;
  int lines_on_page_ = 0;
  AccountTotals account_;
  Term term_ = Term::Short;
};

}  // namespace orv::closed_report
