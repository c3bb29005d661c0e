/*
 * Decides whether a report can be built, from the lists and price history it needs and from the
 * free disk space. The ticker list is required for each subject, and the subject then adds its own
 * needs. Testing stops at the first gap, so one complaint is shown at a time. Disk space is a
 * separate check that returns a Result and shows its own warning.
 */
#include "closed_report/prerequisites.h"

#include <tuple>

#include "closed_report/report_programs.h"
#include "closed_report/settings.h"
#include "lib/files/disk_space.h"
#include "lib/files/file_access.h"
#include "lib/help/help.h"
#include "portfolio/account.h"
#include "store/market_lists.h"

namespace orv::closed_report {
namespace {

constexpr std::string_view kStockExtension = ".DTA";
constexpr std::string_view kGroupExtension = ".IDD";

struct Complaint {
  int message;
  std::string_view log_text;
};

constexpr Complaint kNoTickerList{message::kNoTickerList, "Master Ticker List not found"};
constexpr Complaint kNoGroupList{message::kNoGroupList, "Group/Sector List not found"};
constexpr Complaint kNoAccountList{message::kNoAccountList, "Account List not found"};
constexpr Complaint kNoMarketIndex{message::kNoMarketIndex,
                                   "Relative Strength Market Index not found"};

// Gives back the condition it was handed, so that requirements can be joined with && and later
// ones are not tested after a complaint.
bool require(bool is_there, Complaint complaint,
             std::optional<std::string_view> subject = kNoSubject) {
  if (is_there) return true;
  show_help_message(complaint.message);
  std::ignore = log_problem(complaint.log_text, subject);
  return false;
}

bool has_price_history(const std::string& symbol) {
  const DataPaths& paths = parameters().paths;
  // The name is tested first, so a symbol that is not a plain file name is never looked up on
  // disk. Either a stock file or a group file is enough.
  return is_plain_file_name(symbol) &&
         (file_exists((paths.stock + symbol).append(kStockExtension)) ||
          file_exists((paths.group + symbol).append(kGroupExtension)));
}

bool require_market_index() {
  std::string symbol;
  // The read's result is ignored because the symbol itself is tested next, and the complaint logs
  // it.
  std::ignore = read_write_setting_file(Setting::MarketIndex, SettingAccess::Read, symbol);
  return require(has_price_history(symbol), kNoMarketIndex, symbol);
}

constexpr std::uint64_t bytes_needed(std::size_t price_files) {
  constexpr std::uint64_t kFilesPerUnit = 21;
  constexpr std::uint64_t kBytesPerUnit = 1024;
  // The division drops the remainder and one unit is added: 0 to 20 files need 1024 bytes, 21 need
  // 2048 and 50 need 3072.
  return (price_files / kFilesPerUnit + 1) * kBytesPerUnit;
}

void warn_of_short_space(std::uint64_t needed) {
  const std::string estimate = space_needed_text(needed) + " to generate";
  const ScreenText lines[] = {
      {{10, kSpaceWarningColumn}, "There is insufficient space on your VEK system drive"},
      {{11, kSpaceWarningColumn}, "to continue without running out of disk space."},
      {{14, kSpaceWarningColumn}, estimate},
      {{15, kSpaceWarningColumn}, "reports."},
      {{18, kSpaceWarningColumn}, "Please delete unnecessary files."}};
  show_space_warning(lines);
}

}  // namespace

bool check_report_prerequisites(ReportSubject subject) {
  if (!require(find_ticker_list().has_value(), kNoTickerList)) return false;
  switch (subject) {
    case ReportSubject::Tickers: return require_market_index();
    case ReportSubject::Groups:
      return require(find_group_list().has_value(), kNoGroupList) && require_market_index();
    case ReportSubject::Accounts: return require(portfolio::account_list_exists(), kNoAccountList);
  }
  // Reached for a value that is none of the enumerators, which counts as not met.
  return false;
}

Result check_disk_space_for_reports() {
  const std::string& directory = parameters().paths.stock;
  const std::size_t price_files = platform::count_files(directory, kStockExtension);
  const std::optional<std::uint64_t> available = platform::free_space(drive_of(directory));
  if (!available) return Result::Missing;

  const std::uint64_t needed = bytes_needed(price_files);
  // Space that is exactly enough passes.
  if (needed <= *available) return Result::Ok;
  warn_of_short_space(needed);
  std::ignore = log_problem("Insufficient disk space - VEK system drive");
  return Result::Failed;
}

}  // namespace orv::closed_report
