/*
 * Checks the file helpers: opening, block and record transfers, text lines, closing, deleting, and
 * the boxes that explain a failure to the user. The fixture can make a write or a close fail on
 * demand. A box waits for a key, so a test queues what should be seen and the key to press before
 * it makes the call that fails. The last tests cover the texts about disk space.
 */
#include "lib/files/file_access.h"

#include <sys/resource.h>

#include "lib/files/disk_space.h"
#include "lib/files/file_error.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using platform::Error;
using platform::File;
using platform::OpenMode;

class FileAccess : public MachineTest {
 protected:
  // Queues the answer to one box: check the title on row 8, look for the text, then press Enter.
  // The lambda copies the title because it runs later, when the parameter is gone.
  void expect_box(std::string title, std::string text) {
    script(Action{[=] { EXPECT_EQ(trim(row_text(8)), title); }}, sees(text), Key::Enter);
  }
};

TEST_F(FileAccess, TheBoxExplainsEachKindAndLeavesNoTrace) {
  using enum FileErrorKind;
  // The last kind, 11, has no message, so its line is blank.
  const std::tuple<FileErrorKind, Position, std::string> cases[] = {
      {Seek, {10, 6}, "A file seek error has occurred. Please contact VEK Technical Support"},
      {DiskFull, {11, 6}, "the program and create needed disk space by deleting unwanted files."},
      {Write, {10, 6}, "A file write error"},
      {Read, {10, 6}, "A file read error"},
      {TooManyOpenFiles, {10, 6}, "Too many files are open."},
      {NotFound, {10, 26}, "File or path name not found."},
      {AlreadyExists, {10, 19}, "Tried to create a file that already existed."},
      {ReadOnly, {10, 17}, "Attempted to open a read-only file for writing."},
      {Open, {10, 6}, "A file open error"},
      {Close, {10, 6}, "A file close error"},
      {FileErrorKind{11}, {10, 4}, std::string(73, ' ')}};
  // Gives the box something to cover, so that putting the screen back can be told from clearing
  // it.
  draw_main_frame("Under the box");
  const auto before = platform::machine().console.screen().cells;
  for (const auto& [kind, at, text] : cases) {
    script(sees(at, text), sees({12, 23}, "Press any key to exit help message."), Key::F1);
    show_open_error(kind, std::string(80, 'p'));
    EXPECT_EQ(platform::machine().console.screen().cells, before);
  }
}

TEST_F(FileAccess, OnlyAMissingFileCanBeSilent) {
  const std::string path(80, 'P');
  const File missing = File::open(path, OpenMode::Read);
  EXPECT_EQ(check_open_result(missing, path, IfMissing::Silent), Result::Missing);
  // The title has room for 60 characters of the path.
  expect_box("FILE OPEN ERROR - " + path.substr(0, 60), "not found");
  EXPECT_EQ(check_open_result(missing, path, IfMissing::Report), Result::Failed);

  files.make_directory("DIR");
  const File denied = File::open("DIR", OpenMode::Read);
  expect_box("FILE OPEN ERROR - DIR", "read-only");
  // Silent holds back the box for a missing file and no other, so a directory is still reported.
  EXPECT_EQ(check_open_result(denied, "DIR", IfMissing::Silent), Result::Failed);

  // Here Silent holds back every box, and FailedQuietly tells the caller that none was shown.
  EXPECT_EQ(check_fopen(denied, "DIR", IfMissing::Silent), Result::FailedQuietly);
  EXPECT_EQ(check_fopen(missing, path, IfMissing::Silent), Result::Missing);
  expect_box("FILE OPEN ERROR - DIR", "read-only");
  EXPECT_EQ(check_fopen(denied, "DIR", IfMissing::Report), Result::Failed);
  expect_box("FILE OPEN ERROR - " + path.substr(0, 60), "not found");
  EXPECT_EQ(check_fopen(missing, path, IfMissing::Report), Result::Failed);

  // Zero is a valid table handle; the failure value is -1.
  EXPECT_EQ(check_table_handle(0, "A.DBF"), Result::Ok);
  expect_box("FILE OPEN ERROR - A.DBF", "open error");
  EXPECT_EQ(check_table_handle(-1, "A.DBF"), Result::Failed);
}

