#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/result.h"

// ACCLIST, the keyed file of the user's accounts in the account data path. Each operation opens it
// in the slot given, creating it when it is missing, and leaves the slot free again.
namespace orv::portfolio {

inline constexpr std::string_view kAccountListFile = "ACCLIST";
inline constexpr std::size_t kAccountCodeLength = 5;

// The settings of a trailing stop, as fractions.
struct StopFactors {
  double first_stop = 0;    // Of the entry price.
  double share_kept = 0;    // Of the best gain, once the stop trails.
  double trails_after = 0;  // The gain at which it starts to.
};

struct AccountRecord {
  std::string code{};
  std::string name{};
  std::string broker{};
  StopFactors stop_factors{};
  std::string schedule_code{};  // Names the account's commission rules.
  double discount = 0;          // On commissions, as a fraction.
  // These belong to the suite's other programs.
  double other_amount = 0;
  double other_fraction = 0;
};

// Creates nothing.
bool account_list_exists();

// Nothing for an unknown code, or after the file-error box.
std::optional<AccountRecord> find_account(int slot, std::string_view code);

struct AccountList {
  bool opened = false;
  // A failure, already shown, when the list could not be opened or read to its end.
  Result result = Result::Failed;
  std::vector<AccountRecord> accounts{};  // In the order of their codes.
};

AccountList read_account_list(int slot);

// Adds the account, or rewrites the one with its code. Failed, with nothing shown, for a code that
// is empty or too long.
Result store_account(int slot, const AccountRecord& account);

}  // namespace orv::portfolio
