#pragma once

#include <string>
#include <string_view>

// The account code or ticker used last, in two files of the option data path that the suite's
// portfolio program shares. They are a convenience, so no failure is reported.
namespace orv::account_manager {

enum class LastUsed { Account, Ticker };

void save_last_position(std::string_view text, LastUsed which);

// At most `longest` characters; empty when nothing can be read.
std::string load_last_position(LastUsed which, std::size_t longest);

}  // namespace orv::account_manager
