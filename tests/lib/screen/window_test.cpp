/*
 * Draws boxes, titles, separators and windows on the simulated screen and compares the cells with
 * small pictures. The screen is first filled with "#" where it matters which cells a call leaves
 * alone. draw_box touches only the border and title, while open_window also clears the inside and
 * hides the cursor.
 */
#include "lib/screen/window.h"

#include "support/machine_test.h"

namespace orv::test {
namespace {

using testing::StartsWith;

using Windows = MachineTest;

// The last value is the title's foreground. The title shares the frame's background, hence the
// {12, 1} expected later.
constexpr Frame kFrame{BoxStyle::Single, {14, 1}, 12};

TEST_F(Windows, EachStyleHasItsCharacters) {
  const std::pair<BoxStyle, std::string> cases[] = {
      {BoxStyle::Single, "┌──┐#\n│##│#\n└──┘#\n"},
      {BoxStyle::Double, "╔══╗#\n║##║#\n╚══╝#\n"},
      {BoxStyle::DoubleHorizontal, "╒══╕#\n│##│#\n╘══╛#\n"},
      {BoxStyle::Corners, "┌  ┐#\n ## #\n└  ┘#\n"},
      {BoxStyle::Band, "    #\n ## #\n    #\n"},
      {BoxStyle::Invisible, "    #\n ## #\n    #\n"},
  };
  for (const auto& [style, picture] : cases) {
    // The field is one column wider than the box, so the picture shows both the untouched inside
    // and the untouched cell to the right.
    for (int row = 0; row < 3; ++row) write_cells_at({row, 0}, 5, '#', {});
    draw_box({0, 0, 2, 3}, {style, kFrame.colours, 0}, "");
    EXPECT_THAT(screen_text(), StartsWith(picture));
  }
  set_cursor({0, 0});
  // The invisible style, drawn last, writes zero characters, which row text shows as blanks just
  // like those of the band.
  EXPECT_EQ(read_cell().character, '\0');

  draw_separator({1, 0}, 3, kFrame.colours);
  EXPECT_EQ(row_text(1), "├──┤#");
}

TEST_F(Windows, TheTitleIsCentredAndWrittenWhole) {
  // The title starts at the middle column less half its length: (5 + 75) / 2 - 8 = 32. By the same
  // rule "too long" starts at 5 - 4 = 1, overrunning its four-column box on both sides. A title
  // that begins with "&" is not written.
  draw_box({0, 5, 1, 75}, kFrame, " FUNCTION ERROR ");
  EXPECT_EQ(text_at({0, 31}, 18), "─ FUNCTION ERROR ─");
  EXPECT_EQ(colours_at({0, 31}), kFrame.colours);
  EXPECT_EQ(colours_at({0, 32}), (ColourPair{12, 1}));

  draw_box({2, 4, 3, 7}, kFrame, "too long");
  draw_box({4, 0, 5, 5}, kFrame, "&no");
  EXPECT_EQ(row_text(2), " too long");
  EXPECT_EQ(row_text(4), "┌────┐");
}

TEST_F(Windows, AWindowCoversExactlyItsArea) {
  // The second area is two rows high and has no inside, and the third covers the whole screen. The
  // fill uses other colours than the frame, so the frame's colours mark exactly the cells that the
  // window wrote.
  for (const Rect area : {Rect{3, 5, 9, 75}, Rect{3, 5, 4, 8}, Rect{0, 0, 24, 79}}) {
    write_cells_at({0, 0}, kScreenRows * kScreenColumns, '#', {});
    open_window(area, kFrame, "");
    for (int row = 0; row < kScreenRows; ++row) {
      for (int column = 0; column < kScreenColumns; ++column) {
        const Position at{row, column};
        ASSERT_EQ(colours_at(at) == kFrame.colours, area.contains(at)) << row << ',' << column;
        ASSERT_EQ(text_at(at, 1).empty(), area.inside().contains(at)) << row << ',' << column;
      }
    }
  }
}

TEST_F(Windows, OneWithoutRoomOnlyHidesTheCursor) {
  const platform::Screen& screen = platform::machine().console.screen();
  // Two columns are too few for a window and one row is too few for a box, so no cell changes, not
  // even for the title.
  open_window({3, 10, 9, 11}, kFrame, "title");
  draw_box({3, 10, 3, 40}, kFrame, "title");
  EXPECT_THAT(screen.cells, testing::Each(Cell{}));
  EXPECT_TRUE(screen.cursor_shape.hidden);
}

}  // namespace
}  // namespace orv::test
