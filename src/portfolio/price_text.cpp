/*
 * Reads a price character by character and then judges the whole. The scanner remembers which part
 * it is in and gathers that part's digits in `number_`; a blank, a point or a slash can move the
 * number to its place and start the next part. A character that no price holds stops the scan at
 * once, while a faulty fraction or a misplaced sign comes out only at the end, in `price`.
 */
#include "portfolio/price_text.h"

#include <cmath>
#include <utility>

#include "lib/screen/window.h"
#include "lib/text/value_text.h"

namespace orv::portfolio {
namespace {

constexpr double kLargestWholeBeforeFraction = 9999;

bool is_stock_fraction(double numerator, double denominator) {
  // An odd numerator is enough for a reduced fraction, because the denominators allowed are powers
  // of two. A missing or zero denominator can't pass `numerator < denominator`, so fmod is not
  // reached with it.
  return std::fmod(numerator, 2) == 1 && numerator < denominator &&
         std::fmod(kFinestDenominator, denominator) == 0;
}

class PriceScanner {
 public:
  // False for a character that no price holds.
  bool take(char character) {
    switch (character) {
      case ',': break;
      case ' ':
        // Only the blank that ends the whole part counts, so "12   3/8" reads like "12 3/8".
        if (part_ == Part::Whole) end_number(whole_, Part::Numerator);
        break;
      case '.': end_number(whole_, part_ == Part::Whole ? Part::Decimals : Part::Misplaced); break;
      case '/':
        end_number(numerator_, part_ == Part::Decimals ? Part::Misplaced : Part::Denominator);
        break;
      default:
        if (!is_digit(character)) return false;
        take_digit(character - '0');
    }
    return true;
  }

  ParsedPrice price(LooseNumerator loose_numerator) const {
    switch (part_) {
      case Part::Whole: return {number_};
      case Part::Numerator:
        if (numerator_begun_ && loose_numerator == LooseNumerator::Refused) {
          return {.error = PriceError::IncompleteFraction};
        }
        return {whole_};
      case Part::Denominator: return price_with_fraction();
      case Part::Decimals: return {whole_ + number_};
      case Part::Misplaced: break;
    }
    return {.error = PriceError::InvalidCharacter};
  }

 private:
  enum class Part { Whole, Numerator, Denominator, Decimals, Misplaced };

  void take_digit(int digit) {
    if (part_ == Part::Numerator) numerator_begun_ = true;
    if (part_ == Part::Decimals) {
      // "25" after the point adds 2/10, then 5/100.
      scale_ *= 10;
      number_ += digit / scale_;
    } else {
      number_ = number_ * 10 + digit;
    }
  }

  void end_number(double& ended, Part next) {
    if (next != Part::Misplaced) ended = std::exchange(number_, 0);
    part_ = next;
  }

  ParsedPrice price_with_fraction() const {
    if (!is_stock_fraction(std::trunc(numerator_), number_)) {
      return {.error = PriceError::InvalidFraction};
    }
    // "12 3/8" arrives here as 12, 3 and 8 and gives 12.375. The limit holds only for a whole part
    // with a fraction: "10000" alone passes.
    if (whole_ > kLargestWholeBeforeFraction) return {.error = PriceError::WholePartTooLarge};
    return {whole_ + numerator_ / number_};
  }

  Part part_ = Part::Whole;
  double number_ = 0;  // The part being read.
  double whole_ = 0;
  double numerator_ = 0;
  double scale_ = 1;
  bool numerator_begun_ = false;  // A digit came after the blank.
};

std::string_view reason_for(PriceError error) {
  switch (error) {
    case PriceError::InvalidCharacter: return "Invalid character present.";
    case PriceError::WholePartTooLarge: return "Integer portion of transaction too large.";
    case PriceError::IncompleteFraction: return "Fraction portion of transaction incomplete.";
    case PriceError::InvalidFraction: return "Fraction portion of transaction is an invalid entry.";
    case PriceError::None: break;
  }
  return {};
}

}  // namespace

ParsedPrice scan_price_text(std::string_view text, LooseNumerator loose_numerator) {
  PriceScanner scanner;
  // A leading blank would end an empty whole part and make the 12 of " 12" a numerator.
  for (const char character : trim_left(text)) {
    if (!scanner.take(character)) return {.error = PriceError::InvalidCharacter};
  }
  return scanner.price(loose_numerator);
}

ParsedPrice parse_price_text(std::string_view text, LooseNumerator loose_numerator) {
  const ParsedPrice price = scan_price_text(text, loose_numerator);
  if (price.error != PriceError::None) show_prompt(reason_for(price.error));
  return price;
}

}  // namespace orv::portfolio
