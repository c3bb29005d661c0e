#include "dbase/key_run.h"

#include <array>
#include <cstring>
#include <numeric>

namespace orv::dbase {
namespace {

// Bounds the memory, and the time for one sort to some milliseconds.
constexpr std::size_t kLargestRunBytes = 2 * 1024 * 1024;
// Smaller groups are not worth a sort each.
constexpr std::size_t kSmallestGroup = 32;
constexpr std::size_t kByteValues = 256;

}  // namespace

KeyRun::KeyRun(const KeyExpression& expression)
    : format_{expression.key_size()}, group_text_{expression.leading_text()} {}

bool KeyRun::ends_before(std::string_view record) {
  if (count_ * format_.size >= kLargestRunBytes) return true;
  if (count_ == 0 || !is_one_group_) return false;
  is_one_group_ = std::memcmp(record.data() + group_text_.offset, &entries_[EntryFormat::kKeyAt],
                              group_text_.width) == 0;
  return !is_one_group_ && count_ >= kSmallestGroup;
}

void KeyRun::add(const KeyExpression& expression, std::string_view record, RecordNumber number) {
  const std::size_t offset = count_++ * format_.size;
  // An entry's child and padding stay zero from here on.
  if (offset == entries_.size()) entries_.resize(2 * offset + format_.size);
  const Bytes entry = Bytes{entries_}.subspan(offset, format_.size);
  put_i32(entry, EntryFormat::kRecord, number);
  expression.evaluate(record, reinterpret_cast<char*>(&entry[EntryFormat::kKeyAt]));
}

ConstBytes KeyRun::take_sorted() {
  ConstBytes run{entries_.data(), count_ * format_.size};
  if (!is_sorted()) {
    sort();
    run = sorted_;
  }
  count_ = 0;
  is_one_group_ = true;
  return run;
}

bool KeyRun::is_sorted() const {
  for (std::size_t i = 1; i < count_; ++i) {
    if (format_.decode(entry_at(i)).key < format_.decode(entry_at(i - 1)).key) return false;
  }
  return true;
}

// The offsets within an entry at which some keys differ, the last one first.
std::vector<std::size_t> KeyRun::varying_columns() const {
  std::vector<std::size_t> columns;
  for (std::size_t word = format_.size; word > EntryFormat::kKeyAt;) {
    word -= sizeof(std::uint32_t);
    const std::uint32_t first = get_u32(entries_, word);
    std::uint32_t differences = 0;
    for (std::size_t i = 1; i < count_; ++i) differences |= first ^ get_u32(entry_at(i), word);
    for (std::size_t byte = sizeof differences; byte-- > 0;) {
      if (static_cast<std::uint8_t>(differences >> 8 * byte) != 0) columns.push_back(word + byte);
    }
  }
  return columns;
}

// A counting sort, which keeps the order of entries that agree in the column.
void KeyRun::order_by_column(std::size_t column) {
  const std::uint8_t* const characters = &entries_[column];
  std::array<std::uint32_t, kByteValues> places{};
  for (const std::uint32_t offset : order_) ++places[characters[offset]];
  std::exclusive_scan(places.begin(), places.end(), places.begin(), std::uint32_t{0});
  for (const std::uint32_t offset : order_) next_order_[places[characters[offset]]++] = offset;
  order_.swap(next_order_);
}

// A radix sort of the entries' offsets. It is stable, so equal keys stay in record order.
void KeyRun::sort() {
  order_.resize(count_);
  next_order_.resize(count_);
  for (std::size_t i = 0; i < count_; ++i) order_[i] = static_cast<std::uint32_t>(i * format_.size);
  for (const std::size_t column : varying_columns()) order_by_column(column);

  sorted_.resize(count_ * format_.size);
  for (std::size_t i = 0; i < count_; ++i) {
    std::memcpy(&sorted_[i * format_.size], &entries_[order_[i]], format_.size);
  }
}

}  // namespace orv::dbase
