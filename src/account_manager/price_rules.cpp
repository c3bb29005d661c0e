#include "account_manager/price_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "lib/text/strings.h"

namespace orv::account_manager {
namespace {

// More than the error of a typed decimal in binary, and far less than its last digit.
constexpr double kTolerance = 1e-9;
constexpr std::size_t kLongestTextWithSign = 10;
constexpr std::size_t kLongestBeforePoint = 5;
constexpr std::size_t kLongestBeforeBlank = 4;
// The numerators of a fraction below 1 in lowest terms, in halves to thirty-seconds, as text. The
// digits before a '/' are looked up anywhere in it, so a digit that only begins a numerator, as the
// 2 of 21, is found too.
constexpr std::string_view kNumerators = "1 3 5 7 9 11 13 15 17 19 21 23 25 27 29 31";

struct MixedNumber {
  int whole;
  int numerator;
};

MixedNumber round_to_parts(double price, int denominator) {
  const auto whole = static_cast<int>(std::min(price, kLargestWholePart));
  const double fraction = std::isfinite(price) ? price - std::trunc(price) : 0;
  const auto parts = static_cast<int>(std::lround((fraction + kTolerance) * denominator));
  return {whole + parts / denominator, parts % denominator};
}

std::string text_with_decimals(double price, int denominator) {
  const auto [whole, numerator] = round_to_parts(price, denominator);
  // Adding the power of ten, and dropping its 1 again, pads the decimals with zeros.
  return std::to_string(whole) + '.' + std::to_string(denominator + numerator).substr(1);
}

std::string text_with_fraction(double price) {
  const auto [whole, numerator] = round_to_parts(price, kFinestDenominator);
  std::string text = whole != 0 ? std::to_string(whole) : "";
  if (numerator == 0) return text;

  if (whole != 0) text += ' ';
  return text + reduced_fraction_text(numerator);
}

std::string unsigned_text(double price, PriceFormat type) {
  switch (type) {
    case PriceFormat::Integer:
      return std::to_string(static_cast<std::uint32_t>(std::min(price, kLargestIntegerPrice)));
    case PriceFormat::Fraction: return text_with_fraction(price);
    case PriceFormat::TwoDecimals: return text_with_decimals(price, 100);
    case PriceFormat::FourDecimals: return text_with_decimals(price, 10'000);
    case PriceFormat::SixDecimals: return text_with_decimals(price, 1'000'000);
  }
  return {};
}

// A text with the cursor in it.
struct Typing {
  std::string_view text;
  std::size_t position;

  bool holds_any_of(std::string_view characters) const {
    return text.find_first_of(characters) != std::string_view::npos;
  }
  // The character so many places before the cursor; NUL where there is none.
  char back(std::size_t places) const { return places <= position ? text[position - places] : 0; }
};

bool takes_point(Typing at) {
  return !at.holds_any_of("/. ") && at.text.size() <= kLongestBeforePoint;
}

bool takes_blank(Typing at) {
  return !at.holds_any_of(" .") && at.position > 0 && at.text.size() <= kLongestBeforeBlank;
}

bool takes_slash(Typing at) {
  if (at.holds_any_of("/.") || at.position == 0) return false;
  const std::size_t digits = at.position == 1 || at.back(2) == ' ' ? 1 : 2;
  return kNumerators.find(at.text.substr(at.position - digits, digits)) != std::string_view::npos;
}

// The digits that may follow what stands before the cursor; nothing where any may.
//
// A key is judged while the number that it belongs to is still being typed, by the one or two
// characters before the cursor, so the fraction rules are strings of the digits that can come next
// in a fraction below 1 of an odd numerator over 2, 4, 8, 16 or 32: after the blank, a numerator's
// first digit; after a first 1, 2 or 3, its second; after the '/', the first of a denominator above
// the numerator's last digit (16, 2, 32, 4 or 8 after a 1); after the 1 of 16 or the 3 of 32, its
// second. Where none is given, as after "9/", any digit passes. The whole price is checked when the
// field is left (portfolio::parse_price_text).
std::optional<std::string_view> digits_allowed(Typing at) {
  const char last = at.back(1);
  const char before = at.back(2);
  if (last == ' ') return "123579";
  if (last == '/') {
    if (before == '1') return "12348";
    if (before == '3') return "1348";
    if (holds("57", before)) return "138";
  } else if (before == ' ') {
    if (holds("12", last)) return "13579";
    if (last == '3') return "1";
  } else if (before == '/') {
    if (last == '1') return "6";
    if (last == '3') return "2";
  } else if (is_digit(last) && is_digit(before) && is_digit(at.back(3))) {
    // Beside a point, only the decimals run to four digits.
    if (at.holds_any_of(".") && at.back(4) != '.') return "";
  }
  return std::nullopt;
}

Keystroke accepted_if(bool condition) {
  return condition ? Keystroke::Accepted : Keystroke::Refused;
}

Keystroke judge_digit(Typing at, char digit) {
  const std::optional<std::string_view> allowed = digits_allowed(at);
  if (!allowed) return Keystroke::Accepted;
  if (!holds(*allowed, digit)) return Keystroke::Refused;
  return at.back(1) == '/' && holds("248", digit) ? Keystroke::EndsFraction : Keystroke::Accepted;
}

StorablePrice rounded_to(double price, int denominator, StorageTypeError change) {
  const auto [whole, numerator] = round_to_parts(price, denominator);
  const double rounded = whole + static_cast<double>(numerator) / denominator;
  if (std::abs(rounded - price) < kTolerance) return {price};
  return {rounded, change};
}

}  // namespace

std::string price_text_of_type(double price, PriceFormat type) {
  const std::string text = unsigned_text(std::isnan(price) ? 0 : std::abs(price), type);
  const bool has_sign = price < 0 && !text.empty() && text.size() < kLongestTextWithSign;
  return has_sign ? '-' + text : text;
}

Keystroke judge_price_keystroke(std::string_view text, std::size_t position, char typed) {
  const Typing at{text, std::min(position, text.size())};
  switch (typed) {
    case '.': return accepted_if(takes_point(at));
    case ' ': return accepted_if(takes_blank(at));
    case '/': return accepted_if(takes_slash(at));
    default: return is_digit(typed) ? judge_digit(at, typed) : Keystroke::Refused;
  }
}

StorablePrice fit_to_storage_type(double price, PriceFormat storage_type) {
  const double whole = std::trunc(price);
  if (storage_type == PriceFormat::Integer) {
    return whole == price ? StorablePrice{price}
                          : StorablePrice{whole, StorageTypeError::Truncated};
  }
  if (whole > kLargestWholePart) return {kLargestWholePart, StorageTypeError::Limited};
  switch (storage_type) {
    case PriceFormat::Fraction:
      return rounded_to(price, kFinestDenominator, StorageTypeError::RoundedToFraction);
    case PriceFormat::TwoDecimals: return rounded_to(price, 100, StorageTypeError::RoundedToCents);
    default: return {price};
  }
}

}  // namespace orv::account_manager
