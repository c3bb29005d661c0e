#pragma once

#include <array>
#include <cstddef>
#include <functional>

// Tables indexed by an enumeration. Each row is written beside the enumerator it stands under, and
// the rows are checked at compile time to stand in the order of their keys, so that moving a row or
// an enumerator fails to compile instead of giving one value the row of another.
namespace orv {

template <typename Key, typename Value>
struct KeyedRow {
  Key key;
  Value value;
};

// Whether row i has the key first + i, for every row.
template <typename Rows, typename KeyOf>
constexpr bool in_key_order(const Rows& rows, KeyOf key_of, std::ptrdiff_t first = 0) {
  std::ptrdiff_t expected = first;
  for (const auto& row : rows) {
    if (static_cast<std::ptrdiff_t>(std::invoke(key_of, row)) != expected++) return false;
  }
  return true;
}

// Called only where a table's rows are out of order, which a constant expression cannot do: the
// compiler names it in its message.
void row_out_of_key_order();

// The values of the rows, indexed by their keys, which count from 0.
template <typename Key, typename Value, std::size_t Count>
consteval std::array<Value, Count> by_key(const KeyedRow<Key, Value> (&rows)[Count]) {
  if (!in_key_order(rows, &KeyedRow<Key, Value>::key)) row_out_of_key_order();
  std::array<Value, Count> values{};
  for (std::size_t i = 0; i < Count; ++i) values[i] = rows[i].value;
  return values;
}

}  // namespace orv
