/*
 * Converts the header block of an option root's day file to and from OptionRootHeader, and creates
 * a file that consists of that block. Updating works on a block the caller supplies, so an
 * existing header should be read first and changed in place. Creation uses the same update on a
 * zeroed block.
 */
#include "store/option_day_file.h"

#include "lib/files/file_access.h"
#include "lib/program/parameters.h"

namespace orv {
namespace {

// The ring fills bytes 0 to 487, two for each of 244 days. The gaps up to the underlying at 492
// and the kind at 500 belong to no field here.
constexpr ByteField kDayRing{0, 2 * kOptionRingDays};
constexpr ByteField kKind{500, 1};
constexpr ByteField kFirstDate{501, 2};
constexpr ByteField kLastDate{503, 2};
constexpr ByteField kBlockCount{505, 2};
constexpr ByteField kFreeListHead{507, 2};
static_assert(in_record_order({kDayRing, kOptionUnderlying, kKind, kFirstDate, kLastDate,
                               kBlockCount, kFreeListHead},
                              kBlockSize));

// Slot 10 is at byte 20, and the last slot, 243, at byte 486.
constexpr std::size_t ring_entry(std::size_t slot) {
  return kDayRing.offset + slot * sizeof(std::int16_t);
}

// The file's words are read plainly, so a negative one, which only damage puts there, would change
// with every rewrite.
void update_word(Block& block, NumberAt<2> at, std::int16_t value) {
  if (get_i16(block, at) != value) put_signed_word(block, at, value);
}

}  // namespace

OptionRootHeader unpack_option_root_header(const Block& block) {
  OptionRootHeader header{.underlying = get_text_at(block, kOptionUnderlying),
                          .kind = static_cast<OptionFileKind>(block[kKind.offset]),
                          .first_date = get_i16(block, kFirstDate),
                          .last_date = get_i16(block, kLastDate),
                          .block_count = get_i16(block, kBlockCount),
                          .free_list_head = get_i16(block, kFreeListHead)};
  for (std::size_t slot = 0; slot < header.day_ring.size(); ++slot) {
    header.day_ring[slot] = get_i16(block, ring_entry(slot));
  }
  return header;
}

void update_option_root_header(Block& block, const OptionRootHeader& header) {
  for (std::size_t slot = 0; slot < header.day_ring.size(); ++slot) {
    update_word(block, ring_entry(slot), header.day_ring[slot]);
  }
  put_text_padded(block, kOptionUnderlying, header.underlying);
  block[kKind.offset] = static_cast<std::uint8_t>(header.kind);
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
  // Checked before anything is written, so a root that gives no path leaves the disk as it was.
  if (!path) return Result::Missing;
  // Starts from zeros, so the bytes that the header does not cover are zero in a new file.
  Block block{};
  update_option_root_header(block, header);
  return create_file(*path, block);
}

}  // namespace orv
