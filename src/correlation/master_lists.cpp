/*
 * Walks the ticker list or the group list and hands the symbol of each active entry of the wanted
 * sort to a visitor. walk_master_list finds and opens the list, walk steps through its records,
 * and symbol_if_wanted does the choosing. A failure of the visitor or of the file, or ESC, ends
 * the walk early.
 */
#include "correlation/master_lists.h"

#include <optional>

#include "correlation/messages.h"
#include "lib/help/help.h"
#include "lib/screen/keyboard.h"
#include "lib/text/value_text.h"
#include "store/keyed_file.h"
#include "store/market_lists.h"

namespace orv::correlation {
namespace {

constexpr int kSlot = 0;

// The entry must have the layout that goes with wanted, as the ticker fields are read for Stocks
// and the group fields otherwise. The symbol is a view, so a visitor that keeps it should copy the
// text.
std::optional<std::string_view> symbol_if_wanted(const KeyedRecord& entry, Compared wanted) {
  if (wanted == Compared::Stocks) {
    const SecurityKind kind{entry.letter(TickerField::Kind)};
    const bool qualifies = kind == SecurityKind::Stock || kind == SecurityKind::Index ||
                           kind == SecurityKind::MutualFund;
    if (!qualifies || entry.letter(TickerField::Status) != kActiveStatus) return std::nullopt;
    return trim(entry.text(TickerField::Ticker));
  }
  // Whatever is neither Stocks nor Sectors is treated as Groups.
  const GroupType type = wanted == Compared::Sectors ? GroupType::Sector : GroupType::Group;
  const bool qualifies = GroupType{entry.letter(GroupField::Type)} == type;
  if (!qualifies || entry.letter(GroupField::Status) != kActiveStatus) return std::nullopt;
  return trim(entry.text(GroupField::Symbol));
}

Result walk(KeyedFile& list, KeyedRecord entry, Compared wanted,
            const std::function<Result(std::string_view)>& visit) {
  KeyedResult step = list.first(entry);
  for (; step.found(); step = list.next(entry)) {
    const auto symbol = symbol_if_wanted(entry, wanted);
    // An entry that is not wanted counts as Ok, so the walk goes on past it.
    if (const Result result = symbol ? visit(*symbol) : Result::Ok; failed(result)) return result;
    if (esc_pressed()) return Result::Failed;
  }
  // The step outlives the loop because the last one, which found nothing, also tells whether the
  // list ended or could not be read.
  return step.failure();
}

std::optional<std::string> list_path(Compared wanted) {
  return wanted == Compared::Stocks ? find_ticker_list() : find_group_list();
}

}  // namespace

bool has_master_list(Compared wanted) {
  return list_path(wanted).has_value();
}

void show_missing_list(Compared wanted) {
  show_help_message(wanted == Compared::Stocks ? message::kNoTickerList : message::kNoGroupList);
}

Result walk_master_list(Compared wanted, const std::function<Result(std::string_view)>& visit) {
  const auto path = list_path(wanted);
  // A list that is not there gives Missing, and one that cannot be opened gives Failed, so callers
  // can tell them apart.
  if (!path) return Result::Missing;
  const RecordLayout& layout = wanted == Compared::Stocks ? kTickerLayout : kGroupLayout;
  KeyedFile list = KeyedFile::open(kSlot, *path, layout);
  if (!list.is_open()) return Result::Failed;
  const Result walked = walk(list, KeyedRecord{layout}, wanted, visit);
  // The list is closed even when the walk has failed, and the walk's result comes first.
  return first_failure(walked, list.close());
}

}  // namespace orv::correlation
