/*
 * Stores the last account code and the last ticker in one small file each, and reads them back.
 * Results of writing are dropped on purpose.
 */
#include "account_manager/last_account.h"

#include <array>
#include <tuple>

#include "lib/program/parameters.h"
#include "lib/text/byte_codec.h"
#include "platform/file.h"

namespace orv::account_manager {
namespace {

using platform::File;
using platform::OpenMode;

constexpr std::size_t kBytesRead = 10;

std::string path_of(LastUsed which) {
  return parameters().paths.option + (which == LastUsed::Account ? "PFTPOS.DAT" : "TICPOS.DAT");
}

}  // namespace

void save_last_position(std::string_view text, LastUsed which) {
  File file = File::open(path_of(which), OpenMode::UpdateOrCreate);
  // The closing zero marks the end of the text, as bytes of a longer earlier text may still follow
  // it.
  std::ignore = file.write_at(0, bytes_of(std::string{text} + '\0'));
}

std::string load_last_position(LastUsed which, std::size_t longest) {
  std::array<std::uint8_t, kBytesRead> bytes{};
  const std::size_t count = File::open(path_of(which), OpenMode::Read).read_at(0, bytes).bytes;
  // Only the bytes really read are decoded, which is never more than kBytesRead, however large
  // `longest` is.
  return get_text_at(bytes, {0, count}).substr(0, longest);
}

}  // namespace orv::account_manager
