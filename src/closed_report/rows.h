#pragma once

#include <string>

// What the report is made of.
namespace orv::closed_report {

struct Amounts {
  double sales = 0;
  double cost = 0;
  double fees = 0;
  double gain = 0;

  Amounts& operator+=(const Amounts& other) {
    sales += other.sales;
    cost += other.cost;
    fees += other.fees;
    gain += other.gain;
    return *this;
  }

  friend Amounts operator+(Amounts left, const Amounts& right) { return left += right; }
  bool operator==(const Amounts&) const = default;
};

// As stored, so that short-term rows come first.
enum class Term : char { Short = 'A', Long = 'B' };

constexpr char hold_letter(Term term) {
  return term == Term::Short ? 'S' : 'L';
}

// A closed transaction, or a leg of one. A leg has the term and the date sold of its strategy, no
// date acquired, fees or gain, and is part of no total.
struct TransactionRow {
  std::string account{};
  Term term = Term::Short;
  bool is_leg = false;
  std::string issue{};
  std::string ticker{};
  int quantity = 0;
  std::string date_acquired{};  // Both in the configured order.
  std::string date_sold{};
  Amounts amounts{};
};

struct AccountTotals {
  std::string account{};
  std::string name{};
  std::string broker{};
  Amounts short_term{};
  Amounts long_term{};

  Amounts& of(Term term) { return term == Term::Short ? short_term : long_term; }
  const Amounts& of(Term term) const { return term == Term::Short ? short_term : long_term; }
  Amounts overall() const { return short_term + long_term; }
};

struct PortfolioTotals {
  std::string report_date;  // In the configured order.
  Amounts amounts;
};

}  // namespace orv::closed_report
