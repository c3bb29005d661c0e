#pragma once

namespace orv {

// What a ticker stands for. Files may hold any other letter.
enum class SecurityKind : char {
  Stock = 'S',
  Index = 'I',
  MutualFund = 'M',
  Future = 'F',
  Option = 'O',
  Warrant = 'W',
};

constexpr bool has_open_interest(SecurityKind kind) {
  return kind == SecurityKind::Future || kind == SecurityKind::Option;
}

enum class GroupType : char { Group = 'G', Sector = 'S' };

}  // namespace orv
