#pragma once

// The numbers of the program's help file, whose texts are in messages/VEKMOD6.txt.
namespace orv::account_manager {

// What F1 shows in a field.
namespace help {
inline constexpr int kAccountCode = 2;
inline constexpr int kTransaction = 5;
inline constexpr int kTicker = 7;
inline constexpr int kQuantity = 8;
inline constexpr int kUnitsPerContract = 11;
inline constexpr int kStrategyType = 13;
inline constexpr int kLegTransaction = 22;
inline constexpr int kLegIssue = 24;
inline constexpr int kDeletingAYear = 40;
inline constexpr int kYearToDelete = 41;
inline constexpr int kAccountToDeleteFrom = 42;
inline constexpr int kTransactionNumber = 45;
inline constexpr int kDateAcquired = 46;
inline constexpr int kIssue = 47;
inline constexpr int kEntryPrice = 48;
inline constexpr int kFees = 49;
inline constexpr int kLegTicker = 50;
inline constexpr int kDateSold = 52;
inline constexpr int kClosingPrice = 53;
inline constexpr int kLegQuantity = 55;
inline constexpr int kLegEntryPrice = 56;
inline constexpr int kLegClosingPrice = 57;
}  // namespace help

// What the program has to say.
namespace message {
inline constexpr int kOptionNotOnFile = 20;
inline constexpr int kUnknownAccount = 36;
inline constexpr int kNoAccountList = 44;
}  // namespace message

}  // namespace orv::account_manager
