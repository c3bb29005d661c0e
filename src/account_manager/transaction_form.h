#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account_manager/entry_context.h"
#include "account_manager/field_entry.h"
#include "account_manager/form_line.h"
#include "account_manager/transaction.h"

namespace orv::account_manager {

// What came of leaving a field.
enum class FormStep {
  Refused,  // The same field is edited again.
  Moved,
  CalledUp,   // The number was that of a stored transaction, which is now on the form.
  Completed,  // The last field was accepted, and stays the current one.
};

// The transaction under edit, and the checks that take its fields.
class TransactionForm {
 public:
  explicit TransactionForm(const EntryContext& context) : context_{context} {}

  Transaction& transaction() { return transaction_; }
  bool is_at_number() const { return field_ == kNumberField; }

  // Drops the entry and goes back to the empty number field.
  void start_over();

  // Gives the key that ended editing. What was typed waits in the field until leave_field.
  Key edit_current_field();
  // Checks the field. Going back to the number field starts over.
  FormStep leave_field(FieldDirection direction);

  // Beeps, and has the text shown in place of the next prompt.
  void complain(std::string_view notice);

 private:
  bool validate_form_field(const FieldEntry& entry);
  bool check_number(int number);
  bool check_date(const FieldEntry& entry, DayNumber& day);
  bool check_date_sold(const FieldEntry& entry);
  void check_kind(portfolio::TradeKind kind);
  bool check_ticker(const FieldEntry& entry);
  bool check_fees(const FieldEntry& entry);
  void settle_fees();

  EntryContext context_;
  Transaction transaction_;
  TransactionField field_ = kNumberField;
  FieldEntry entry_;
  std::string notice_;
  // What the fees on the form were computed, typed or stored for.
  std::vector<portfolio::CommissionBasis> charged_;
};

// Asks for the units per contract of an option that is not on file, offering those that it has, or
// else 100. Gives 0 after ESC.
std::int16_t prompt_number_of_contracts(const portfolio::PositionRecord& option);

}  // namespace orv::account_manager
