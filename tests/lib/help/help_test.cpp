/*
 * Checks help files from both sides: files laid out here byte by byte are loaded and shown, and
 * files made by the writer are compared with expected bytes or read back. A file consists of
 * 512-byte blocks numbered from 1, with directory blocks that lead to chains of text blocks. Each
 * text block starts with the number of the next, or 0 at the end. The helpers finish by selecting
 * the file they made, because showing and loading work on the selected one.
 */
#include "lib/help/help.h"

#include "lib/help/help_reader.h"
#include "lib/help/help_writer.h"
#include "lib/program/library_state.h"
#include "support/machine_test.h"
#include "support/numbered_help.h"

namespace orv::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr std::string_view kFile = "TEST.MSG";

std::string word(int value) {
  // The low byte comes first: 258 becomes the bytes 2 and 1.
  return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

std::string record(char marker, const std::string& text) {
  // The length is a single byte, so a text may have at most 255 characters.
  return std::string{marker, static_cast<char>(text.size())} + text;
}

std::string block(std::string contents) {
  // Short contents are padded with zero bytes, and anything past 512 would be cut off.
  contents.resize(512);
  return contents;
}

class Help : public MachineTest {
 protected:
  // Message 1, with three lines in a single frame on rows 5 to 16 and columns 10 to 50.
  void write_by_hand(const std::string& records) {
    // The entry takes eight bytes: the first text block, the line count, the top and bottom rows,
    // the left and right columns, and the style. HelpMessage orders its window differently, with
    // the left column second.
    std::string file = block(word(2) + "\x03\x05\x10\x0A\x32\x01");
    for (std::size_t start = 0; start < records.size(); start += 510) {
      // The file holds size / 512 blocks so far and the one being added comes next, so its
      // successor is that count plus 2: at 512 bytes, block 2 is added and links to 3.
      const int next = start + 510 < records.size() ? file.size() / 512 + 2 : 0;
      file += block(word(next) + records.substr(start, 510));
    }
    files.write(kFile, file);
    ASSERT_EQ(select_help_file(kFile), Result::Ok);
  }

  // Message 1 has the lines "Line 1.", "Line 2." and so on, ten to a page from row 6 on.
  void install_lines(int count) {
    HelpMessage message{1, "", {5, 10, 16, 50}, BoxStyle::Band, {}};
    for (int n = 1; n <= count; ++n) message.lines.push_back("Line " + std::to_string(n) + '.');
    ASSERT_EQ(create_help_file(kFile, {&message, 1}), Result::Ok);
    ASSERT_EQ(select_help_file(kFile), Result::Ok);
  }

  std::vector<std::string> loaded_lines(int number = 1) {
    std::vector<std::string> texts;
    if (const auto message = load_help_message(library_state().help_file, number)) {
      for (const HelpLine& line : message->text.lines) texts.push_back(line.text);
    }
    return texts;
  }

  std::string word_at(int block_number, int offset) {
    return files.read(kFile).substr((block_number - 1) * 512 + offset, 2);
  }
};

TEST_F(Help, AMessageIsShownInItsWindowAndLeavesNoTrace) {
  // The first 16 characters of the header record are not part of the title, so only NOTE appears
  // in the frame. The 84-letter line is drawn from column 12 to the screen's edge, 68 letters.
  write_by_hand(record('^', "0123456789abcdefNOTE") + record('^', "One") +
                record('^', std::string(84, 'w')) + record('\\', "Three") + '~');
  // This text lies partly under the window, which ends at column 50, so a window that is not fully
  // restored changes the cells compared below.
  write_text_at({7, 45}, kTestColours.data, "Under the window");
  show_prompt("The old prompt");
  const auto before = platform::machine().console.screen().cells;

  script(sees({5, 10}, "┌─────────────────NOTE──────────────────┐"), sees({6, 10}, "│ One "),
         sees({7, 12}, std::string(68, 'w')), sees({8, 12}, "Three"),
         sees({24, 22}, "Press any key to exit help message."), Action{[] {
           EXPECT_EQ(colours_at({5, 10}), kTestColours.popup_frame);
           EXPECT_EQ(colours_at({15, 11}), kTestColours.popup_body);
           EXPECT_EQ(colours_at({24, 0}), kTestColours.popup_status);
         }},
         Key::PageDown);
  EXPECT_EQ(show_help_message(1), 0);
  EXPECT_EQ(platform::machine().console.screen().cells, before);
}

TEST_F(Help, PagesTurnByTheWindowsHeightAndStopAtBothEnds) {
  // At ten lines a page there are pages of 10, 10 and 5. PageUp on the first page and a further
  // PageDown on the last must stay there and not close the message.
  install_lines(25);
  const auto first = sees({24, 10}, "Press PgDn key to go to next page or any other key to exit.");
  const auto middle = sees("Press PgDn key to go to next page or PgUp to go to previous page.");
  const auto last = sees("Press PgUp key to go to previous page or any other key to exit.");
  script(Key::PageUp, first, sees({6, 12}, "Line 1."), sees({15, 12}, "Line 10."));
  script(Key::PageDown, middle, sees({6, 12}, "Line 11."), sees({15, 12}, "Line 20."));
  script(Key::PageDown, Key::PageDown, last, sees({6, 12}, "Line 21."), sees({10, 12}, "Line 25."),
         Action{[] { EXPECT_EQ(row_text(11), ""); }});
  script(Key::PageUp, middle, sees({6, 12}, "Line 11."), Key::Enter);
  show_help_message(1);
}

TEST_F(Help, UnattendedAMessageClosesAfterAMinute) {
  install_lines(25);
  // No key is scripted, so only the time limit can end the wait.
  library_state().unattended = true;
  show_help_message(1);
  EXPECT_EQ(get_time_of_day(), (TimeOfDay{12, 1, 0, 0}));
}

TEST_F(Help, TheResultsTellWhetherAFileIsOpen) {
  library_state().help_file_name = kFile;
  EXPECT_EQ(show_help_message(kOpenHelpFile), -1);
  // While no file is open the message number itself comes back, which tells the caller that
  // nothing was shown.
  EXPECT_EQ(show_help_message(7), 7);
  EXPECT_EQ(show_help_message(kCloseHelpFile), 0);

  install_numbered_help(kFile, 64);
  // A directory block holds 63 entries, so 63 is the last of the first block and 64 the first of
  // the second. The numbers 65, 127 and -2 have no message and give 0 without a screen.
  script(sees_message(63), Key::Enter, sees_message(64), Key::Enter);
  for (const int number : {63, 64, 65, 127, -2}) EXPECT_EQ(show_help_message(number), 0);
  EXPECT_EQ(show_help_message(kCloseHelpFile), 0);
  EXPECT_EQ(show_help_message(7), 7);

  files.make_directory("DIR.MSG");
  script(sees("FILE OPEN ERROR - DIR.MSG"), Key::Enter);
  EXPECT_EQ(select_help_file("DIR.MSG"), Result::Failed);
}

TEST_F(Help, ALaterPageTakesThePlaceOfThePageEndBeforeIt) {
  // The page end right after the header gives its place to a, and the line before c gives its
  // place to c. The two page ends in a row, c and d, are both kept.
  write_by_hand(record('^', "Header") + record('\\', "lost") + record('^', "a") + record('^', "b") +
                record('^', "lost") + record('|', "c") + record('\\', "d") + '~');
  const auto message = load_help_message(library_state().help_file, 1);
  EXPECT_EQ(message->title, "");
  using enum HelpLineMark;
  EXPECT_THAT(message->text.lines, ElementsAre(FieldsAre("Header", FirstOfPage),
                                               FieldsAre("a", FirstOfPage), FieldsAre("b", Middle),
                                               FieldsAre("c", PageEnd), FieldsAre("d", PageEnd)));

  // The page ends with c on row 8, so d belongs to the next page and row 9 stays blank.
  script(sees({8, 12}, "c"), sees({9, 12}, "  "), Key::Enter);
  show_help_message(1);
}

TEST_F(Help, ARecordMayBeSplitAtAnyByte) {
  // Five records of 86 bytes and the filler's two put the last record at 432 + filler. With 70 it
  // starts at 502 and fits into the 510 bytes of a block, from 73 to 77 it is split, at 78 it
  // opens the next block, and at 79 the filler itself loses its last byte to that block.
  for (std::size_t filler = 70; filler <= 79; ++filler) {
    std::string records;
    for (int n = 0; n < 5; ++n) records += record('^', std::string(84, 'x'));
    write_by_hand(records + record('^', std::string(filler, 'x')) + record('\\', "Last") + '~');
    EXPECT_EQ(loaded_lines().back(), "Last") << filler;
  }
}

TEST_F(Help, OfDamagedTextWhatIsSoundIsKept) {
  const std::string start = record('^', "Header") + record('^', "Sound");
  // Reading stops at the unknown marker, since its length byte cannot be relied on to find the
  // next record.
  write_by_hand(start + record('?', "Unknown") + record('^', "After") + '~');
  EXPECT_THAT(loaded_lines(), ElementsAre("Header", "Sound"));

  write_by_hand(start + record('^', std::string(255, 'x')) + record('^', std::string(255, 'y')));
  // The second long record runs into the next block, and the link to it is made to end the chain,
  // point back to its own block or lie past the file. The incomplete record is dropped, and the
  // one before it is cut to 84 characters.
  for (const int link : {0, 2, 999}) {
    files.patch(kFile, 512, word(link));
    EXPECT_THAT(loaded_lines(), ElementsAre("Header", "Sound", std::string(84, 'x'))) << link;
  }

  // The directory now names itself as its successor. Message 64 must then be missing, not be read
  // from the place of message 1.
  files.patch(kFile, 510, word(1));
  EXPECT_THAT(loaded_lines(64), ElementsAre());
}

TEST_F(Help, ADamagedEntryShowsWhatIsSoundOrNothing) {
  // In turn the bottom row is 25 and the right column 80, both one past the screen, then the frame
  // has no row inside, and then left and right are swapped. No key is scripted, so none of these
  // may open a window.
  for (const std::string& window :
       {"\x05\x19\x0A\x32"s, "\x05\x10\x0A\x50"s, "\x05\x06\x0A\x32"s, "\x05\x10\x32\x0A"s}) {
    install_lines(3);
    files.patch(kFile, 3, window);
    EXPECT_EQ(show_help_message(1), 0);
  }

  install_lines(3);
  files.patch(kFile, 2, "\xFF\x05\x10\x0A\x32\xFF");  // Too many lines, and no known style.
  // The entry claims 255 lines, but paging stops with the last line that exists.
  script(Key::PageDown, Key::PageDown, sees({6, 12}, "Line 3."), Key::Enter);
  show_help_message(1);
}

TEST_F(Help, ANewFileHasItsDirectoriesFirst) {
  const HelpMessage messages[] = {{64, "Title", {1, 2, 3, 4}, BoxStyle::Double, {"a", "b"}},
                                  {63, "", {5, 6, 7, 8}, BoxStyle::Band, {}}};
  ASSERT_EQ(create_help_file(kFile, messages), Result::Ok);
  const std::string blanks(16, ' ');
  // Sixty-two empty entries fill 496 bytes, so message 63 comes last in block 1. Of the words
  // after it, offset 506 holds 5, the number the next new block will get, 508 the first free
  // block, here none, and 510 the second directory block. Text blocks follow in the order the
  // messages were given: 64 in block 3, 63 in block 4.
  EXPECT_EQ(files.read(kFile), std::string(496, '\0') + word(4) + "\0\5\7\6\10\4"s + word(0) +
                                   word(5) + word(0) + word(2) + block(word(3) + "\2\1\3\2\4\2") +
                                   block(word(0) + record('^', blanks + "Title") + "^\1a\\\1b~") +
                                   block(word(0) + record('|', blanks) + '~'));
}

TEST_F(Help, RewritingUsesOldBlocksThenFreeOnesThenTheEnd) {
  ASSERT_EQ(create_help_file(kFile, {}), Result::Ok);
  auto file = platform::File::open(kFile, platform::OpenMode::Update);
  using Blocks = std::vector<help_format::BlockNumber>;
  // Ten records fill a block, and the end marker spills into another.
  const auto rewrite = [&](const Blocks& old_blocks, int block_count) {
    const HelpPage page(10 * (block_count - 1), std::string(49, 'x'));
    // Reading the text back follows the links on disk, so the block lists below show the real
    // chain.
    return read_help_text(file, write_help_text(file, old_blocks, {&page, 1}).value()).blocks;
  };

  EXPECT_EQ(rewrite({}, 3), (Blocks{2, 3, 4}));
  EXPECT_EQ(rewrite({}, 2), (Blocks{5, 6}));
  EXPECT_EQ(rewrite({2, 3, 4}, 1), (Blocks{2}));
  // Blocks 3 and 4 were freed by the rewrite before this one. Block 6 is freed now and goes to the
  // front of the free list, as the word at 508 shows.
  EXPECT_EQ(rewrite({5, 6}, 1), (Blocks{5}));
  EXPECT_EQ(word_at(1, 508), word(6));
  // The order is the old block 2, then the free ones 6, 3 and 4, and then 7 at the end. That
  // leaves the free list empty and 8 as the next new number.
  EXPECT_EQ(rewrite({2}, 5), (Blocks{2, 6, 3, 4, 7}));
  EXPECT_EQ(word_at(1, 506) + word_at(1, 508), word(8) + word(0));
}

TEST_F(Help, AFileThatCannotBeMadeIsReported) {
  HelpMessage message{1, "", {5, 10, 16, 50}, BoxStyle::Band, {"Text"}};
  // Each round makes the file anew and lets a later write fail, so that errors at every stage up
  // to the fourth write are reported.
  for (int write = 1; write <= 4; ++write) {
    fail_one_write(write);
    script(sees("OUT OF DISK SPACE"), Key::Enter);
    EXPECT_TRUE(failed(create_help_file(kFile, {&message, 1}))) << write;
  }

  // A count of 256 does not fit the entry's single byte, and no file may be left behind.
  message.lines.resize(256);
  script(sees("FILE WRITE ERROR"), Key::Enter);
  EXPECT_TRUE(failed(create_help_file("OTHER.MSG", {&message, 1})));
  EXPECT_FALSE(files.has("OTHER.MSG"));
}

using HelpFileEnd = MachineTest;

TEST_F(HelpFileEnd, ThatNamesTheDirectoryIsNotWrittenTo) {
  // The word at 506 gives block 1 as the next new block, which is the directory itself. With no
  // old or free blocks the writer would have to take it, so it must fail and leave the bytes as
  // they were.
  const std::string directory = std::string(512, '\0').replace(506, 1, "\1");
  files.write("BAD.MSG", directory);
  auto file = platform::File::open("BAD.MSG", platform::OpenMode::Update);
  const HelpPage page{"A line"};
  script(sees("FILE WRITE ERROR"), Key::Enter);
  EXPECT_EQ(write_help_text(file, {}, {&page, 1}), std::nullopt);
  EXPECT_EQ(files.read("BAD.MSG"), directory);
}

}  // namespace
}  // namespace orv::test
