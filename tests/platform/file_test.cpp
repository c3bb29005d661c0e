/*
 * Checks files, their removal and counting, and buffered text streams on a scratch drive. Some
 * tests make a chosen write fail or fill the disk, then compare both the reported error and the
 * bytes left in the file. The text stream tests write or prepare a file and read it back line by
 * line with a length limit.
 */
#include "platform/file.h"

#include <sys/resource.h>

#include "platform/signals.h"
#include "platform/text_file.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

using Files = MachineTest;
using TextStreams = MachineTest;

TEST_F(Files, EachModeTreatsAnExistingAndAMissingFileInItsOwnWay) {
  const struct {
    OpenMode mode;
    std::string_view after_writing;
    Error when_missing;
  } cases[] = {
      {OpenMode::Read, "old", Error::NotFound},       {OpenMode::Update, "Xld", Error::NotFound},
      {OpenMode::UpdateOrCreate, "Xld", Error::None}, {OpenMode::Create, "X", Error::None},
      {OpenMode::Append, "oldX", Error::None},
  };
  // Old.dat is written anew in each round, since most modes change it. The spelling differs from
  // the name opened, so the host file must be found in any case.
  for (const auto& [mode, after_writing, when_missing] : cases) {
    files.write("Old.dat", "old");
    File file = File::open("OLD.DAT", mode);
    // DOS gives handles 0 to 4 to its standard devices, so a file's handle starts at 5.
    EXPECT_GE(file.handle(), 5);
    // The mode decides where the first write lands: at the start for Update, giving "Xld", and
    // behind the old text for Append, giving "oldX".
    EXPECT_EQ(file.append(bytes_of("X")) == Error::None, mode != OpenMode::Read);
    EXPECT_EQ(files.read("Old.dat"), after_writing);

    EXPECT_EQ(File::open("new.dat", mode).open_error(), when_missing);
    EXPECT_EQ(files.has("NEW.DAT"), when_missing == Error::None);
    files.remove("NEW.DAT");
  }
  files.make_directory("FOLDER");
  EXPECT_EQ(File::open("FOLDER", OpenMode::Read).open_error(), Error::AccessDenied);
  // Create makes a file but not the directory it should be in.
  EXPECT_EQ(File::open("ABSENT\\X", OpenMode::Create).open_error(), Error::NotFound);
}

TEST_F(Files, AreReadAndWrittenAtAnyPlaceUntilClosed) {
  File file = File::open("A", OpenMode::Create);
  // Writing at offset 2 of an empty file leaves two zero bytes before "abc". Cut to four bytes,
  // the file holds two zeros and "ab".
  EXPECT_EQ(file.write_at(2, bytes_of("abc")), Error::None);
  EXPECT_EQ(file.resize(4), Error::None);
  EXPECT_EQ(file.size(), 4);

  std::string text = "-----";
  // Three bytes remain from offset 1. A short read is no error and leaves the rest of the buffer
  // as it was.
  EXPECT_THAT(file.read_at(1, writable_bytes_of(text)), testing::FieldsAre(3, Error::None));
  EXPECT_EQ(text, std::string("\0ab--", 5));
  EXPECT_EQ(file.read_at(-1, writable_bytes_of(text)).error, Error::InvalidArgument);

  EXPECT_EQ(file.close(), Error::None);
  EXPECT_EQ(file.read_at(0, writable_bytes_of(text)).error, Error::BadHandle);
  EXPECT_EQ(file.write_at(0, bytes_of(text)), Error::BadHandle);
  EXPECT_EQ(file.commit(), Error::BadHandle);
  EXPECT_EQ(file.close(), Error::BadHandle);
}

TEST_F(Files, AreFoundCountedAndRemovedByDosName) {
  files.write("data/a.dta", "a");
  files.write("data/B.DTA", "b");
  files.write("data/C.IDD", "c");
  files.make_directory("data/D.DTA");
  // D.DTA is a directory and doesn't count, though its name fits.
  EXPECT_EQ(count_files("DATA\\", ".DTA"), 2);
  EXPECT_FALSE(is_file("DATA"));
  EXPECT_TRUE(can_update("DATA\\A.DTA"));
  // Neither path needs to exist to be compared.
  EXPECT_TRUE(same_place("data\\new", "C:\\DATA\\..\\DATA\\NEW"));
  EXPECT_FALSE(same_place("DATA\\A.DTA", "DATA\\B.DTA"));

  EXPECT_EQ(remove_file("DATA\\A.DTA"), Error::None);
  EXPECT_EQ(remove_file("DATA\\A.DTA"), Error::NotFound);
  EXPECT_GT(free_space('C'), 0U);
  EXPECT_EQ(free_space('Q'), std::nullopt);
}

