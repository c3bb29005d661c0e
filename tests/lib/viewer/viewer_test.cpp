/*
 * Runs the text file viewer and its printing against scripted keys and expected screens. Each test
 * writes the report file, queues keys and screen checks with script, and then starts the view,
 * which works through the queue. The queue must therefore be filled before the call. Most views go
 * through a helper that also checks that the temporary index is gone. Printing is judged by the
 * lines that reached the printer.
 */
#include "lib/viewer/viewer.h"

#include "lib/help/help.h"
#include "lib/program/library_state.h"
#include "support/machine_test.h"
#include "support/numbered_help.h"

namespace orv::test {
namespace {

using namespace std::string_literals;

constexpr Listing kReport{"Title", "The subtitle", "REPORT.TXT"};

class Viewer : public MachineTest {
 protected:
  // "Line 0." and so on; the last line has the given end.
  void write_lines(int count, std::string_view last_end = "\r\n") {
    std::string text;
    for (int n = 0; n < count; ++n) {
      text.append("Line " + std::to_string(n) + '.').append(n + 1 < count ? "\r\n" : last_end);
    }
    files.write(kReport.path, text);
  }

  // The viewer reads through a temporary index of the lines, which it must delete.
  void view_and_expect_no_index_left() {
    view_text_file(EmptyNotice::FileIsEmpty, kReport);
    EXPECT_FALSE(files.has("COMMER.NDX"));
  }
};

Action sees_lines(int first, int last) {
  return [=] {
    // The window has 21 text rows, 2 to 22. Rows below the last line must be blank, so a last of
    // -1 expects an empty window.
    for (int row = 2, n = first; row <= 22; ++row, ++n) {
      EXPECT_EQ(text_at({row, 2}, 77), n <= last ? "Line " + std::to_string(n) + '.' : "");
    }
  };
}

TEST_F(Viewer, KeysMoveThroughTheFileAndStopAtItsEnds) {
  write_lines(30);
  script(sees({1, 37}, "Title"), sees_lines(0, 20),
         sees({24, 4}, "Ctrl-P: Print, Ctrl-D: Del file, Up/Dn Arrow, Pg Up/Dn, Home, End or ESC"));
  script(Key::Up, Key::Enter, sees_lines(0, 20), Key::Down, sees_lines(1, 21));
  script(Key::End, sees_lines(9, 29), Key::Down, Key::PageDown, sees_lines(9, 29));
  script(Key::PageUp, sees_lines(0, 20), Key::PageDown, Key::End, sees_lines(21, 29));
  script(Key::Up, sees_lines(20, 29), Key::Home, sees_lines(0, 20), Key::Escape);
  view_and_expect_no_index_left();

  // Exactly one window of text: nothing lies below it, so no key may move the view.
  write_lines(21);
  script(Key::End, Key::Down, Key::PageDown, sees_lines(0, 20), Key::Escape);
  view_and_expect_no_index_left();
}

TEST_F(Viewer, ALastLineWithoutALineEndIsWholeAndWithinReach) {
  write_lines(22, "");
  script(Key::End, sees_lines(1, 21), Key::Escape);
  view_and_expect_no_index_left();
}

TEST_F(Viewer, ALargeFileIsIndexedInFewWrites) {
  // The index takes four bytes for a line, about 400,000 here, so the entries have to be written
  // in large blocks to stay below the limit on writes.
  write_lines(100'000);
  script(Key::End, sees_lines(99'979, 99'999), Key::Escape);
  view_and_expect_no_index_left();
  EXPECT_LT(disk().writes, 20);
}

TEST_F(Viewer, LongLinesAreCutAndVeryLongOnesCountAsSeveral) {
  // A line is split after 127 characters, so the 130 characters of the second one become two
  // lines, the latter being "end".
  files.write(kReport.path, std::string(100, 'a') + '\n' + std::string(127, 'b') + "end\r\n");
  script(sees({2, 2}, std::string(77, 'a') + "│"), sees({3, 2}, std::string(77, 'b') + "│"),
         sees({4, 2}, "end "), Action{[this] {
           // The index holds the offset of each line's start and then the file's size, as
           // four-byte numbers with the low byte first: 0, 101 (100 and the line end), 228 (101 +
           // 127) and 233 (228 + 5). The s suffix keeps the zero bytes in the literal.
           EXPECT_EQ(files.read("COMMER.NDX"), "\0\0\0\0\x65\0\0\0\xE4\0\0\0\xE9\0\0\0"s);
         }},
         Key::Escape);
  view_and_expect_no_index_left();
}

TEST_F(Viewer, OnlyAMissingFileIsCalledEmpty) {
  files.write(kReport.path, "");
  // A file of no bytes is still a file and gets a blank window. Once Ctrl-D has deleted it, the
  // same view goes on to the notice.
  script(sees_lines(0, -1), sees("Ctrl-D: Del file"), Key::CtrlD);
  script(sees({10, 30}, "(The File is Empty)"), sees({24, 27}, "Press any key to continue"), "x");
  view_and_expect_no_index_left();
  EXPECT_FALSE(files.has(kReport.path));

  script(sees({10, 30}, "(No System Messages)"), Key::Enter);
  view_system_messages("Log");
}

TEST_F(Viewer, TheProgramsHelpFileComesBackAfterwards) {
  install_numbered_help("OWN.MSG", 1);
  // The action runs while the view is open, when the library's own help file is in use.
  script(Action{[] { EXPECT_EQ(library_state().help_file_name, "VEKLIB.MSG"); }}, Key::Enter);
  view_and_expect_no_index_left();
  script(sees_message(1), Key::Enter);
  show_help_message(1);
}

TEST_F(Viewer, TroubleWithTheIndexIsShownAndEndsTheView) {
  write_lines(30);
  fail_one_write(1);
  script(sees("OUT OF DISK SPACE"), sees("You have run out of disk space"), Key::Enter);
  view_and_expect_no_index_left();
  fail_one_write(1, platform::Error::Io);
  script(sees("FILE WRITE ERROR"), Key::Enter);
  view_and_expect_no_index_left();

  // The index is emptied behind the open view, so the next line's offset can't be read.
  script(Action{[this] { files.write("COMMER.NDX", ""); }}, Key::Down, sees("FILE READ ERROR"),
         "x");
  view_and_expect_no_index_left();
  // The text shrinks to one line while the index still describes 30, so End leads to an offset
  // past the end of the file.
  script(Action{[this] { write_lines(1); }}, Key::End, sees("FILE SEEK ERROR"), Key::Enter);
  view_and_expect_no_index_left();

  files.make_directory("COMMER.NDX");
  script(sees("FILE OPEN ERROR - commer.ndx"), Key::Enter);
  view_text_file(EmptyNotice::FileIsEmpty, kReport);
}

TEST_F(Viewer, CtrlPPrintsFiftyOneLinesToAPageAndStartsAgain) {
  write_lines(120);
  script(Key::End, Key::CtrlP, sees_lines(0, 20), Key::Escape);
  view_and_expect_no_index_left();

  const auto blanks = [](int count) { return std::string(count, ' '); };
  const std::vector<std::string> printed = printed_lines();
  // Three pages with four heading lines each, the 120 lines, and the closing form feed.
  ASSERT_EQ(printed.size(), 3 * 4 + 120 + 1);
  EXPECT_THAT(std::vector(printed.begin(), printed.begin() + 5),
              testing::ElementsAre("\x1B@" + blanks(37) + "Title" + blanks(28) + "Page 1",
                                   blanks(34) + "The subtitle" + blanks(24) + "12:00:00",
                                   blanks(36) + "01/05/95", "", "Line 0."));
  EXPECT_EQ(printed[54], "Line 50.");
  EXPECT_EQ(printed[110], '\f' + blanks(37) + "Title" + blanks(28) + "Page 3");
  EXPECT_EQ(printed[114], "Line 102.");
  EXPECT_EQ(printed.back(), "\f");
}

TEST_F(Viewer, NoCharacterIsLostOnPaper) {
  EXPECT_FALSE(print_system_messages("Log"));
  EXPECT_FALSE(files.has("LPT1.PRN"));

  // A line of exactly 79 characters fits and causes no blank line after it; one of 81 carries its
  // last two over to a line of their own.
  const std::string full(79, 'a');
  files.write("COMM.ER", full + "\r\n" + full + "bc\r\nlast");
  EXPECT_FALSE(print_system_messages("Log"));
  EXPECT_THAT(printed_lines(),
              testing::ElementsAre(testing::_, testing::HasSubstr("System Messages Report"),
                                   testing::_, "", full, full, "bc", "last", "\f"));
}

TEST_F(Viewer, EscStopsThePrintingAndEndsThePage) {
  write_lines(30);
  script(WhileBusy{Key::Escape, 2});
  // True tells the caller that Esc stopped the printing; a job that runs to its end returns false.
  EXPECT_TRUE(print_text_file(kReport));
  const std::vector<std::string> printed = printed_lines();
  EXPECT_THAT(std::vector(printed.begin() + 4, printed.end()),
              testing::ElementsAre("Line 0.", "Line 1.", "\f"));
}

}  // namespace
}  // namespace orv::test
