#pragma once

#include <optional>
#include <string_view>

#include "correlation/kinds.h"
#include "store/price_header.h"

// The tests of a typed symbol. Each gives the header of its price history, or nothing after the
// message that says what is wrong.
namespace orv::correlation {

// It has a price history, which is active. An empty symbol is refused without a message.
std::optional<PriceFileHeader> check_ticker_usable(std::string_view symbol);

// It is usable, and of the sort wanted. For Reference::Any it only has to have a price history.
std::optional<PriceFileHeader> check_reference(Reference wanted, std::string_view symbol);

// The help of the field that asks for it.
int reference_help(Reference wanted);

}  // namespace orv::correlation
