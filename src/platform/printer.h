#pragma once

#include <cstdint>
#include <string>

#include "platform/file.h"

namespace orv::platform {

// The status byte of the BIOS printer service.
struct PrinterStatus {
  static constexpr std::uint8_t kIoError = 0x08;
  static constexpr std::uint8_t kPaperOut = 0x20;
  static constexpr std::uint8_t kSelectedAndIdle = 0x90;

  std::uint8_t bits = kSelectedAndIdle;

  bool ready() const { return (bits & (kIoError | kPaperOut)) == 0; }
};

// The parallel ports. Printer 0's bytes are appended, unchanged, to the host file or device named
// by ORV_PRINTER, by default LPT1.PRN in the current directory. One that cannot be opened, and
// every other port, reads as an I/O error.
class Printer {
 public:
  PrinterStatus status(int port);
  PrinterStatus put(int port, char character);

  // Sends what is still buffered and closes the printer. Gives the first failure since the last
  // call, if any byte was lost.
  Error finish();

 private:
  void open();
  void flush();

  File device_;
  std::string buffer_;
  Error failure_ = Error::None;
};

}  // namespace orv::platform
