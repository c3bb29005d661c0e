#pragma once

// How the program shares out the keyed-file slots.
namespace orv::account_manager {

inline constexpr int kOpenAccountSlot = 0;
// For a moment at a time: series lists, commission files, the account list, another account.
inline constexpr int kLookupSlot = 1;
// Tests that an account typed in the year dialog exists.
inline constexpr int kAccountTestSlot = 2;

}  // namespace orv::account_manager
