/*
 * Deletes the transactions sold in a given year, from one account or, with an empty code, from
 * those in the account list. remove_account_year picks the file, remove_year holds back its
 * flushes, and remove_sales walks through it and deletes.
 */
#include "account_manager/year_removal.h"

#include <tuple>

#include "account_manager/messages.h"
#include "account_manager/slots.h"
#include "account_manager/transaction.h"
#include "lib/files/message_log.h"
#include "lib/help/help.h"
#include "lib/program/parameters.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/video.h"

namespace orv::account_manager {
namespace {

using namespace portfolio;

constexpr Position kNotice{10, 24};
constexpr Position kAccountShown{12, 29};
constexpr int kAccountCells = 7;
constexpr Position kTickerShown{12, 38};
constexpr int kTickerCells = 18;

// The cells are blanked first, so that a short text leaves no rest of a longer one.
void show_progress(Position at, int cells, std::string_view text) {
  blank_cells(at, cells);
  write_text_at(at, colours().data, text);
}

Result remove_sales(KeyedFile& file, int year) {
  FoundPosition record = position_first(file);
  for (; record.found(); record = position_next(file)) {
    // Asked before each record, so ESC stops between transactions and what was deleted until then
    // stays deleted.
    if (esc_pressed()) return Result::Escaped;
    const bool goes =
        record.key.is_transaction() && day_number_to_date(record.position.date_sold).year == year;
    if (!goes) continue;
    const Result deleted = delete_transaction(file, record.key);
    if (failed(deleted)) return deleted;
    show_progress(kTickerShown, kTickerCells, record.position.ticker);
  }
  // The walk ends at the last record or at a failed read, and this tells them apart.
  return record.failure();
}

Result remove_year(KeyedFile& file, int year) {
  file.hold_flushes();
  const Result removed = remove_sales(file, year);
  blank_cells(kTickerShown, kTickerCells);
  // The flush is made even after a failure, as deletions before it still have to reach the disk.
  return first_failure(removed, file.flush());
}

}  // namespace

Result remove_closed_for_year(std::string_view code, OpenAccount& open, int year) {
  write_text_at(kNotice, colours().normal.blinking(), "Removing closed transactions...");
  if (!code.empty()) return remove_account_year(code, open, year);

  const AccountList list = read_account_list(kLookupSlot);
  if (!list.opened) show_help_message(message::kNoAccountList);
  Result result = list.result;
  for (const AccountRecord& account : list.accounts) {
    // After a failure the remaining accounts are left alone.
    if (!failed(result)) result = remove_account_year(account.code, open, year);
  }
  return result;
}

Result remove_account_year(std::string_view code, OpenAccount& open, int year) {
  show_progress(kAccountShown, kAccountCells, code);
  // The open account is worked on through the file it already has, which stays open afterwards.
  if (code == open.account.code) return remove_year(open.file, year);

  if (std::optional<OpenAccount> other = open_account_position_file(kLookupSlot, code)) {
    // Kept apart from the next line, as C++ does not fix the order in which arguments are
    // evaluated.
    const Result removed = remove_year(other->file, year);
    return first_failure(removed, position_close(other->file));
  }
  std::ignore = log_system_message(LogModule::Parvello, code, parameters().last_market_date,
                                   "cannot find closed account - Ignored", kMonthDayYear);
  // Counts as success, so that one missing account does not stop the others.
  return Result::Ok;
}

}  // namespace orv::account_manager