TEST_F(Files, TheChosenWriteFailsAndChangesNothing) {
  File file = File::open("A", OpenMode::Create);
  fail_one_write(2, Error::Io);
  EXPECT_EQ(file.append(bytes_of("1")), Error::None);
  EXPECT_EQ(file.append(bytes_of("2")), Error::Io);
  EXPECT_EQ(file.append(bytes_of("3")), Error::None);
  // The refused write leaves no gap: the third goes directly behind the first.
  EXPECT_EQ(files.read("A"), "13");
}

TEST_F(Files, ADiskThatFillsTakesPartOfTheFirstFailingWriteAndNothingOfTheRest) {
  File file = File::open("A", OpenMode::Create);
  // The second write gets 3 of its 5 bytes onto the disk, which makes "1234". After that even
  // overwriting existing bytes fails.
  fill_disk_at_write(2, 3);
  EXPECT_EQ(file.append(bytes_of("1")), Error::None);
  EXPECT_EQ(file.append(bytes_of("23456")), Error::DiskFull);
  EXPECT_EQ(file.write_at(0, bytes_of("78")), Error::DiskFull);
  EXPECT_EQ(files.read("A"), "1234");
}

TEST_F(Files, AWriteCutShortByTheHostIsAFullDisk) {
  const auto write_past_the_limit = [] {
    // Going past the size limit can raise SIGXFSZ, which ends a process by default, so the signals
    // must be handled before the write.
    handle_signals();
    constexpr rlimit kFourBytes{4, 4};
    ::setrlimit(RLIMIT_FSIZE, &kFourBytes);
    // The error becomes the exit code for the parent to check. The limit itself ends with this
    // child process.
    std::_Exit(static_cast<int>(File::open("A", OpenMode::Create).append(bytes_of("too long"))));
  };
  EXPECT_EXIT(write_past_the_limit(), testing::ExitedWithCode(28), "");
}

// A line that goes on in the next read is marked with a '+'.
std::vector<std::string> read_lines(TextReader& reader, std::size_t max_length) {
  std::vector<std::string> lines;
  while (const auto line = reader.read_line(max_length)) {
    lines.push_back(std::string{line->text} + (line->continued ? "+" : ""));
  }
  return lines;
}

TEST_F(TextStreams, LinesOfAnyLengthAreReadWithEitherEndOrNone) {
  // With a limit of 4, "four" fits and its line end is taken along, so no empty line follows.
  // "ninechars" comes in three parts, of which the first two are marked as continued.
  files.write("T", "dos\r\nunix\n\r\nfour\r\nfives\nninechars\r\nend");
  TextReader reader{"T"};
  EXPECT_THAT(read_lines(reader, 4),
              ElementsAre("dos", "unix", "", "four", "five+", "s", "nine+", "char+", "s", "end"));
  // Offset 5 is just behind "dos" and its two-byte end; "unix" and its single end byte lead to 10.
  reader.seek(5);
  EXPECT_EQ(reader.read_line(80)->text, "unix");
  EXPECT_EQ(reader.offset(), 10);

  TextReader missing{"ABSENT"};
  EXPECT_FALSE(missing.read_line(80));
  EXPECT_EQ(missing.error(), Error::BadHandle);
}

TEST_F(TextStreams, ALongFileComesBackAsItWasWritten) {
  std::vector<std::string> lines;
  {
    TextWriter writer{"T", OpenMode::Create};
    for (int number = 0; number < 40'000; ++number) {
      lines.push_back(std::to_string(number));
      ASSERT_EQ(writer.write(lines.back() + "\r\n"), Error::None);
    }
  }
  TextReader reader{"T"};
  // The longest numbers have five digits, so a limit of 5 splits none of them.
  EXPECT_EQ(read_lines(reader, 5), lines);
}

TEST_F(TextStreams, AFailedWriteShowsAtTheLatestOnClosing) {
  TextWriter writer{"T", OpenMode::Create};
  fill_disk_at_write(1);
  EXPECT_EQ(writer.write(std::string(100'000, 'x')), Error::DiskFull);
  // A short text waits in the buffer and meets the full disk when the writer is closed, so the
  // result of close has to be checked too.
  EXPECT_EQ(writer.write("buffered"), Error::None);
  EXPECT_EQ(writer.close(), Error::DiskFull);
}

}  // namespace
}  // namespace orv::test
