#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>

namespace orv::portfolio {

inline constexpr int kFirstTransaction = 1000;
inline constexpr int kLastTransaction = 9999;

// What a record is to its transaction, in key order.
enum class Role : char {
  Single = ' ',
  Strategy = '*',  // A strategy's main record.
  LegA = 'A',
  LegB = 'B',
  LegC = 'C',
  LegD = 'D',
  Underlying = 'U',
};

inline constexpr std::array kLegRoles{Role::LegA, Role::LegB, Role::LegC, Role::LegD};
// The records that follow a strategy's main record.
inline constexpr std::array kPartRoles{Role::LegA, Role::LegB, Role::LegC, Role::LegD,
                                       Role::Underlying};

// A transaction number of four digits and a role, as "1234*". It is kept as text so that any key
// met in a file, however odd, can be sought again.
class PositionKey {
 public:
  PositionKey() = default;
  PositionKey(int number, Role role);
  explicit PositionKey(std::string_view text) : text_{text} {}

  const std::string& text() const { return text_; }
  int number() const;
  Role role() const;
  PositionKey with_role(Role role) const;

  // True for a single transaction or a strategy's main record: the records that count.
  bool is_transaction() const { return role() == Role::Single || role() == Role::Strategy; }
  // False for a number outside kFirstTransaction to kLastTransaction, or an unknown role.
  bool is_well_formed() const;

  std::strong_ordering operator<=>(const PositionKey&) const = default;

 private:
  std::string text_;
};

}  // namespace orv::portfolio