TEST_F(FileAccess, RunningOutOfHandlesIsExplained) {
  files.write("A", "");
  rlimit usual{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &usual), 0);
  ASSERT_TRUE(file_exists("A"));  // The directory is read while that still works.
  // Lowering the soft limit makes the next open fail. The hard limit stays as it was, so the usual
  // value can be set again.
  const rlimit none{0, usual.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
  const File file = File::open("A", OpenMode::Read);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &usual), 0);

  expect_box("FILE OPEN ERROR - A", "Too many files are open.");
  EXPECT_EQ(check_open_result(file, "A", IfMissing::Silent), Result::Failed);
}

TEST_F(FileAccess, RecordsCountFromOne) {
  File file = File::open("A.DAT", OpenMode::Create);
  Block block{'x'};
  ASSERT_EQ(write_block(file, 300, block), Result::Ok);
  // Blocks have 512 bytes and count from 1, so block 300 starts at 299 * 512 = 153088.
  EXPECT_EQ(files.read("A.DAT").find('x'), 153'088);

  std::array<std::uint8_t, 1000> record{};
  // Record 154 starts at 153 * 1000 = 153000 and the file ends at 300 * 512 = 153600, which leaves
  // 600 bytes. The x is at 153088 - 153000 = 88.
  EXPECT_EQ(read_record_at(file, 154, record), 600);
  EXPECT_EQ(record[88], 'x');
  // Reading past the end gives 0 without a box, while block 0 would lie before the start and is
  // shown as a seek error.
  EXPECT_EQ(read_block(file, 301, block), 0);
  expect_box("FILE ACCESS ERROR", "seek error");
  EXPECT_EQ(read_block(file, 0, block), 0);

  EXPECT_EQ(close_file_checked(file), Result::Ok);
  expect_box("File close error - File handle = -1", "close error");
  EXPECT_EQ(close_file_checked(file), Result::Failed);
}

TEST_F(FileAccess, AFailedTransferIsShownAndGivesItsNumber) {
  File file = File::open("A.DAT", OpenMode::Create);
  Block block{};
  fail_one_write(1);
  expect_box("FILE ACCESS ERROR - OUT OF DISK SPACE", "run out of disk space");
  EXPECT_EQ(write_block(file, 1, block), Result::DiskFull);
  fail_one_write(1, Error::Io);
  expect_box("FILE ACCESS ERROR", "write error");
  EXPECT_EQ(write_block(file, 1, block), Result::IoError);

  expect_box("FILE ACCESS ERROR", "read error");
  // A file opened for appending cannot be read. The result differs from the 0 that marks the end
  // of a file.
  EXPECT_EQ(read_block(File::open("A.DAT", OpenMode::Append), 1, block), kReadFailed);
}

TEST_F(FileAccess, LinesAreWrittenOrTheirFailureIsShown) {
  platform::TextWriter stream{"A.TXT", OpenMode::Create};
  EXPECT_EQ(write_line_checked(stream, ""), Result::Ok);
  EXPECT_EQ(write_line_checked(stream, "Open", LineEnd::No), Result::Ok);
  EXPECT_EQ(close_stream_checked(stream), Result::Ok);
  EXPECT_EQ(files.read("A.TXT"), "\r\nOpen");
  expect_box("FILE WRITE ERROR", "write error");
  EXPECT_EQ(write_line_checked(stream, "Closed"), Result{9});

  for (const auto& [error, title] : {std::pair{Error::Io, "FILE WRITE ERROR = 5"},
                                     {Error::DiskFull, "FILE WRITE ERROR - OUT OF DISK SPACE"}}) {
    platform::TextWriter failing{"A.TXT", OpenMode::Create};
    fail_one_write(1, error);
    // The line is still in the buffer here, so the failure comes out at the close, and the box is
    // queued after this call.
    std::ignore = write_line_checked(failing, "Lost");
    expect_box(title, "Press any key");
    EXPECT_EQ(close_stream_checked(failing), to_result(error));
  }
}

TEST_F(FileAccess, ATextFileIsMadeAnewOrItsFailureShownOnce) {
  files.write("A.TXT", "A longer text than the new one");
  const std::string lines[] = {"One", "Two"};
  EXPECT_EQ(write_text_lines("A.TXT", lines), Result::Ok);
  EXPECT_EQ(files.read("A.TXT"), "One\r\nTwo\r\n");
  // The path does not exist, and no box is queued because none is expected.
  EXPECT_EQ(write_text_lines("NOWHERE\\A.TXT", lines), Result::FailedQuietly);

  // The lines are buffered, so the failure shows as the file is closed.
  fail_one_write(1);
  expect_box("FILE WRITE ERROR - OUT OF DISK SPACE", "Press any key");
  EXPECT_EQ(write_text_lines("A.TXT", lines), Result::DiskFull);
}

TEST_F(FileAccess, AFileThatDoesNotCloseHasNotBeenWritten) {
  fail_one_close(1);
  script(sees({10, 6}, "A file close error"), Key::Enter);
  // The text was written, but a failed close can mean lost data, so the whole call counts as
  // failed.
  EXPECT_EQ(create_file("NEW", bytes_of("text")), Result::Failed);

  platform::TextWriter stream{"NEW", platform::OpenMode::Create};
  fail_one_close(1);
  script(sees("FILE WRITE ERROR = 5"), Key::Enter);
  EXPECT_EQ(close_stream_checked(stream), Result::IoError);
  // Even after a failed close the file no longer counts as open, so it is not closed a second
  // time.
  EXPECT_FALSE(stream.file().is_open());
}

TEST_F(FileAccess, ADirectoryIsNoFileAndAPathNoName) {
  files.write("DIR/a.txt", "");
  // Paths match whatever their case, and a backslash separates directories as the slash above
  // does.
  EXPECT_TRUE(file_exists("dir\\A.TXT"));
  EXPECT_FALSE(file_exists("DIR"));
  EXPECT_EQ(delete_file("DIR\\A.TXT"), Result::Ok);
  EXPECT_EQ(delete_file("DIR\\A.TXT"), Result::Missing);

  EXPECT_TRUE(is_plain_file_name("BRK.B"));
  for (const auto name : {"..", "A\\B", "A/B", "C:A", "A*", "A\n"}) {
    EXPECT_FALSE(is_plain_file_name(name)) << name;
  }
}

using DiskSpace = MachineTest;

TEST_F(DiskSpace, TheNeedIsRoundedToThousandsOrMillions) {
  // The units are 1000 and 1000000: 21504 is 21 * 1024, yet it rounds to 22K. The unit is chosen
  // before rounding, so 999999 becomes 1000K and not 1M.
  const std::pair<std::uint64_t, std::string> cases[] = {{21'499, "21K"},
                                                         {21'504, "22K"},
                                                         {999'999, "1000K"},
                                                         {1'000'000, "1M"},
                                                         {5'499'500'000, "5500M"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(space_needed_text(bytes), "You will need approximately " + text);
  }
  EXPECT_EQ(drive_of("d:\\DATA\\"), 'D');
  // A path without a drive letter counts as being on C.
  EXPECT_EQ(drive_of("DATA\\"), 'C');
}

TEST_F(DiskSpace, TheWarningStaysUntilAKey) {
  const ScreenText line{{14, kSpaceWarningColumn}, "Too little"};
  script(sees({8, 35}, " WARNING "), sees({14, 13}, "Too little"), Key::Enter);
  show_space_warning({&line, 1});
  // Twenty-five empty rows: the warning has been taken away again.
  EXPECT_EQ(screen_text(), std::string(25, '\n'));
}

}  // namespace
}  // namespace orv::test
