/*
 * Sends text, control characters and escape sequences to the first printer, a character at a time
 * through printer_put_char, and wraps a job's pages in their set-up and closing bytes.
 * run_print_job leaves the pages to its callback, which may print directly or by way of the
 * program's shared print line. That line keeps what is placed on it until it is sent, so a page's
 * last line needs end_print_line.
 */
#include "lib/print/printer.h"

#include <algorithm>

#include "lib/files/file_access.h"
#include "lib/program/library_state.h"
#include "lib/screen/window.h"
#include "platform/machine.h"

namespace orv {
namespace {

constexpr int kFirstPrinter = 0;
constexpr int kLastPrinter = 2;

// Without the leading escape character, which send_escape_sequence adds.
constexpr std::string_view kPclSetup[] = {
    "&l0O",   // Portrait.
    "(8U",    // The Roman-8 symbol set.
    "(s0P",   // Fixed spacing.
    "(s10H",  // 10 characters an inch.
    "(s12V",  // 12 points.
    "(s0S",   // Upright.
    "(s0B",   // Medium weight.
    "(s3T",   // Courier.
    "&l8C",   // Lines 8/48 inch apart.
    "&l6D",   // 6 lines an inch.
    "&k12H",  // Characters 12/120 inch apart.
};
constexpr std::string_view kPclPageFormat = "&l60fl2E";
constexpr std::string_view kPclReset = "E";

// Centred on the screen as a title is, wherever the box stands.
constexpr std::string_view kPrintingText = "Printing......";
constexpr int kPrintingTextBelowTop = 3;

bool is_printer(int printer) {
  return printer >= kFirstPrinter && printer <= kLastPrinter;
}

bool is_laser_printer() {
  return parameters().printer_type == "HPL";
}

void send_escape_sequence(std::string_view sequence) {
  printer_esc();
  printer_put_string(sequence);
}

bool user_wants_to_retry() {
  beep();
  // Puts the prompt line back on either return.
  const SavedRect under{kPromptLine};
  show_prompt("Your printer is turned off or out of paper. Press Y to continue or ESC to exit.");
  for (;;) {
    const Key key = read_key();
    const char answer = upper_case(character_of(key));
    if (answer == 'Y') return true;
    // N works like ESC, though the prompt doesn't name it; other keys are passed over.
    if (answer == 'N' || key == Key::Escape) return false;
  }
}

}  // namespace

std::optional<platform::PrinterStatus> printer_put_char(int printer, char character) {
  if (!is_printer(printer)) return std::nullopt;
  return platform::machine().printer.put(printer, character);
}

std::optional<platform::PrinterStatus> printer_status(int printer) {
  if (!is_printer(printer)) return std::nullopt;
  return platform::machine().printer.status(printer);
}

void printer_put_string(std::string_view text) {
  for (const char character : text) {
    if (character == '\n') printer_cr();
    printer_put_char(kFirstPrinter, character);
  }
}

void printer_cr() {
  printer_put_char(kFirstPrinter, '\r');
}

void printer_line_feed() {
  printer_put_char(kFirstPrinter, '\n');
}

void printer_form_feed() {
  printer_put_char(kFirstPrinter, '\f');
}

void printer_esc() {
  printer_put_char(kFirstPrinter, '\x1B');
}

void printer_reset() {
  send_escape_sequence("@");
}

void send_pcl_setup() {
  std::ranges::for_each(kPclSetup, send_escape_sequence);
}

Result check_printer_ready() {
  // Printer 0 is within the range, so there is a status to dereference. It is read anew after each
  // Y.
  while (!printer_status(kFirstPrinter)->ready()) {
    if (!user_wants_to_retry()) return Result::Failed;
  }
  if (is_laser_printer()) send_escape_sequence(kPclPageFormat);
  return Result::Ok;
}

Result run_print_job(const std::function<void()>& print_pages) {
  if (parameters().check_printer && failed(check_printer_ready())) return Result::Failed;
  printer_reset();
  if (is_laser_printer()) send_pcl_setup();
  print_pages();
  printer_form_feed();
  if (is_laser_printer()) send_escape_sequence(kPclReset);
  // The statuses of the single characters are dropped on the way, so lost bytes come to light only
  // here.
  return check_write(platform::machine().printer.finish());
}

// under_ is set up before the body runs, so it holds the screen as it was before the window.
PrintingNotice::PrintingNotice(std::string_view title, Rect area) : under_{area} {
  clear_window(area, colours().popup_status);
  draw_box(area, popup_frame(BoxStyle::DoubleHorizontal), title);
  write_text_at({area.top + kPrintingTextBelowTop, title_column(kPrintingText)},
                colours().popup_status.blinking(), kPrintingText);
}

// The column moves on past dropped characters too: "ABCD" at -2 leaves C in column 0 and D in
// column 1, and at 77 only A and B fit.
void PrintLine::place(int column, std::string_view text) {
  for (const char character : text) {
    if (column >= 0 && column < kWidth) text_[column] = character;
    ++column;
  }
}

void PrintLine::send() {
  printer_put_string(text_);
  printer_cr();
  printer_line_feed();
  text_.assign(kWidth, ' ');
}

void print_at_column(int column, std::string_view text) {
  PrintLine& line = library_state().print_line;
  // Tested before the clamp, which would turn 81 into 78. The text is ignored in this case.
  if (column >= kEndOfLine) return line.send();

  column = std::clamp(column, 0, PrintLine::kWidth - 1);
  // At least 1 after the clamp, so the loop below moves on. From column 70 there is room for 9: a
  // text of 20 characters goes out as 9, 9 and 2 on three lines, the first with whatever was
  // already placed.
  const std::size_t room = PrintLine::kWidth - column;
  if (text.size() <= room) return line.place(column, text);
  for (std::size_t start = 0; start < text.size(); start += room) {
    line.place(column, text.substr(start, room));
    line.send();
  }
}

void end_print_line() {
  print_at_column(kEndOfLine, "");
}

}  // namespace orv
