/*
 * Finds the list files in their data paths, and converts a group's members field to and from a
 * list of tickers. The field is a row of slots of eight bytes, filled from the front.
 */
#include "store/market_lists.h"

#include <algorithm>
#include <utility>

#include "lib/files/file_access.h"
#include "lib/program/parameters.h"
#include "store/keyed_file.h"

namespace orv {
namespace {

constexpr std::size_t kMemberWidth = 8;

constexpr ByteField member(std::size_t number) {
  return {number * kMemberWidth, kMemberWidth};
}

}  // namespace

std::optional<std::string> option_series_list_name(std::string_view underlying) {
  if (!is_plain_file_name(underlying)) return std::nullopt;
  return std::string{underlying} + "OPT";
}

std::optional<std::string> find_ticker_list() {
  return keyed_files_exist(parameters().paths.stock, kTickerListName);
}

std::optional<std::string> find_group_list() {
  return keyed_files_exist(parameters().paths.group, kGroupListName);
}

std::optional<std::string> find_option_series_list(std::string_view underlying) {
  const auto name = option_series_list_name(underlying);
  return name ? keyed_files_exist(parameters().paths.option, *name) : std::nullopt;
}

std::vector<std::string> unpack_group_members(ConstBytes field) {
  std::vector<std::string> tickers;
  // The number of tickers so far is also the next slot, since each round adds one or stops. A
  // field of 400 bytes has 50 slots.
  while (tickers.size() < field.size() / kMemberWidth) {
    std::string ticker = get_text_at(field, member(tickers.size()));
    std::erase(ticker, ' ');
    if (ticker.empty()) break;
    tickers.push_back(std::move(ticker));
  }
  return tickers;
}

void pack_group_members(Bytes field, std::span<const std::string> tickers) {
  for (std::size_t i = 0; i < field.size() / kMemberWidth; ++i) {
    // Slots after the last ticker are overwritten with empty text, so that members of a longer,
    // older list do not come back on reading.
    put_text_padded(field, member(i), i < tickers.size() ? tickers[i] : "");
  }
}

}  // namespace orv
