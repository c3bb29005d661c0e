/*
 * Turns a record's numbers into text for the list and the form. Counts and days of 0 become empty,
 * while amounts and prices of 0 are still formatted.
 */
#include "account_manager/position_text.h"

#include "lib/calendar/date_text.h"

namespace orv::account_manager {

std::string count_text(int count, std::size_t width) {
  return count == 0 ? "" : price_text_or_stars(count, PriceFormat::Integer, width);
}

std::string date_text(DayNumber day) {
  return day == 0 ? "" : day_to_date_text(day);
}

std::string amount_text(double amount, std::size_t width) {
  return price_text_or_stars(amount, PriceFormat::TwoDecimals, width);
}

std::string price_text(double price, const portfolio::PositionRecord& position) {
  // A strategy's price takes two decimals whatever display type its record holds.
  if (position.kind == portfolio::TradeKind::Strategy) return amount_text(price, kPriceWidth);
  return price_text_or_stars(price, position.display_type, kPriceWidth);
}

}  // namespace orv::account_manager
