#pragma once

#include <string_view>

#include "store/price_file.h"

namespace orv::quote_import {

// Opens the .DTA file of the name or, when there is none, of the first of its other spellings that
// has one: quote services write share classes, preferred shares and warrants in several ways.
// Missing, with nothing shown, also when that file is not of the kind that the spelling stands for.
PriceFileHandle open_ticker_with_suffix_rules(std::string_view name);

}  // namespace orv::quote_import
