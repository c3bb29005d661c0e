/*
 * Exercises the text screen's primitives: colours, cell and text output, teletype, blanking,
 * scrolling, modes, cursor shape and saved rectangles. Calls write to the console's screen, and
 * the tests read it back either through helpers or directly from the cells and their attribute
 * bytes. Many expectations concern the edges, since some operations cut at a line's end, some run
 * on to the next line and others refuse the request.
 */
#include "lib/screen/video.h"

#include "support/machine_test.h"

namespace orv::test {
namespace {

using testing::FieldsAre;

// As attributes these two are 0x1E and 0x24, the values that the cell comparisons below expect.
constexpr ColourPair kYellowOnBlue{14, 1};
constexpr ColourPair kRedOnGreen{4, 2};

class Video : public MachineTest {
 protected:
  static void fill_screen() {
    write_cells_at({0, 0}, kScreenRows * kScreenColumns, '#', kYellowOnBlue);
  }

  platform::Screen& screen = platform::machine().console.screen();
};

TEST_F(Video, ColoursMakeAnAttributeAndComeBack) {
  // A foreground from 16 up blinks, which sets the top bit: 17 on 1 becomes 0x80 + 0x10 + 1. The
  // background keeps three bits, so 10 becomes 2.
  EXPECT_EQ((ColourPair{17, 1}.attribute()), 0x91);
  EXPECT_EQ((ColourPair{7, 0}.attribute()), 0x07);
  EXPECT_EQ((ColourPair{15, 10}.attribute()), 0x2F);

  write_cells(1, 'a', {30, 1});
  EXPECT_THAT(read_cell(), FieldsAre('a', ColourPair{30, 1}));
  // Unlike write_cells, this drops the bright bit from the foreground and keeps the blink, so 30
  // comes back as 22. write_chars below changes the character alone.
  write_cell('b', {30, 1});
  EXPECT_THAT(read_cell(), FieldsAre('b', ColourPair{22, 1}));
  write_chars(1, 'c');
  EXPECT_THAT(read_cell(), FieldsAre('c', ColourPair{22, 1}));
  put_cell_advance('d', kYellowOnBlue);
  EXPECT_EQ(get_cursor(), (Position{0, 1}));
  EXPECT_TRUE(cursor_left());
  EXPECT_FALSE(cursor_left());
  EXPECT_THAT(read_cell(), FieldsAre('d', kYellowOnBlue));
}

TEST_F(Video, TextStopsAtTheEdgeWhileRepeatedCellsRunOn) {
  // Only "ab" fits, yet the cursor moves by the full length to column 82.
  write_text_at({0, 78}, kYellowOnBlue, "abcd");
  EXPECT_EQ(get_cursor(), (Position{0, 82}));
  write_cells_at({2, 78}, 3, 'x', kYellowOnBlue);
  write_cells_at({24, 79}, 1000, 'y', kYellowOnBlue);
  write_text_at({25, 0}, kYellowOnBlue, "lost");
  // A start left of the screen loses the letters before column 0, which leaves "st".
  write_text_at({5, -2}, kYellowOnBlue, "lost");
  EXPECT_EQ(text_at({0, 78}), "ab");
  EXPECT_EQ(row_text(1), "");
  EXPECT_EQ(row_text(3), "x");
  EXPECT_EQ(row_text(5), "st");
  EXPECT_EQ(text_at({24, 79}), "y");

  set_cursor({7, 3});
  EXPECT_FALSE(write_centered("", kYellowOnBlue));
  EXPECT_TRUE(write_centered("odd", kYellowOnBlue));
  EXPECT_EQ(row_text(7), std::string(38, ' ') + "odd");
}

TEST_F(Video, TheTeletypeWrapsScrollsAndRings) {
  set_cursor({24, 78});
  // After "ab" fills the last row, the wrap scrolls it up. The backspace lets "e" replace "d", and
  // the line feed scrolls once more, so "ab" ends in row 22.
  for (const char character : std::string_view{"abcd\be\a\r\nf"}) teletype_char(character);
  EXPECT_EQ(text_at({22, 78}), "ab");
  EXPECT_EQ(row_text(23), "ce");
  EXPECT_EQ(row_text(24), "f");
  EXPECT_EQ(terminal().bells, 1);
}

TEST_F(Video, BlankingCrossesLineEndsAndStopsAtTheScreensEnds) {
  // The result is the number of cells blanked, or -1 for a bad row and -2 for a bad column, with
  // the row checked first. A negative count runs backwards from the given cell: -3 from {9, 1}
  // takes two cells of row 9 and the last one of row 8. The good cases add up to the 9 blanks
  // counted below, which keep their colours.
  const std::tuple<Position, int, int> cases[] = {
      {{24, 79}, 3, 1}, {{0, 0}, -2, 1},   {{5, 5}, 0, 0},   {{3, 78}, 4, 4},  {{9, 1}, -3, 3},
      {{25, 0}, 1, -1}, {{-1, 80}, 1, -1}, {{0, 80}, 1, -2}, {{0, -1}, 1, -2},
  };
  fill_screen();
  for (const auto& [from, count, result] : cases) EXPECT_EQ(blank_cells(from, count), result);
  EXPECT_EQ(std::ranges::count(screen.cells, Cell{' ', 0x1E}), 9);
  EXPECT_EQ(text_at({4, 0}, 3), "  #");
  EXPECT_EQ(text_at({8, 78}), "#");

  set_video_mode(1);
  EXPECT_EQ(blank_cells({0, 40}, 1), -2);
}

TEST_F(Video, AWindowScrollsWithinItsEdges) {
  for (int row = 0; row < 4; ++row) write_cells_at({row, 0}, 4, "abcd"[row], kYellowOnBlue);
  EXPECT_TRUE(scroll_window(1, kRedOnGreen, {0, 1, 2, 2}, ScrollDirection::Up));
  EXPECT_THAT(screen_text(), testing::StartsWith("abba\nbccb\nc  c\ndddd\n"));
  EXPECT_EQ(colours_at({2, 1}), kRedOnGreen);
  EXPECT_TRUE(scroll_window(2, kRedOnGreen, {0, 0, 3, 1}, ScrollDirection::Down));
  // Zero lines clears the window, and a right edge of 80, one past the last column, is still
  // accepted.
  EXPECT_TRUE(scroll_window(0, kRedOnGreen, {1, 0, 1, 80}, ScrollDirection::Up));
  EXPECT_THAT(screen_text(), testing::StartsWith("  ba\n\nab c\nbcdd\n"));
}

TEST_F(Video, AnImpossibleScrollIsRefused) {
  // A window of one row cannot scroll by a line, and six rows cannot scroll by seven. The
  // remaining cases break one edge each or have their edges in reverse order.
  const std::pair<int, Rect> cases[] = {
      {1, {5, 0, 5, 79}},  {-1, {0, 0, 5, 5}}, {7, {0, 0, 5, 5}},
      {0, {-1, 0, 5, 5}},  {0, {0, 0, 25, 5}}, {0, {0, 0, 5, 81}},
      {0, {0, 80, 5, 80}}, {0, {6, 0, 5, 5}},  {0, {0, 6, 5, 5}},
  };
  fill_screen();
  const platform::Screen before = screen;
  for (const auto& [lines, window] : cases) {
    EXPECT_FALSE(scroll_window(lines, kRedOnGreen, window, ScrollDirection::Up));
  }
  EXPECT_TRUE(screen == before);

  set_video_mode(1);
  EXPECT_FALSE(scroll_window(0, kRedOnGreen, {0, 0, 5, 41}, ScrollDirection::Up));
}

TEST_F(Video, ModesAreSetByCodeAndClearedInTheirOwnWay) {
  // The code is not always the resulting mode: 1 gives mode 4 and 2 gives mode 6, both graphics.
  // In those a rectangle cannot be saved and clearing leaves empty cells, while text modes get
  // blanks in the given colours.
  const std::tuple<int, int, int> cases[] = {{0, 3, 80}, {1, 4, 40}, {2, 6, 80}, {7, 7, 80}};
  for (const auto& [code, mode, columns] : cases) {
    set_graphics_mode_palette(code, 0, 0);
    EXPECT_THAT(get_video_mode(), FieldsAre(mode, columns, 0));

    const bool graphics = mode == 4 || mode == 6;
    EXPECT_EQ(save_screen_rect(kWholeScreen).has_value(), !graphics);
    write_text_at({3, 3}, kYellowOnBlue, "x");
    clear_screen_colors(kRedOnGreen);
    EXPECT_EQ(get_cursor(), Position{});
    EXPECT_THAT(screen.cells, testing::Each(graphics ? Cell{} : Cell{' ', 0x24}));
  }
  clear_screen();
  EXPECT_THAT(screen.cells, testing::Each(Cell{' ', 0x07}));
}

TEST_F(Video, TheCursorsShapeIsCheckedAndFittedToTheColourDisplay) {
  EXPECT_TRUE(set_cursor_shape(Cursor::Hidden, 0, 13));
  EXPECT_FALSE(set_cursor_shape(Cursor::Shown, 0, 14));
  EXPECT_FALSE(set_cursor_shape(Cursor::Shown, -1, 7));
  EXPECT_THAT(screen.cursor_shape, FieldsAre(true, 0, 13));
  EXPECT_TRUE(set_cursor_shape(Cursor::Shown, 12, 13));
  EXPECT_THAT(screen.cursor_shape, FieldsAre(false, 6, 7));
}

TEST_F(Video, ARectangleIsSavedRowByRowAndPutBack) {
  write_text_at({23, 77}, kYellowOnBlue, "abc");
  write_text_at({24, 77}, kRedOnGreen, "def");
  EXPECT_THAT(
      *save_screen_rect({23, 78, 24, 79}),
      testing::ElementsAre(Cell{'b', 0x1E}, Cell{'c', 0x1E}, Cell{'e', 0x24}, Cell{'f', 0x24}));
  EXPECT_FALSE(save_screen_rect({23, 78, 25, 79}));
  // The area holds four cells, so three are refused.
  EXPECT_FALSE(restore_screen_rect({0, 0, 1, 1}, std::vector<Cell>(3)));
  {
    // The destructor puts the saved cells back at the end of the block. Column 77 lies outside the
    // area and keeps its "#".
    const SavedRect under{{23, 78, 24, 79}};
    fill_screen();
  }
  EXPECT_EQ(text_at({23, 77}), "#bc");
  EXPECT_EQ(text_at({24, 77}), "#ef");
}

}  // namespace
}  // namespace orv::test
