#include "dbase/fault.h"

#include <string>

#include "lib/files/file_error.h"

namespace orv::dbase {
namespace {

constexpr std::size_t kLongestTitle = 72;

struct Message {
  FileErrorKind kind;
  std::string_view title;
};

constexpr Message message_for(Fault fault) {
  switch (fault) {
    case Fault::None: break;
    case Fault::Read: return {FileErrorKind::Read, "TABLE READ ERROR"};
    case Fault::Write: return {FileErrorKind::Write, "TABLE WRITE ERROR"};
    case Fault::DiskFull: return {FileErrorKind::DiskFull, "OUT OF DISK SPACE"};
    case Fault::Close: return {FileErrorKind::Close, "TABLE CLOSE ERROR"};
    case Fault::DamagedIndex: return {FileErrorKind::Read, "INDEX DOES NOT FIT ITS TABLE"};
    case Fault::NotOpen: return {FileErrorKind::Open, "TABLE OR INDEX NOT OPEN"};
    case Fault::NoSuchRecord: return {FileErrorKind::Seek, "NO SUCH RECORD"};
    case Fault::NumberTooWide: return {FileErrorKind::Write, "NUMBER TOO WIDE FOR ITS FIELD"};
  }
  return {FileErrorKind::None, ""};
}

}  // namespace

void show_fault(Fault fault, std::string_view path) {
  const Message message = message_for(fault);
  std::string title{message.title};
  if (!path.empty()) title.append(" - ").append(path);
  show_file_error(message.kind, title.substr(0, kLongestTitle));
}

}  // namespace orv::dbase
