#include "lib/form/date_field.h"

#include <algorithm>

#include "lib/calendar/date_text.h"
#include "lib/text/strings.h"

namespace orv {
namespace {

using enum KeyVerdict;

constexpr int kPartStride = 3;  // Two digits and a separator.
constexpr int kFebruary = 2;

// The two places of the day, the month or the year in the field's text.
class DatePart {
 public:
  DatePart(std::string& text, char letter) : text_{text}, start_{start_of(letter)} {}

  // A blank stands for a missing digit.
  char first() const { return digit_at(start_); }
  char second() const { return digit_at(start_ + 1); }
  bool empty() const { return first() == ' ' && second() == ' '; }
  int value() const { return leading_integer(std::string{first(), second()}); }

  KeyVerdict set_first(char digit) { return set(start_, digit); }
  KeyVerdict set_second(char digit) { return set(start_ + 1, digit); }

 private:
  static int start_of(char letter) {
    const auto order = date_format().order;
    return kPartStride * static_cast<int>(std::ranges::find(order, letter) - order.begin());
  }

  char digit_at(int place) const { return is_digit(char_at(text_, place)) ? text_[place] : ' '; }

  KeyVerdict set(int place, char digit) {
    if (place < std::ssize(text_)) text_[place] = digit;
    return Corrected;
  }

  std::string& text_;
  int start_;
};

struct TypedDate {
  DatePart day;
  DatePart month;
  DatePart year;

  // Until the year is typed, 29 February may be right.
  bool may_be_leap() const { return year.empty() || is_leap_year(full_year(year.value())); }
};

constexpr bool has_thirty_days(int month) {
  return month == 4 || month == 6 || month == 9 || month == 11;
}

constexpr KeyVerdict accept_up_to(char highest, char key) {
  return key > highest ? Refused : Accepted;
}

KeyVerdict move_day_into_february(TypedDate& date) {
  if (!date.may_be_leap() && date.day.second() > '8') date.day.set_second('8');
  return date.day.set_first('2');
}

KeyVerdict first_day_digit(char key, TypedDate& date) {
  const int month = date.month.value();
  if (key > (month == kFebruary ? '2' : '3')) return Refused;
  if (key != '3' || date.day.second() == '0') return Accepted;
  return date.day.set_second(has_thirty_days(month) ? '0' : '1');
}

KeyVerdict second_day_digit(char key, TypedDate& date) {
  const int month = date.month.value();
  switch (date.day.first()) {
    case '0': return key == '0' ? Refused : Accepted;
    case '2': return accept_up_to(month == kFebruary && !date.may_be_leap() ? '8' : '9', key);
    case '3': return accept_up_to(has_thirty_days(month) ? '0' : '1', key);
    default: return Accepted;
  }
}

KeyVerdict first_month_digit(char key, TypedDate& date) {
  const char second = date.month.second();
  if (key == '0' && second == '0') return date.month.set_second('1');
  if (key == '0' && second == '2' && date.day.first() == '3') return move_day_into_february(date);
  if (key == '1' && second > '2') return date.month.set_second('0');
  return accept_up_to('1', key);
}

KeyVerdict second_month_digit(char key, TypedDate& date) {
  if (date.month.first() != '0') return accept_up_to('2', key);
  const int month = key - '0';
  if (month == 0) return Refused;
  if (month == kFebruary && date.day.first() > '2') return move_day_into_february(date);
  if (has_thirty_days(month) && date.day.value() > 30) return date.day.set_second('0');
  return Accepted;
}

KeyVerdict second_year_digit(char key, TypedDate& date) {
  const int year = full_year(leading_integer(std::string{date.year.first(), key}));
  if (year == 1900) return Refused;
  if (date.month.value() != kFebruary || is_leap_year(year) || date.day.value() <= 28) {
    return Accepted;
  }
  date.day.set_first('2');
  return date.day.set_second('8');
}

}  // namespace

KeyVerdict check_date_field_key(char key, int position, std::string& text) {
  const auto order = date_format().order;
  const int part = position / kPartStride;
  const bool on_separator = position % kPartStride == kPartStride - 1;
  if (position < 0 || part >= std::ssize(order) || on_separator) return Accepted;
  if (!is_digit(key)) return Refused;

  TypedDate date{.day{text, 'D'}, .month{text, 'M'}, .year{text, 'Y'}};
  const bool first = position % kPartStride == 0;
  switch (order[part]) {
    case 'D': return first ? first_day_digit(key, date) : second_day_digit(key, date);
    case 'M': return first ? first_month_digit(key, date) : second_month_digit(key, date);
    default: return first ? Accepted : second_year_digit(key, date);
  }
}

}  // namespace orv
