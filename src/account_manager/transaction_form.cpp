/*
 * Takes one transaction through its fields, one at a time. edit_current_field gathers what was
 * typed in entry_, and leave_field has it checked, put into transaction_ and the next field
 * chosen. The number field comes first, since it loads the stored or new transaction that the
 * other fields change. Fees are computed again only when the commission bases differ from
 * charged_, the ones that the present fees belong to. Nothing here writes to the account's file.
 */
#include "account_manager/transaction_form.h"

#include <algorithm>
#include <utility>

#include "account_manager/messages.h"
#include "account_manager/position_text.h"
#include "account_manager/slots.h"
#include "account_manager/strategy_editor.h"
#include "lib/help/help.h"
#include "lib/program/parameters.h"
#include "lib/screen/keyboard.h"
#include "lib/screen/window.h"
#include "portfolio/option_lookup.h"
#include "portfolio/price_text.h"

namespace orv::account_manager {
namespace {

using namespace portfolio;

constexpr std::string_view kNoNumberLeft =
    "No new transaction can be entered: this account has reached number 9999.";
constexpr std::string_view kNotADate =
    "That is not a complete date. Enter it again or F1 for help.";
constexpr std::string_view kNegativeFees =
    "Fees/Commissions cannot be negative. Enter them again or F1 for help.";

constexpr Rect kContractsBox{14, 20, 18, 55};
constexpr Position kContractsLabel{16, 22};
const FormField kContractsField{.at = {16, 50},
                                .width = 4,
                                .type = FieldType::WholeNumber,
                                .help_number = help::kUnitsPerContract,
                                .maximum = "999",
                                .minimum = "0",
                                .prompt = "Enter number of contracts or ESCape."};

// Gives what settle_fees compares: one basis for a single trade, or one for each leg place of a
// strategy, whether filled or not.
std::vector<CommissionBasis> commission_bases(const Transaction& transaction) {
  if (!transaction.is_strategy()) return {CommissionBasis{transaction.position}};
  const auto& legs = transaction.parts.legs;
  return std::vector<CommissionBasis>(legs.begin(), legs.end());
}

// A text without digits stands for the last market date.
std::optional<DayNumber> read_date(std::string_view text) {
  if (std::ranges::none_of(text, is_digit)) return parameters().last_market_date;
  const DayNumber day = date_text_to_day(text);
  return day_to_date_text(day) == text ? std::optional{day} : std::nullopt;
}

// A series that is on file never overrules the units that the trade has already.
bool look_up_option(PositionRecord& option) {
  const OptionLookup series = lookup_option_series(kLookupSlot, option.ticker);
  if (!series.found) {
    show_help_message(message::kOptionNotOnFile);
    const std::int16_t units = prompt_number_of_contracts(option);
    if (units == 0) return false;
    option.units_per_contract = units;
  } else if (option.units_per_contract == 0) {
    option.units_per_contract = series.units_per_contract;
  }
  option.storage_type = option.display_type = PriceFormat::Fraction;
  return true;
}

}  // namespace

// notice_ is left alone, so that a complaint still shows at the number field. charged_ stays too,
// as check_number sets it again before another field can be reached.
void TransactionForm::start_over() {
  context_.strategy_types.reset_strategy_loaded();
  transaction_ = {};
  field_ = kNumberField;
  entry_ = {};
}

Key TransactionForm::edit_current_field() {
  FormTexts texts = form_texts(transaction_.position);
  // The editor works on the transaction itself, so nothing goes through entry_ here.
  if (field_ == kStrategyEditor) {
    paint_form_line(texts);
    return edit_strategy_position(context_, transaction_);
  }

  FormField field = transaction_field(field_);
  // A price's field is not where the line has its text, which would show beside it.
  field.initial = std::exchange(texts[field_], {});
  // Typed text that leave_field has not taken yet is offered again in place of the stored value.
  if (entry_.changed) field.initial = entry_.text;
  // The field's prompt only points to the text, which must outlive the editing.
  const std::string notice = std::exchange(notice_, {});
  if (!notice.empty()) field.prompt = notice;
  paint_form_line(texts);

  const FieldEntry entry = edit_position_field(field, transaction_.position);
  // An editing without changes must not overwrite earlier typing. If 50 was typed and the field is
  // then edited again with no change, entry_ still holds 50, while the key returned is the new
  // one.
  if (entry.changed || !entry_.changed) entry_ = entry;
  return entry.key;
}

// The check is made in both directions, so a refused value also keeps the user from going back.
// The entry is used up even when refused, and the next editing starts from the transaction's own
// value.
FormStep TransactionForm::leave_field(FieldDirection direction) {
  if (!validate_form_field(std::exchange(entry_, {}))) return FormStep::Refused;
  if (field_ == kFeesField && direction == FieldDirection::Right) return FormStep::Completed;

  // Must be worked out before field_ moves, as it asks whether the field being left is the number.
  const bool called_up = is_at_number() && !transaction_.is_new;
  field_ = neighbour_field(field_, direction, transaction_.position.kind);
  if (!is_at_number()) return called_up ? FormStep::CalledUp : FormStep::Moved;
  start_over();
  return FormStep::Moved;
}

void TransactionForm::complain(std::string_view notice) {
  beep();
  notice_ = notice;
}

// Fields that break out of the switch are accepted whatever was entered. An entry price of 0 is
// refused, but a closing price of 0 is not.
bool TransactionForm::validate_form_field(const FieldEntry& entry) {
  PositionRecord& position = transaction_.position;
  switch (field_) {
    case kNumberField: return check_number(leading_integer(entry.text));
    case kAcquiredField: return check_date(entry, position.date_acquired);
    case kSoldField: return check_date_sold(entry);
    case kKindField: check_kind(kind_of(entry)); break;
    case kIssueField: take_issue(entry, position); break;
    case kTickerField: return check_ticker(entry);
    case kEntryPriceField:
      take_price(entry, position.entry_price);
      return position.entry_price != 0;
    case kClosingPriceField: take_price(entry, position.closing_price); break;
    case kQuantityField:
      take_count(entry, position.quantity);
      settle_fees();
      break;
    case kFeesField: return check_fees(entry);
    case kStrategyEditor:
      // The legs have no gaps once the editor is left forwards, so an empty first leg means there
      // are none. The fees then stay as they are.
      if (!transaction_.parts.legs.front().ticker.empty()) settle_fees();
      break;
  }
  return true;
}

// Number 0 asks for a new transaction. A number that is not on file, or a failed read, refuses the
// field without a notice.
bool TransactionForm::check_number(int number) {
  KeyedFile& file = context_.open.file;
  const std::optional<Transaction> found =
      number == 0 ? new_transaction(file) : read_transaction(file, number);
  if (!found) return false;
  if (!found->key.is_well_formed()) {
    complain(kNoNumberLeft);
    return false;
  }
  transaction_ = *found;
  // Marks the stored fees as belonging to the transaction as loaded, so that going through its
  // fields without changes leaves them alone.
  charged_ = commission_bases(transaction_);
  return true;
}

// A date that was only passed through stays as it is: its text has no century.
bool TransactionForm::check_date(const FieldEntry& entry, DayNumber& day) {
  if (!entry.changed && day != 0) return true;
  const std::optional<DayNumber> typed = read_date(entry.text);
  if (!typed) {
    complain(kNotADate);
    return false;
  }
  // A day without trading gives the trading day before it, so the stored date can be earlier than
  // the typed one.
  day = trading_day_on_or_before(*typed);
  return true;
}

bool TransactionForm::check_date_sold(const FieldEntry& entry) {
  PositionRecord& position = transaction_.position;
  if (!check_date(entry, position.date_sold)) return false;
  // A sale cannot come before the purchase: with day 100 acquired and day 90 entered, day 100 is
  // stored. This also holds for a date only passed through, since the acquired date may have been
  // moved past it.
  position.date_sold = std::max(position.date_sold, position.date_acquired);
  return true;
}

// Only the key's role changes here. The file keeps the records of the former kind until the
// transaction is saved. A strategy that becomes a single trade loses its issue, which has to be
// chosen again.
void TransactionForm::check_kind(TradeKind kind) {
  PositionRecord& position = transaction_.position;
  position.kind = kind;
  if (kind == TradeKind::Strategy) {
    position.issue = Issue::Strategy;
    transaction_.key = transaction_.key.with_role(Role::Strategy);
  } else if (transaction_.is_strategy()) {
    position.issue = Issue::None;
    transaction_.key = transaction_.key.with_role(Role::Single);
    // A strategy's totals can be negative, but no price can.
    position.entry_price = std::max(position.entry_price, 0.0);
    position.closing_price = std::max(position.closing_price, 0.0);
  }
}

bool TransactionForm::check_ticker(const FieldEntry& entry) {
  PositionRecord& position = transaction_.position;
  // Without this the strategy editor would keep the type selected for the former code.
  context_.strategy_types.reset_strategy_loaded();
  if (transaction_.is_strategy()) {
    position.ticker = entry.text;
    return true;
  }
  take_ticker(entry, position);
  if (is_stock_or_fund(position.issue)) lookup_ticker_price_types(position);
  return !is_option(position.issue) || look_up_option(position);
}

bool TransactionForm::check_fees(const FieldEntry& entry) {
  PositionRecord& position = transaction_.position;
  if (entry.changed) {
    const auto [fees, error] = scan_price_text(entry.text);
    if (error != PriceError::None) {
      complain(kNegativeFees);
      return false;
    }
    position.fees = fees;
  }
  // Also needed when the fees were not touched, because the price or the quantity may have changed
  // since the cost was last computed.
  position.cost = cost_with_fees(position);
  return true;
}

// Fees that were typed or stored stand until something changes that a commission depends on.
void TransactionForm::settle_fees() {
  const std::vector<CommissionBasis> bases = commission_bases(transaction_);
  if (bases == charged_) return;
  // Set before the commission is known. If none can be computed, the fees are worked out from 0
  // and not tried again until a basis changes.
  charged_ = bases;

  PositionRecord& position = transaction_.position;
  if (transaction_.is_strategy()) {
    position.fees = as_fees(total_of_legs(transaction_.parts).fees);
  } else {
    const auto commission =
        compute_commission(context_.commissions, context_.open.account, position);
    position.fees = single_trade_fees(commission.value_or(0));
  }
}

std::int16_t prompt_number_of_contracts(const PositionRecord& option) {
  // Has to come before open_window, which paints over these cells.
  const SavedRect under{kContractsBox};
  open_window(kContractsBox, box_frame(), " Number of Contracts ");
  write_text_at(kContractsLabel, colours().normal, "Enter number of contracts: ");

  // An option with 50 units is offered 50, and one with 0 is offered the usual number.
  std::int16_t units =
      option.units_per_contract != 0 ? option.units_per_contract : kUsualUnitsPerContract;
  FormField field = kContractsField;
  field.initial = count_text(units, kUnitsWidth);
  const FieldEntry entry = edit_position_field(field, option);
  take_count(entry, units);
  // ESC gives 0 whatever was typed, and so does a typed 0, which the field allows.
  return entry.key == Key::Escape ? 0 : units;
}

}  // namespace orv::account_manager
