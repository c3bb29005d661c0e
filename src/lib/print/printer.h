#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lib/result.h"
#include "lib/screen/video.h"
#include "platform/printer.h"

// Printed output, which goes to the first parallel printer.
namespace orv {

// Both give nothing for a printer outside 0 to 2.
std::optional<platform::PrinterStatus> printer_put_char(int printer, char character);
std::optional<platform::PrinterStatus> printer_status(int printer);

// Sends a CR before each LF.
void printer_put_string(std::string_view text);
void printer_cr();
void printer_line_feed();
void printer_form_feed();
void printer_esc();
void printer_reset();
void send_pcl_setup();

// Asks on the prompt line until the printer is ready (Ok) or the user gives up (Failed).
Result check_printer_ready();

// Runs one job: the readiness test when the parameters ask for it, the reset and set-up, the pages,
// and the last form feed. Failed when the user gave up, and nothing was sent; the error number when
// bytes were lost, after the file-error box.
Result run_print_job(const std::function<void()>& print_pages);

// The "Printing......" window, for as long as this lives.
class PrintingNotice {
 public:
  static constexpr Rect kUsualArea{10, 20, 15, 60};

  explicit PrintingNotice(std::string_view title, Rect area = kUsualArea);

 private:
  SavedRect under_;
};

// A line that is put together column by column, and always sent at its full width.
class PrintLine {
 public:
  static constexpr int kWidth = 79;

  // Drops what falls outside the line.
  void place(int column, std::string_view text);
  // Sends the line with CR and LF, and blanks it.
  void send();

 private:
  std::string text_ = std::string(kWidth, ' ');
};

// As a column, ends the line.
inline constexpr int kEndOfLine = 81;

// Places a text on the program's shared print line. One that doesn't fit is printed at once, in
// pieces that each start at the column.
void print_at_column(int column, std::string_view text);
// print_at_column with kEndOfLine: sends the line, even an empty one.
void end_print_line();

}  // namespace orv
