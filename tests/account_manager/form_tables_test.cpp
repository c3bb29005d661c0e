#include "account_manager/form_line.h"
#include "account_manager/strategy_box.h"
#include "account_manager/year_dialog.h"
#include "support/machine_test.h"
#include "support/stored_positions.h"

namespace orv::test {
namespace {

using namespace account_manager;

using FormTables = MachineTest;

// The forms' fields are assigned one by one under their enumerators, and their texts listed in the
// enumerators' order, which a compiler cannot check: one left out is a field without a prompt, or
// an empty text for a trade that has every value.
TEST_F(FormTables, HaveAFieldAndATextUnderEveryEnumerator) {
  const portfolio::PositionRecord trade = stock_trade(1000);

  const FormTexts texts = form_texts(trade);
  for (int field = kNumberField; field < kStrategyEditor; ++field) {
    const auto which = static_cast<TransactionField>(field);
    EXPECT_FALSE(transaction_field(which).prompt.empty()) << "transaction field " << field;
    EXPECT_FALSE(texts[field].empty()) << "transaction text " << field;
  }

  const LegTexts leg_texts_of_trade = leg_texts(trade);
  for (int field = kLegKind; field < kStrategyType; ++field) {
    const auto which = static_cast<LegField>(field);
    EXPECT_FALSE(leg_field(which, 0, trade).prompt.empty()) << "leg field " << field;
    EXPECT_FALSE(leg_texts_of_trade[field].empty()) << "leg text " << field;
  }
  EXPECT_FALSE(strategy_type_field({}).prompt.empty()) << "strategy type field";

  const std::span<const FormField> questions = year_dialog_fields();
  for (std::size_t question = 0; question < questions.size(); ++question) {
    EXPECT_FALSE(questions[question].prompt.empty()) << "year dialog question " << question;
  }
}

}  // namespace
}  // namespace orv::test
