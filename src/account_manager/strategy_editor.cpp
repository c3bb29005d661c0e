/*
 * Lets the user enter a strategy's legs in a box and then makes one position of their totals.
 * StrategyEditor::run loops over painting the box, editing the current field and acting on the key
 * that ended it, until field_ is kEndOfEditor. An accepted entry is written into the leg at once,
 * and the field's links then say where to go; strategy_field_move turns them into a new field_ and
 * leg_index_. Closing the box totals the legs into the strategy's own record.
 */
#include "account_manager/strategy_editor.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "account_manager/field_entry.h"
#include "account_manager/screen_layout.h"
#include "account_manager/slots.h"
#include "account_manager/strategy_box.h"
#include "lib/screen/keyboard.h"
#include "portfolio/option_lookup.h"

namespace orv::account_manager {
namespace {

using namespace portfolio;

constexpr int kLegCount = kLegRoles.size();
constexpr int kLastLeg = kLegCount - 1;
constexpr std::string_view kUnfinishedLeg = "Complete this leg, or delete it with Ctrl-Backspace.";

// Prices and units do not count: a leg that holds nothing else is treated as empty, and finish
// drops it.
bool is_begun(const PositionRecord& leg) {
  return leg.kind != TradeKind::None || !leg.ticker.empty() || leg.quantity != 0;
}

// Without its kind a leg has no sign, and without its ticker it would be counted but not stored.
bool is_unfinished(const PositionRecord& leg) {
  return is_begun(leg) && (leg.kind == TradeKind::None || leg.ticker.empty());
}

// An option keeps the units per contract that it has.
void load_leg_ticker_info(PositionRecord& leg) {
  if (leg.ticker.empty()) return;
  if (is_stock_or_fund(leg.issue)) {
    lookup_ticker_price_types(leg);
    return;
  }
  leg.storage_type = leg.display_type = PriceFormat::Fraction;
  // Asks for the series only if the leg has no units yet.
  if (leg.units_per_contract == 0) {
    leg.units_per_contract = lookup_option_series(kLookupSlot, leg.ticker).units_per_contract;
  }
}

// A box left empty costs a trade none of its amounts.
void total_strategy(Transaction& strategy) {
  if (std::ranges::none_of(strategy.parts.legs, is_begun)) return;
  const StrategyTotals totals = total_of_legs(strategy.parts);
  PositionRecord& main = strategy.position;
  // With a quantity and units of 1, the prices can hold the totals themselves: an entry value of
  // 1250 becomes one unit at 1250.00.
  main.quantity = main.units_per_contract = 1;
  main.storage_type = main.display_type = PriceFormat::TwoDecimals;
  main.entry_price = totals.entry_value;
  main.closing_price = totals.closing_value;
}

class StrategyEditor {
 public:
  StrategyEditor(const EntryContext& context, Transaction& strategy)
      : context_{context}, strategy_{strategy}, legs_{strategy.parts.legs} {}

  Key run() {
    open_strategy_box();
    Key key{};
    while (field_ != kEndOfEditor) {
      paint();
      // Built anew on each pass, because its links and text depend on what the leg holds by now.
      FormField field = current_field();
      if (!notice_.empty()) field.prompt = std::exchange(notice_, {});
      const FieldEntry entry = edit_position_field(field, leg());
      act_on(entry);
      key = entry.key;
    }
    close_strategy_box();
    // Down ends the editor only from the strategy type, where it has the same link as Right, so
    // both are handed back as one key.
    return key == Key::Down ? Key::Right : key;
  }

 private:
  void open_strategy_box() {
    box_.emplace(kStrategyBox, " Enter Strategy Position ");
    paint_strategy_frame();
  }

  void close_strategy_box() {
    // Uncovers the screen and brings the key help back.
    box_.reset();
    total_strategy(strategy_);
  }

  PositionRecord& leg() { return legs_[leg_index_]; }

  FormField current_field() {
    return field_ == kStrategyType ? strategy_type_field(context_.strategy_types.selected())
                                   : leg_field(field_, leg_index_, leg());
  }

  // All of it, so that the box never shows a text that was typed but not taken.
  void paint() const {
    for (int index = 0; index < kLegCount; ++index) paint_strategy_leg(index, legs_[index]);
    paint_strategy_type(context_.strategy_types.selected());
  }

  // Escape, Up, Down and Left leave without taking the entry, so the next paint shows the leg's
  // stored value again. The legs already taken stay as they are, after Escape too.
  void act_on(const FieldEntry& entry) {
    switch (entry.key) {
      case Key::Escape: field_ = kEndOfEditor; return;
      case Key::CtrlBackspace: return delete_leg();
      case Key::Up: return strategy_field_move(current_field().links.up);
      case Key::Down: return strategy_field_move(current_field().links.down);
      case Key::Left: return strategy_field_move(current_field().links.left);
      default: break;
    }
    if (field_ == kStrategyType && entry.key == Key::Space) {
      context_.strategy_types.select_next();
      // The strategy's ticker holds the code of its type, from which edit_strategy_position
      // prepares the selection next time.
      strategy_.position.ticker = context_.strategy_types.selected().code;
    } else if (take(entry)) {
      // The links are asked for again after the entry is taken: a kind just left empty now leads
      // Right to kNextLeg, not to the issue.
      strategy_field_move(current_field().links.right);
    }
  }

