/*
 * Builds and takes apart the text of a record's key, whose fifth character is the role.
 */
#include "portfolio/position_key.h"

#include <algorithm>

#include "lib/text/value_text.h"

namespace orv::portfolio {
namespace {

constexpr std::size_t kDigits = 4;

}  // namespace

PositionKey::PositionKey(int number, Role role)
    : text_{std::to_string(number) + static_cast<char>(role)} {}

int PositionKey::number() const {
  return leading_integer(text_);
}

Role PositionKey::role() const {
  return text_.size() > kDigits ? Role{text_[kDigits]} : Role{};
}

PositionKey PositionKey::with_role(Role role) const {
  PositionKey key = *this;
  // Pads a short text so that the role lands fifth: "12" becomes "12  A" for LegA. A longer text
  // keeps its tail.
  key.text_.resize(std::max(text_.size(), kDigits + 1), ' ');
  key.text_[kDigits] = static_cast<char>(role);
  return key;
}

bool PositionKey::is_well_formed() const {
  return text_.size() == kDigits + 1 && number() >= kFirstTransaction &&
         (is_transaction() || std::ranges::count(kPartRoles, role()) > 0);
}

}  // namespace orv::portfolio
