/*
 * Runs whole print jobs on the simulated machine and compares the bytes that reach the printer's
 * file, or the box and result that a failed job leaves. A job is a callable handed to
 * run_print_job, which puts the reset before it and the form feed after it. A directory in place
 * of the printer's file makes the printer not ready, and injected write or close failures stand
 * for lost output. Scripted keys answer the questions and boxes that follow.
 */
#include "lib/print/printer.h"

#include "lib/screen/window.h"
#include "support/machine_test.h"

namespace orv::test {
namespace {

using Printing = MachineTest;

constexpr std::string_view kPrinter = "LPT1.PRN";

void print_a_line() {
  printer_put_string("A\n");
}

// The line feed that the job prints arrives as CR LF. Removing the file in between keeps the first
// job's bytes out of the second comparison, where type HPL adds a longer setup and a closing reset
// after the form feed.
TEST_F(Printing, AJobIsFramedByTheResetAndAFormFeed) {
  EXPECT_EQ(run_print_job(print_a_line), Result::Ok);
  EXPECT_EQ(files.read(kPrinter), "\033@A\r\n\f");

  files.remove(kPrinter);
  parameters().printer_type = "HPL";
  parameters().check_printer = true;
  EXPECT_EQ(run_print_job(print_a_line), Result::Ok);
  EXPECT_EQ(files.read(kPrinter),
            "\033&l60fl2E\033@\033&l0O\033(8U\033(s0P\033(s10H\033(s12V\033(s0S\033(s0B\033(s3T"
            "\033&l8C\033&l6D\033&k12HA\r\n\f\033E");
}

TEST_F(Printing, TextThatDoesNotFitGoesOnInItsColumn) {
  EXPECT_EQ(run_print_job([] {
              // A line has 79 columns, so 19 characters from column 60 end exactly in the last
              // one. The later text for column 2 still joins the same line, since nothing has
              // overflowed.
              print_at_column(60, std::string(19, 'a'));
              print_at_column(2, "left");
              end_print_line();
              end_print_line();
              // The twentieth character no longer fits and goes on in column 60 of the next line.
              // That remainder is a finished line, so the 100 d's start a fresh one and split into
              // 79 and 21. Column 80 is drawn back to 78, which leaves room for one letter per
              // line.
              print_at_column(60, std::string(19, 'b') + 'c');
              print_at_column(0, std::string(100, 'd'));
              print_at_column(80, "ef");
            }),
            Result::Ok);

  const auto line = [](int column, const std::string& text) {
    return std::string(79, ' ').replace(column, text.size(), text) + "\r\n";
  };
  EXPECT_EQ(files.read(kPrinter),
            "\033@" + line(2, "left" + std::string(54, ' ') + std::string(19, 'a')) + line(0, "") +
                line(60, std::string(19, 'b')) + line(60, "c") + line(0, std::string(79, 'd')) +
                line(0, std::string(21, 'd')) + line(78, "e") + line(78, "f") + '\f');
}

TEST_F(Printing, APrinterThatIsNotReadyIsAskedAboutUntilItIs) {
  // A directory under the printer's name cannot be opened as a file, which makes the printer not
  // ready.
  files.make_directory(kPrinter);
  parameters().check_printer = true;
  show_prompt("The old prompt");
  const auto question = sees(
      {24, 0}, "Your printer is turned off or out of paper. Press Y to continue or ESC to exit.");
  for (const Key no : {Key::Escape, key_of('n')}) {
    script(question, "x", Key::Enter, "Y", question, no);
    EXPECT_EQ(run_print_job([] { ADD_FAILURE() << "The job was given up."; }), Result::Failed);
  }
  EXPECT_EQ(terminal().bells, 4);

  // The action removes the directory before the key is read, so the repeated check after the "y"
  // succeeds and the prompt row gets its old text back.
  script(question, Action{[this] { files.remove(kPrinter); }}, "y");
  EXPECT_EQ(run_print_job(print_a_line), Result::Ok);
  EXPECT_EQ(files.read(kPrinter), "\033@A\r\n\f");
  EXPECT_EQ(trim(row_text(24)), "The old prompt");
}

TEST_F(Printing, AJobThatLostBytesShowsTheBoxOnce) {
  // Each empty line is 79 blanks and CR LF, so 500 lines make 40,500 bytes and plenty of output
  // follows the write that fails.
  const auto print_many_lines = [] {
    for (int line = 0; line < 500; ++line) end_print_line();
  };
  fail_one_write(2);
  script(sees("OUT OF DISK SPACE"), Key::Enter);
  EXPECT_EQ(run_print_job(print_many_lines), Result::DiskFull);
  EXPECT_EQ(run_print_job(print_many_lines), Result::Ok);

  fail_one_close(1);
  script(sees("FILE WRITE ERROR"), Key::Enter);
  EXPECT_EQ(run_print_job(print_many_lines), Result::IoError);

  files.remove(kPrinter);
  files.make_directory(kPrinter);
  script(sees("FILE WRITE ERROR"), Key::Enter);
  EXPECT_TRUE(failed(run_print_job(print_many_lines)));
}

// Ports 0 to 2 give a status, though port 2 is not ready. Numbers outside that range give no value
// at all, so the result must be tested before it is dereferenced.
TEST_F(Printing, OnlyThreePortsExistAndOnlyTheFirstHasAPrinter) {
  EXPECT_TRUE(printer_status(0)->ready());
  EXPECT_FALSE(printer_put_char(2, 'x')->ready());
  EXPECT_FALSE(printer_status(3));
  EXPECT_FALSE(printer_put_char(-1, 'x'));
}

TEST_F(Printing, TheNoticeBlinksForAsLongAsItLives) {
  {
    const PrintingNotice notice{" Report "};
    EXPECT_EQ(text_at({13, 32}, 20), "Printing......");
    EXPECT_EQ(colours_at({13, 32}), kTestColours.popup_status.blinking());
  }
  EXPECT_EQ(screen_text(), std::string(25, '\n'));
}

}  // namespace
}  // namespace orv::test