  void delete_leg() {
    if (field_ == kStrategyType) return;
    // Deleting B from A, B, C leaves A, C and an empty leg, with the cursor on C. On the last leg
    // the shift does nothing, and the next line alone clears it.
    std::shift_left(legs_.begin() + leg_index_, legs_.end(), 1);
    legs_.back() = {};
    // The other fields of an empty leg could not be left.
    if (!is_begun(leg())) field_ = kLegKind;
  }

  bool take(const FieldEntry& entry) {
    const CommissionBasis charged{leg()};
    const bool accepted = validate_strategy_field(entry);
    // Compared even if the entry is refused, since validate_strategy_field writes to the leg
    // before it decides. An entry that changes nothing in the basis leaves the fees alone.
    if (CommissionBasis{leg()} != charged) compute_leg_commission();
    return accepted;
  }

  bool validate_strategy_field(const FieldEntry& entry) {
    switch (field_) {
      // The first leg must have a kind; an empty one further down means that there are no more
      // legs.
      case kLegKind: leg().kind = kind_of(entry); return leg_index_ > 0 || !entry.text.empty();
      case kLegIssue:
        take_issue(entry, leg());
        // Merely passing through the issue needs no new lookup.
        if (entry.changed) load_leg_ticker_info(leg());
        return true;
      case kLegTicker:
        take_ticker(entry, leg());
        load_leg_ticker_info(leg());
        return true;
      case kLegQuantity: take_count(entry, leg().quantity); return true;
      // Right does not get past an entry price of 0.
      case kLegEntryPrice: take_price(entry, leg().entry_price); return leg().entry_price != 0;
      case kLegClosingPrice: take_price(entry, leg().closing_price); return true;
      case kLegUnits: take_count(entry, leg().units_per_contract); return true;
      default: return true;
    }
  }

  void compute_leg_commission() {
    const bool has_value = cost_amount(leg()) != 0;
    // A leg that costs nothing, or for which no commission can be computed, has fees of 0.
    leg().fees =
        has_value
            ? compute_commission(context_.commissions, context_.open.account, leg()).value_or(0)
            : 0;
    leg().date_acquired = leg().date_sold = strategy_.position.date_acquired;
  }

  void strategy_field_move(int link) {
    switch (link) {
      case kSameColumnAbove: leg_index_ = std::max(leg_index_ - 1, 0); break;
      case kSameColumnBelow: move_down(); break;
      // leg_index_ is left alone, so this returns to the leg where the cursor last was.
      case kBackToLeg: field_ = kLegKind; break;
      case kEndOfEditor: finish(); break;
      case kNextLeg:
        // Must be set before leg_index_ moves on, as it depends on the leg being left.
        field_ = leg_index_ == kLastLeg || leg().kind == TradeKind::None ? kStrategyType : kLegKind;
        leg_index_ = std::min(leg_index_ + 1, kLastLeg);
        break;
      case kPreviousLeg:
        // Left from the first leg's kind ends the editor directly, without finish.
        field_ = leg_index_ == 0 ? kEndOfEditor : kLegKind;
        leg_index_ = std::max(leg_index_ - 1, 0);
        break;
      default: field_ = static_cast<LegField>(link);
    }
  }

  void move_down() {
    const bool is_past_the_legs = field_ == kLegKind && leg().kind == TradeKind::None;
    // From the last leg, or from an empty one, Down leads to the strategy type; an empty first leg
    // holds the cursor where it is.
    if (leg_index_ == kLastLeg || is_past_the_legs) {
      if (leg_index_ > 0) field_ = kStrategyType;
      return;
    }
    ++leg_index_;
    // Only a field that already has a text can be entered from above; otherwise the leg starts at
    // its kind. field_ is a leg's field here, as the strategy type has no link to the column
    // below.
    if (leg_texts(leg())[field_].empty()) field_ = kLegKind;
  }

  // Ends the editor, or goes back to the first leg that could not be stored. There is a leg by now,
  // as there is no way past an empty first one.
  void finish() {
    // Closes the gaps and keeps the order: A, empty, B becomes A, B, empty. remove_if leaves
    // unspecified values in the tail, so it has to be filled with empty records.
    const auto unused = std::ranges::remove_if(legs_, std::not_fn(is_begun));
    std::ranges::fill(unused, PositionRecord{});
    const auto faulty = std::ranges::find_if(legs_, is_unfinished);
    if (faulty == legs_.end()) {
      field_ = kEndOfEditor;
      return;
    }
    beep();
    leg_index_ = static_cast<int>(faulty - legs_.begin());
    field_ = kLegKind;
    notice_ = kUnfinishedLeg;
  }

  const EntryContext& context_;
  Transaction& strategy_;
  // The strategy's own legs, not a copy, so there is nothing to write back at the end.
  std::array<PositionRecord, kLegCount>& legs_;
  // Optional so that close_strategy_box can end the window while the editor still exists.
  std::optional<DialogWindow> box_;
  int leg_index_ = 0;
  LegField field_ = kLegKind;
  std::string_view notice_;  // In place of the next prompt.
};

}  // namespace

Key edit_strategy_position(const EntryContext& context, Transaction& strategy) {
  // Comes first because the first paint already shows the selected type.
  context.strategy_types.prepare_strategy(strategy.position.ticker);
  return StrategyEditor{context, strategy}.run();
}

}  // namespace orv::account_manager
