/*
 * Collects printer output in memory and appends it to a host file or device that is opened on
 * first use. The first failure is kept and makes put() refuse further characters until finish()
 * reports and clears it.
 */
#include "platform/printer.h"

#include <cstdlib>
#include <utility>

namespace orv::platform {
namespace {

constexpr std::string_view kDefaultPrinter = "LPT1.PRN";
constexpr std::size_t kBufferSize = 4096;
constexpr PrinterStatus kOutOfOrder{PrinterStatus::kIoError};

}  // namespace

PrinterStatus Printer::status(int port) {
  if (port != 0) return kOutOfOrder;
  open();
  return device_.is_open() ? PrinterStatus{} : kOutOfOrder;
}

PrinterStatus Printer::put(int port, char character) {
  if (port != 0 || failure_ != Error::None) return kOutOfOrder;
  open();
  failure_ = device_.open_error();
  if (failure_ == Error::None) buffer_ += character;
  // A failed flush sets the failure that the next line reports, so an error can surface up to 4096
  // characters late.
  if (buffer_.size() >= kBufferSize) flush();
  return failure_ == Error::None ? PrinterStatus{} : kOutOfOrder;
}

Error Printer::finish() {
  if (device_.is_open()) {
    flush();
    const Error closed = device_.close();
    // An earlier failure outranks one from closing.
    if (failure_ == Error::None) failure_ = closed;
  }
  return std::exchange(failure_, Error::None);
}

void Printer::open() {
  if (device_.is_open()) return;
  const char* named = std::getenv("ORV_PRINTER");
  device_ = named != nullptr && *named != '\0' ? File::open_host_device(named)
                                               : File::open(kDefaultPrinter, OpenMode::Append);
}

void Printer::flush() {
  // An empty buffer leaves an earlier failure standing.
  if (!buffer_.empty()) failure_ = device_.append(bytes_of(buffer_));
  buffer_.clear();
}

}  // namespace orv::platform
