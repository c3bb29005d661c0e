#include "lib/files/message_log.h"

#include <vector>

#include "lib/files/file_access.h"
#include "lib/files/file_error.h"

namespace orv {
namespace {

constexpr std::size_t kLongestLine = 77;
constexpr std::size_t kWrapAfter = 65;
// The suite's modules; those without a label of their own share the system's.
constexpr int kFirstModule = 1;
constexpr int kLastModule = 12;

std::string_view label_of(LogModule module) {
  switch (module) {
    case LogModule::DbUpdate: return "DB Update:  ";
    case LogModule::Reports: return "Reports:  ";
    case LogModule::Parvello: return "Parvello:  ";
    case LogModule::Kinsight: return "Kinsight:  ";
    case LogModule::ReportOnlyA:
    case LogModule::ReportOnlyB: break;
  }
  const int number = static_cast<int>(module);
  return number >= kFirstModule && number <= kLastModule ? "System:  " : "";
}

std::vector<std::string> entry_lines(std::string prefix, std::size_t indentation,
                                     std::string_view message) {
  if (prefix.size() + message.size() <= kLongestLine) return {prefix.append(message)};

  const bool wraps = indentation + message.size() > kLongestLine;
  std::vector<std::string> lines{prefix};
  std::string line(indentation, ' ');
  for (const char character : message) {
    line += character;
    if (wraps && character == ' ' && line.size() > kWrapAfter) {
      lines.push_back(line);
      line.assign(indentation, ' ');
    }
  }
  if (line.size() > indentation) lines.push_back(line);
  return lines;
}

}  // namespace

Result log_system_message(LogModule module, std::optional<std::string_view> subject, DayNumber day,
                          std::string_view message, DateFormat format) {
  const std::string_view label = label_of(module);
  std::string prefix{label};
  if (subject) prefix.append(*subject).append(" ");
  prefix.append(day_to_date_text(day, format)).append(" ");
  return append_log_lines(entry_lines(std::move(prefix), label.size(), message));
}

Result append_log_lines(std::span<const std::string> lines) {
  platform::TextWriter log{kMessageLogFile, platform::OpenMode::Append};
  Result result = check_fopen(log.file(), kMessageLogFile, IfMissing::Report);
  if (!failed(result)) result = write_lines_checked(log, lines);
  if (failed(result)) return result;

  const platform::Error closed = log.close();
  if (closed == platform::Error::None) return Result::Ok;
  if (closed != platform::Error::DiskFull) return Result::Missing;
  show_file_error(FileErrorKind::DiskFull, "OUT OF DISK SPACE");
  return Result::DiskFull;
}

}  // namespace orv
