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

enum class GroupType : char { Group = 'G', Sector = 'S' };

}  // namespace orv
