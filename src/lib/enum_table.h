#pragma once

#include <array>
#include <cstddef>
#include <functional>

// Tables indexed by an enumeration. Each row is written beside the enumerator it stands under, and
// the rows are checked at compile time to stand in the order of their keys and to leave none out,
// so that moving, adding or forgetting a row or an enumerator fails to compile instead of giving
// one value the row of another, or none.
//
// An enumeration that keys a table ends with an enumerator that is no key but the number of keys
// before it, and the table names it: `Count` in an enum class, as in
// `enum class Colour { Red, Green, Blue, Count };`, and in a plain enum a name of its own, such as
// a form's `kFieldCount`.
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

// The values of the rows, indexed by their keys, which count from 0 up to `End`, the enumerator
// that follows the last key, as in `by_key<Colour::Count, int>(...)`.
template <auto End, typename Value, std::size_t Rows>
consteval std::array<Value, Rows> by_key(const KeyedRow<decltype(End), Value> (&rows)[Rows]) {
  static_assert(Rows == static_cast<std::size_t>(End),
                "a table indexed by an enumeration needs a row for each of its keys");
  if (!in_key_order(rows, &KeyedRow<decltype(End), Value>::key)) row_out_of_key_order();
  std::array<Value, Rows> values{};
  for (std::size_t i = 0; i < Rows; ++i) values[i] = rows[i].value;
  return values;
}

}  // namespace orv
