#include "store/option_day_file.h"

#include "lib/files/file_access.h"
#include "lib/program/parameters.h"

namespace orv {
namespace {

constexpr ByteField kUnderlying{kOptionUnderlyingOffset, 5};
constexpr std::size_t kKind = 500;
constexpr std::size_t kFirstDate = 501;
constexpr std::size_t kLastDate = 503;
constexpr std::size_t kBlockCount = 505;
constexpr std::size_t kFreeListHead = 507;

constexpr std::size_t ring_entry(std::size_t slot) {
  return slot * sizeof(std::int16_t);
}

// The file's words are read plainly, so a negative one, which only damage puts there, would change
// with every rewrite.
void update_word(Block& block, std::size_t offset, std::int16_t value) {
  if (get_word(block, offset) != value) put_signed_word(block, offset, value);
}

}  // namespace

OptionRootHeader unpack_option_root_header(const Block& block) {
  OptionRootHeader header{.underlying = get_text_at(block, kUnderlying),
                          .kind = static_cast<OptionFileKind>(block[kKind]),
                          .first_date = get_word(block, kFirstDate),
                          .last_date = get_word(block, kLastDate),
                          .block_count = get_word(block, kBlockCount),
                          .free_list_head = get_word(block, kFreeListHead)};
  for (std::size_t slot = 0; slot < header.day_ring.size(); ++slot) {
    header.day_ring[slot] = get_word(block, ring_entry(slot));
  }
  return header;
}

void update_option_root_header(Block& block, const OptionRootHeader& header) {
  for (std::size_t slot = 0; slot < header.day_ring.size(); ++slot) {
    update_word(block, ring_entry(slot), header.day_ring[slot]);
  }
  put_text_padded(block, kUnderlying, header.underlying);
  block[kKind] = static_cast<std::uint8_t>(header.kind);
  update_word(block, kFirstDate, header.first_date);
  update_word(block, kLastDate, header.last_date);
  update_word(block, kBlockCount, header.block_count);
  update_word(block, kFreeListHead, header.free_list_head);
}

std::optional<std::string> option_file_path(std::string_view option_data_path,
                                            std::string_view root) {
  if (!is_plain_file_name(root)) return std::nullopt;
  return std::string{option_data_path}.append("DO_").append(root).append(".DAT");
}

Result create_option_day_file(std::string_view root, const OptionRootHeader& header) {
  const auto path = option_file_path(parameters().paths.option, root);
  if (!path) return Result::Missing;
  Block block{};
  update_option_root_header(block, header);
  return create_file(*path, block);
}

}  // namespace orv
