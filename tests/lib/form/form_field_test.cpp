/*
 * Drives edit_field with scripted keys and checks the cells, cursor, colours and bells as well as
 * the result and value it stores in the FormField. A test fills the shared field with start and
 * then calls edit, whose steps mix keys, typed strings and checks made between them. The field
 * lives on between edits, but each edit begins again from its initial text, not from the last
 * result. Later tests use the editing steps without edit_field and check that form buffers are
 * emptied.
 */
#include "lib/form/form_field.h"

#include <random>

#include "lib/form/field_edit.h"
#include "lib/form/field_rules.h"
#include "lib/screen/video.h"
#include "lib/screen/window.h"
#include "support/machine_test.h"
#include "support/numbered_help.h"

namespace orv::test {
namespace {

using enum FieldType;

constexpr Position kAt{5, 10};

class FormEditor : public MachineTest {
 protected:
  // Edits the field with these keys, the last of which must end editing.
  template <typename... Steps>
  Key edit(Steps&&... steps) {
    script(std::forward<Steps>(steps)...);
    const Key key = edit_field(field);
    EXPECT_TRUE(terminal().script_is_done()) << "Ended early with " << field.result;
    // Steps left over after an early end are dropped, or they would be fed to the next edit.
    terminal().clear_script();
    return key;
  }

  void start(FieldType type, int width, std::string initial = {}) {
    // Assigning a whole FormField puts back the defaults of members set for an earlier edit, so a
    // prompt, picture or required flag has to be set after this call.
    field = {.at = kAt, .width = width, .type = type, .initial = std::move(initial)};
  }

  // Expects the field's cells, and the cursor on one of them.
  static Action shows(std::string text, int position) {
    // The text and position are captured by copy because the check runs later, when the arguments
    // of shows are gone.
    return [=] {
      EXPECT_EQ(text_at(kAt), text);
      EXPECT_EQ(get_cursor(), (Position{kAt.row, kAt.column + position})) << text;
    };
  }

  static platform::CursorShape cursor() {
    return platform::machine().console.screen().cursor_shape;
  }

