/*
 * Compares upper-cased names from the front of the list, so the first of two equal names is the
 * one found.
 */
#include "dbase/field.h"

#include "platform/bytes.h"

namespace orv::dbase {

std::optional<std::size_t> find_field(std::span<const DbfFieldDescriptor> fields,
                                      std::string_view name) {
  const std::string wanted = upper_case(name);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (upper_case(fields[i].name) == wanted) return i;
  }
  return std::nullopt;
}

}  // namespace orv::dbase
