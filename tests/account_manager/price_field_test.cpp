/*
 * Types prices into one form field and checks the entry returned, the text left in the field and
 * what is on screen. Storage and display formats are given separately, so a price can be kept more
 * exactly than it is shown. The field belongs to the fixture and keeps its contents from one edit
 * to the next within a test.
 */
#include "account_manager/price_field.h"

#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace account_manager;

class PriceField : public MachineTest {
 protected:
  PriceEntry edit(char storage_type, char display_type) {
    return edit_price_field(field, PriceFormat{storage_type}, PriceFormat{display_type});
  }

  FormField field{.at = {21, 42}, .width = 11, .type = FieldType::Price, .prompt = "A price."};
};

TEST_F(PriceField, ACompleteFractionEndsEditingAndIsNotRoundedByTheDisplay) {
  // After "1 " neither 4 nor x may follow, hence the two bells. The 8 completes 1 3/8 and ends
  // editing without Enter; the field shows 1.38 but the price stays 1.375.
  script(sees("A price."), "1 4x3/8");
  const PriceEntry entry = edit('F', 'D');
  EXPECT_EQ(entry.key, key_of('8'));
  EXPECT_EQ(entry.price, 1.375);
  EXPECT_EQ(field.value, 1.375);
  EXPECT_EQ(terminal().bells, 2);
  EXPECT_EQ(row_text(24), "");
  EXPECT_EQ(text_at(field.at), "1.38");
  EXPECT_EQ(colours_at(field.at), kTestColours.data);
}

TEST_F(PriceField, PassingThroughChangesNothing) {
  // A refused x and a Delete at the end of the text are not entries. Even 70000.00, which would be
  // limited if it were typed, is left alone.
  for (const std::string initial : {"1.38", "-400.00", "70000.00"}) {
    field.initial = initial;
    script(Key::End, "x", Key::Delete, Key::Right);
    const PriceEntry entry = edit('F', 'D');
    EXPECT_EQ(entry.key, Key::Right);
    EXPECT_EQ(entry.price, std::nullopt);
    EXPECT_EQ(field.result, initial);
  }

  field.initial = "";
  script(Key::Enter);
  EXPECT_EQ(edit('D', 'D').price, std::nullopt);
  EXPECT_EQ(field.result, "0.00");
}

TEST_F(PriceField, RetypingOrDeletingCountsAsAnEntry) {
  field.initial = "1";
  // One script serves both edits. Typing the same 1 again gives a price of 1, and clearing the
  // field gives 0 although Escape ends it.
  script("1", Key::Enter, Key::CtrlD, Key::Escape);
  EXPECT_EQ(edit('D', 'I').price, 1);
  EXPECT_EQ(edit('D', 'I').price, 0);
}

TEST_F(PriceField, APriceTypedOverAnotherMayBeginWithItsPoint) {
  // The first key replaces the old text, so the point is judged against an empty field and not
  // against 12.50, which has one already.
  for (const std::string initial : {"12.50", "12 1/2"}) {
    field.initial = initial;
    script(".75", Key::Enter);
    EXPECT_EQ(edit('D', 'D').price, 0.75) << initial;
  }
}

TEST_F(PriceField, AMalformedPriceIsTypedAgain) {
  script(
      "12 1/", Key::Enter, sees("Fraction portion of transaction is an invalid entry."),
      [this] { EXPECT_EQ(row_text(field.at.row), ""); }, "7", Key::Plus);
  const PriceEntry entry = edit('F', 'F');
  EXPECT_EQ(entry.key, Key::Plus);
  EXPECT_EQ(entry.price, 7);
  EXPECT_EQ(terminal().bells, 1);
}

TEST_F(PriceField, AFractionWithoutItsSlashIsTypedAgain) {
  // Both texts can be typed, since a slash could still follow, and are refused only at Enter. Each
  // costs one bell, and the row is cleared for the next try.
  for (const std::string_view typed : {"12 5", "12 55"}) {
    script(
        typed, Key::Enter, sees("Fraction portion of transaction incomplete."),
        [this] { EXPECT_EQ(row_text(field.at.row), ""); }, "12 1/2");
    const PriceEntry entry = edit('F', 'F');
    EXPECT_EQ(entry.key, key_of('2'));
    EXPECT_EQ(entry.price, 12.5);
    EXPECT_EQ(field.result, "12 1/2");
    EXPECT_EQ(row_text(24), "");
  }
  EXPECT_EQ(terminal().bells, 2);

  // A space with nothing after it is no unfinished fraction, so this is simply 12.
  script("12 ", Key::Enter);
  EXPECT_EQ(edit('D', 'D').price, 12);
  EXPECT_EQ(terminal().bells, 2);
}

TEST_F(PriceField, AChangeForTheStorageTypeIsExplained) {
  const struct {
    std::string_view typed;
    char type;
    std::string last_line, result;
  } cases[] = {{"12.75", 'I', "ticker price will be truncated.", "12"},
               {"70000", 'D', "be limited to 65535.", "65535.00"},
               {"12.3", 'F', "fraction.  Your entry will be converted", "12 5/16"},
               {"12.345", 'D', "decimal and will be rounded", "12.35"}};
  for (const auto& [typed, type, last_line, result] : cases) {
    script(typed, Key::Enter, sees("ERROR - Storage Type Inconsistancy"), sees({12, 8}, last_line),
           sees({24, 21}, "Press any key to exit help message."), Key::Space);
    EXPECT_EQ(edit(type, type).key, Key::Enter);
    EXPECT_EQ(field.result, result);
    EXPECT_EQ(row_text(12) + row_text(24), "");
  }
}

TEST_F(PriceField, WholePartsStopAtTheirLimits) {
  script("70000.", sees(field.at, "65535."), "5", Key::Enter, "9999999999");
  EXPECT_EQ(edit('D', 'D').price, 65535.5);
  EXPECT_EQ(edit('I', 'I').price, 4294967295);
}

}  // namespace
}  // namespace orv::test