  FormField field;
};

TEST_F(FormEditor, HighlightsTheFieldAndItsPromptWhileEditing) {
  start(Text, 6, "abc");
  field.prompt = "Enter it";
  // A width of 6 gives five cells, so offset 4 is the last one and offset 5 already lies outside
  // the field.
  const Position last_cell{kAt.row, kAt.column + 4};
  // The x pressed while the program is busy must not reach the field, which still shows abc with
  // the cursor on its first cell. The prompt is centred: eight characters in 80 columns start at
  // (80 - 8) / 2 = 36.
  edit(
      WhileBusy{key_of('x')}, shows("abc", 0), sees({kPromptRow, 36}, "Enter it"),
      [&] {
        EXPECT_EQ(colours_at(last_cell), kTestColours.highlight);
        EXPECT_NE(colours_at({kAt.row, kAt.column + 5}), kTestColours.highlight);
        EXPECT_EQ(colours_at({kPromptRow, 79}), kTestColours.highlight);
        EXPECT_EQ(cursor(), (platform::CursorShape{false, 6, 7}));
      },
      Key::Insert,
      [] {
        EXPECT_EQ(cursor(), (platform::CursorShape{false, 0, 7}));
      },
      Key::Enter);
  EXPECT_EQ(text_at(kAt), "abc");
  EXPECT_EQ(colours_at(last_cell), kTestColours.data);
  EXPECT_EQ(row_text(kPromptRow), "");
  EXPECT_EQ(colours_at({kPromptRow, 0}), kTestColours.normal);
  EXPECT_TRUE(cursor().hidden);
}

TEST_F(FormEditor, ANumberTypedOverAnotherKeepsItsSignAndPoint) {
  start(WholeNumber, 6, "-1000");
  // The first character typed clears the old number. If it only overwrote, -500 over -1000 would
  // leave -5000.
  edit("-500", Key::Enter);
  EXPECT_EQ(field.value, -500);
  edit(Key::Insert, "-7", Key::Enter);  // A full field has no room to insert.
  EXPECT_EQ(field.value, -7);

  start(Amount, 8, "25.00");
  edit(".50", Key::Enter);
  EXPECT_EQ(field.value, 0.5);
  EXPECT_EQ(terminal().bells, 0);

  start(Amount, 8, "-2.5");
  // In insert mode with room to spare the old text stays, so a second sign and a second point are
  // each refused with a bell.
  edit(Key::Insert, "-.", Key::Enter);
  EXPECT_EQ(field.result, "-2.5");
  EXPECT_EQ(terminal().bells, 2);
}

TEST_F(FormEditor, EveryExitKeyStoresTheTextAndComesBack) {
  using enum Key;
  for (const Key key : {Enter, CtrlEnter, CtrlP, Escape, Plus, CtrlBackspace, Up, Down, PageUp,
                        PageDown, CtrlHome, CtrlEnd, CtrlPageUp, CtrlPageDown, Right}) {
    start(Digits, 6, "7");
    // Tab, Break and the unassigned extended key are passed over without a bell and without ending
    // the edit.
    EXPECT_EQ(edit("12", Tab, Break, extended_key('A'), key), key);
    EXPECT_EQ(field.result, "12");
    EXPECT_EQ(field.value, 12);
  }
  // Left comes back as an exit key because the cursor is still on the first cell.
  EXPECT_EQ(edit(Left), Left);
  EXPECT_EQ(terminal().bells, 0);
}

TEST_F(FormEditor, EachTypeTakesItsOwnCharacters) {
  // The initial text tells the types that clear it on the first key from those that overwrite:
  // Digits loses all of 999, while Capitals turns old into Ald. In the ticker "-a--wsx-u-" the
  // four refusals are the leading dash, the doubled one, the x as a third letter after a dash, and
  // the closing dash.
  const struct {
    FieldType type;
    std::string_view initial, typed, result;
    int refused;
  } cases[] = {{Words, "old text", "a b,  ", "a b,", 0},    {Text, "old text", "   ", " ", 0},
               {CapitalWords, "old text", "a.b", "A.B", 0}, {Capitals, "old", "a", "Ald", 0},
               {FieldType{'Z'}, "old", "a", "ald", 0},      {Code, "old", "a -1", "A1", 2},
               {Digits, "999", "-1.a2", "12", 3},           {RightDigits, "999", "-1", "1", 1},
               {WholeNumber, "999", "--1.2-", "-12", 3},    {Amount, "999", "-1.2.3", "-1.23", 1},
               {Ticker, "OLD", "brk-a", "BRK-A", 0},        {Ticker, "", "-a--wsx-u-", "A-WS-U", 4},
               {Ticker, "", "@$a#$ .b_c_", "$AB_C", 6},     {Ticker, "", "#a@bc@", "#A@B", 2},
               {Ticker, "", "a-bc@de", "A-BC@D", 1}};
  for (const auto& [type, initial, typed, result, refused] : cases) {
    start(type, 12, std::string{initial});
    // Bells add up over the whole test, so each case starts its own count.
    terminal().bells = 0;
    edit(typed, Key::Enter);
    EXPECT_EQ(field.result, result);
    EXPECT_EQ(terminal().bells, refused) << typed;
  }
}

TEST_F(FormEditor, FillingTheLastCellEndsEditing) {
  start(Choice, 2, "N");
  // One cell takes one letter: x is not allowed and the edit goes on, then y is stored and
  // returned as a capital.
  field.allowed = "YN";
  EXPECT_EQ(edit("xy"), key_of('Y'));
  EXPECT_EQ(field.result, "Y");

  start(Text, 4, "too long for it");
  // Only three cells exist, so the initial text is cut to them. End stops on the last cell of the
  // full field, and Right leaves from there.
  EXPECT_EQ(edit(shows("too", 0), Key::End, shows("too", 2), Key::Right), Key::Right);
  EXPECT_EQ(field.result, "too");
}

TEST_F(FormEditor, OnlyEscapeLeavesARequiredFieldEmpty) {
  start(Text, 6);
  field.required = true;
  // Four of the five keys before Escape ring the bell, and none of them ends the edit.
  EXPECT_EQ(edit(Key::Enter, Key::Up, Key::Left, Key::Home, Key::F1, Key::Escape), Key::Escape);
  EXPECT_EQ(terminal().bells, 4);
  // Backspace empties the field again, so the first Down is refused and only the one after b gets
  // through.
  EXPECT_EQ(edit("a", Key::Backspace, Key::Down, "b", Key::Down), Key::Down);
  EXPECT_EQ(field.result, "b");
}

TEST_F(FormEditor, NumbersAreClampedAndShownForReading) {
  const struct {
    FieldType type;
    int width;
    std::string_view typed, result, shown;
    double value;
  } cases[] = {{WholeNumber, 7, "9000", "5000", " 5,000", 5000},
               {WholeNumber, 7, "-2000", "-1000", "-1,000", -1000},
               {Amount, 8, "1234.5", "1234.5", "1,234.5", 1234.5},
               {RightDigits, 6, "042", "042", "  042", 42},
               {Digits, 6, "1234", "1234", "1234", 1234},
               {Amount, 6, "", "", "", 77}};
  for (const auto& [type, width, typed, result, shown, value] : cases) {
    // The value of 77 shows whether it was written at all: an empty field must leave it alone
    // rather than store 0.
    field = {.at = kAt,
             .width = width,
             .type = type,
             .maximum = "5000",
             .minimum = "-1000",
             .value = 77};
    // The widths differ, so a wider field from the case before would leave cells to the right of
    // this one.
    clear_screen();
    edit(typed, Key::Enter);
    EXPECT_EQ(field.result, result);
    EXPECT_EQ(text_at(kAt), shown);
    EXPECT_EQ(field.value, value);
  }
}

TEST(ThousandsSeparators, NeverMakeAnotherNumber) {
  // A width of 10 gives nine characters. "-1234567" would need ten with its two commas and is
  // shown without them, while ten plain digits do not fit at all and become asterisks.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1234567", "1,234,567"},   {"-123456", " -123,456"}, {"1234.567", "1,234.567"},
      {"007", "        7"},       {"0.5", "       .5"},     {"000", "         "},
      {"0", "        0"},         {"-0.00", "    -0.00"},   {"-1234567", " -1234567"},
      {"1234567890", "*********"}};
  for (const auto& [number, shown] : cases)
    EXPECT_EQ(insert_thousands_separators(number, 10), shown);
}

TEST_F(FormEditor, MovesInsertsAndDeletes) {
  using enum Key;
  start(Text, 7, "abcd");
  // The six cells are full after xyz, so ! overwrites the c, and the later dash overwrites the x.
  // Delete at the end of the text does nothing, CtrlK cuts from the cursor on, and CtrlD empties
  // the field.
  edit(Backspace, Right, Delete, shows("acd", 1), Insert, "xyz", shows("axyzcd", 4), "!",
       shows("axyz!d", 5), Backspace, shows("axyzd", 4), CtrlLeft, Right, "-",
       shows("a-yzd", 2),  // The full field switched insert mode off.
       CtrlRight, Delete, shows("a-yzd", 5), Left, Left, CtrlK, shows("a-y", 3), Home, Insert, ">",
       shows(">a-y", 1), CtrlD, shows("", 0), Enter);
  EXPECT_EQ(field.result, "");
}

TEST_F(FormEditor, MovesByWords) {
  using enum Key;
  // The words start at 0, 5 and 9 and the text ends at 10. The wide field has a cell there for the
  // cursor; the field of width 11 is full, so End and CtrlRight stay on cell 9.
  const std::string text = "one  two 3";
  start(Words, 20, text);
  EXPECT_EQ(edit(CtrlRight, shows(text, 5), CtrlRight, CtrlRight, shows(text, 10), CtrlRight),
            CtrlRight);
  start(CapitalWords, 11, text);
  EXPECT_EQ(edit(End, CtrlRight, shows(text, 9), CtrlLeft, shows(text, 5), CtrlLeft, CtrlLeft),
            CtrlLeft);
}

TEST_F(FormEditor, DateSeparatorsAreTypedAutomatically) {
  using enum Key;
  start(FieldType::Date, 9);
  // Backspace just after the separator steps back onto the second month digit and leaves it
  // showing, so the first 2 of "22590" types it again. The closing 0 fills the last cell and ends
  // the edit.
  EXPECT_EQ(edit(shows("MM/DD/YY", 0), "12", shows("12/DD/YY", 3), Backspace, shows("12/DD/YY", 1),
                 "22590"),
            key_of('0'));
  EXPECT_EQ(field.result, "12/25/90");
  // The MM/DD/YY hint is not left behind in the field's own picture.
  EXPECT_EQ(field.picture, "");

  start(FieldType::Date, 9, "01/31/95");
  // Deleting works inside one part of the date: removing the 3 of day 30 moves the 0 up and leaves
  // a blank, and the year does not shift. Left steps over the separator, from the year back to the
  // day's second digit.
  edit("04", shows("04/30/95", 3), Delete, shows("04/0 /95", 3), Insert, "2", shows("04/20/95", 4),
       CtrlK, shows("04/2 /95", 4), "1", Left, shows("04/21/95", 4), End, Backspace,
       shows("04/21/5", 6), CtrlK, Enter);
  EXPECT_EQ(field.result, "04/21/");
}

TEST_F(FormEditor, APictureGivesEachPositionItsType) {
  field = {
      .at = kAt, .width = 8, .type = Picture, .picture = "(  )-  ", .position_types = "IIIIIES"};
  // The cursor skips the fixed characters, so after 12 it goes from cell 2 to cell 5. The letter a
  // is refused where a digit belongs.
  edit(shows("(  )-", 1), "a12", shows("(12)-", 5), "bc");
  EXPECT_EQ(field.result, "(12)-Bc");
  EXPECT_EQ(terminal().bells, 1);

  EXPECT_EQ(edit(Key::Left), Key::Left);
  // With nothing typed the result is empty, not the bare brackets of the picture.
  EXPECT_EQ(field.result, "");
}

TEST_F(FormEditor, HelpLeavesTheEditAsItWas) {
  install_numbered_help();
  start(Text, 6);
  field.help_number = 21;
  // Escape closes the message and must not also end the edit, which would lose the text typed so
  // far.
  edit("ab", Key::F1, sees_message(21), Key::Escape, shows("ab", 2), "c", Key::Enter);
  EXPECT_EQ(field.result, "abc");
}

TEST_F(FormEditor, NoKeysCarryTextOrCursorOutOfTheField) {
  using enum Key;
  std::vector keys{Left, Right, Home, End, CtrlLeft, CtrlRight, Insert, Delete, Backspace, CtrlK};
  for (const char character : std::string_view{"0112239 a-.@"}) keys.push_back(key_of(character));
  // The default seed gives the same key sequence on every run, so a failure can be repeated.
  std::minstd_rand random;
  // This runs whenever the editor wants a key, so the cursor is checked after each one. No plain
  // exit key is among them; an edit ends by leaving at either side or by filling the last cell.
  terminal().unscripted_key = [&] {
    EXPECT_LT(get_cursor().column, kAt.column + field.cells());
    EXPECT_GE(get_cursor().column, kAt.column);
    return keys[random() % keys.size()];
  };
  for (const char letter : std::string_view{"ADEMPT"}) {
    start(FieldType{letter}, 9, "01/31/1995");
    // The picture is set after start, which would reset it.
    if (field.type == Picture) field.picture = "( ) -  )";
    for (int pass = 0; pass < 500; ++pass) {
      edit_field(field);
      ASSERT_LE(std::ssize(field.result), field.cells());
      ASSERT_EQ(text_at({kAt.row, kAt.column + field.cells()}), "");
      // The next pass begins from its own result cut at 0 to 11 characters, which yields
      // half-typed dates and pictures.
      field.initial = field.result.substr(0, random() % 12);
    }
  }
}

TEST_F(FormEditor, AnotherEditorCanBorrowTheKeys) {
  start(Price, 11, "12 1/2");
  FieldEdit price = begin_field_edit(field, Text);
  // CtrlP ends an edit_field call, but here the step only reports that editing goes on and leaves
  // such keys to the borrower.
  EXPECT_EQ(apply_editing_key(price, Key::CtrlP), EditStep::GoesOn);
  // The field is edited as Text despite its Price type, and the first character still clears the
  // old price.
  EXPECT_EQ(field_put_char(price, '7'), EditStep::GoesOn);
  EXPECT_EQ(text_at(kAt), "7");
}

TEST_F(FormEditor, BuffersAreEmptyWhenAFormOpensAndCloses) {
  std::array<FormField, 2> form{{{.initial = "stale"}, {.result = "stale"}}};
  {
    // The strings are emptied when this object is made and again when the scope ends. The check
    // after the block therefore has to stand outside it.
    const FieldBuffers buffers{form};
    EXPECT_EQ(form[0].initial + form[1].result, "");
    form[1].initial = form[0].result = "typed";
  }
  EXPECT_EQ(form[1].initial + form[0].result, "");
}

}  // namespace
}  // namespace orv::test
