/*
 * Prints the report's blocks and breaks them into pages of 58 counted lines. A block's full height
 * is tested with has_room before it is printed, so its rules and label aren't parted from each
 * other. Lines are ended through end_lines, which keeps lines_on_page_ in step with the paper. The
 * current account and term are held between calls, because a page turned in the middle of an
 * account has to repeat their headers.
 */
#include "closed_report/pages.h"

#include <algorithm>

#include "closed_report/columns.h"
#include "lib/print/printer.h"
#include "lib/program/programs.h"
#include "lib/screen/window.h"

namespace orv::closed_report {

// Empty lines, the rules, and the label with the amounts.
struct TotalsBlock {
  int empty_lines;
  int label_column;
  std::string_view label;

  // The two extra lines are the rules and the label's line, so the account total takes 1 + 2 = 3
  // lines.
  constexpr int lines() const { return empty_lines + 2; }
};

namespace {

constexpr int kLinesPerPage = 58;
// These heights must agree with the printing methods: the account header ends 2 + 2 lines, and the
// section header 1 + 1 + 2. If they differ, the room tests go wrong.
constexpr int kAccountHeaderLines = 4;
constexpr int kSectionHeaderLines = 4;
// A header is not left at the foot of a page without a row.
constexpr int kSectionStartLines = kSectionHeaderLines + 1;

constexpr int kMargin = 2;
constexpr int kIndent = 6;
constexpr int kNameColumn = 15;
constexpr int kBrokerColumn = 40;
constexpr int kContinuedColumn = 66;
constexpr int kPageLabelColumn = 71;

constexpr TotalsBlock kShortTermTotal{0, kIndent, "Short-Term Account Total"};
constexpr TotalsBlock kLongTermTotal{0, kIndent, "Long-Term Account Total"};
constexpr TotalsBlock kAccountTotal{1, kMargin, kAccountTotalLabel};
constexpr TotalsBlock kPortfolioTotal{2, kMargin, kPortfolioTotalLabel};
constexpr int kTermTotalLines = kShortTermTotal.lines();

constexpr std::string_view kColumnHeadings[] = {
    "                    date     date         sales                         gain/",
    "i symbol      qty acquired   sold         price       cost    fees      loss"};

}  // namespace

ReportPages::ReportPages(std::string_view report_date, Paging paging)
    : subtitle_{"Closed Positions as of " + std::string{report_date}}, paging_{paging} {
  print_positions_page_header();
}

void ReportPages::print_empty_account(const AccountTotals& account, Term term) {
  // An empty account is kept whole: it needs 4 + 4 + 2 + 3 = 13 lines, so it still fits when 45
  // are used. The tests in end_account then find room.
  open_account(account, term,
               kAccountHeaderLines + kSectionHeaderLines + kTermTotalLines + kAccountTotal.lines());
  end_account();
}

void ReportPages::begin_account(const AccountTotals& account, Term first_term) {
  open_account(account, first_term, kAccountHeaderLines + kSectionStartLines);
}

void ReportPages::print_detail_line(const TransactionRow& row) {
  // The term is changed before the room test, since closing one section and opening the next uses
  // up lines or turns the page.
  if (row.term != term_) change_term(row.term);
  if (!has_room(1)) start_new_print_page();
  write_transaction(print_at_column, kMargin, row);
  end_lines();
}

void ReportPages::end_account() {
  if (!has_room(kTermTotalLines)) start_new_print_page();
  print_term_total();
  // The account total is tested apart from the term total, so it may land on a new page under
  // repeated headers.
  if (!has_room(kAccountTotal.lines())) start_new_print_page();
  print_totals_block(kAccountTotal, account_.overall());
  // The page is only marked as full here, and the next block turns it. Turning it at once would
  // leave an empty page after the last account if nothing followed.
  if (paging_ == Paging::PagePerAccount) lines_on_page_ = kLinesPerPage;
}

void ReportPages::print_portfolio_total(const Amounts& amounts) {
  if (!has_room(kPortfolioTotal.lines())) turn_page();
  print_totals_block(kPortfolioTotal, amounts);
}

bool ReportPages::has_room(int lines) const {
  return lines_on_page_ + lines <= kLinesPerPage;
}

void ReportPages::open_account(const AccountTotals& account, Term term, int lines_needed) {
  // The totals are copied here and printing rows adds nothing to them, so they must be complete
  // before the account is begun.
  account_ = account;
  term_ = term;
  if (!has_room(lines_needed)) turn_page();
  print_account_header(Header::First);
  print_section_header();
}

void ReportPages::change_term(Term term) {
  if (!has_room(kTermTotalLines)) turn_page();
  print_term_total();
  // The term switches between the two blocks: the total above belongs to the old one, the header
  // below to the new one. When the page is turned instead, start_new_print_page prints that
  // header.
  term_ = term;
  if (has_room(kSectionStartLines)) {
    print_section_header();
  } else {
    start_new_print_page();
  }
}

void ReportPages::turn_page() {
  printer_form_feed();
  ++page_;
  // The count restarts before the page header, whose 3 lines are counted as well and leave 55 for
  // the rest.
  lines_on_page_ = 0;
  print_positions_page_header();
}

void ReportPages::start_new_print_page() {
  turn_page();
  print_account_header(Header::Continued);
  print_section_header();
}

void ReportPages::print_positions_page_header() {
  end_lines();
  print_at_column(title_column(kSuiteTitle), kSuiteTitle);
  end_lines();
  print_at_column(title_column(subtitle_), subtitle_);
  // From page 1000 on the label moves left, to keep the number on the line.
  const std::string label = "Page " + std::to_string(page_);
  const int last_start = PrintLine::kWidth - static_cast<int>(label.size());
  print_at_column(std::min(kPageLabelColumn, last_start), label);
  end_lines();
}

void ReportPages::print_account_header(Header header) {
  end_lines(2);
  print_at_column(kMargin, "***");
  print_at_column(kIndent, account_.account);
  print_at_column(kNameColumn, account_.name);
  print_at_column(kBrokerColumn, account_.broker);
  if (header == Header::Continued) print_at_column(kContinuedColumn, "(continued)");
  end_lines(2);
}

void ReportPages::print_section_header() {
  end_lines();
  print_at_column(kMargin, term_ == Term::Short ? "SHORT-TERM" : "LONG-TERM");
  end_lines();
  for (const std::string_view heading : kColumnHeadings) {
    print_at_column(kMargin, heading);
    end_lines();
  }
}

void ReportPages::print_term_total() {
  print_totals_block(term_ == Term::Short ? kShortTermTotal : kLongTermTotal, account_.of(term_));
}

void ReportPages::print_totals_block(const TotalsBlock& block, const Amounts& amounts) {
  end_lines(block.empty_lines);
  write_amount_rules(print_at_column);
  end_lines();
  print_at_column(block.label_column, block.label);
  write_amounts(print_at_column, amounts);
  end_lines();
}

void ReportPages::end_lines(int count) {
  for (int line = 0; line < count; ++line) end_print_line();
  lines_on_page_ += count;
}

}  // namespace orv::closed_report
