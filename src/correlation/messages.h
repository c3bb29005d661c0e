#pragma once

#include <string_view>

// The numbers of the program's help file, whose texts are in messages/VEKMOD7.txt.
namespace orv::correlation {

inline constexpr std::string_view kHelpFile = "VEKMOD7.MSG";

// What F1 shows in a field.
namespace help {
inline constexpr int kInputFile = 1;
inline constexpr int kLimits = 2;
inline constexpr int kOutputFile = 3;
inline constexpr int kSector = 4;
inline constexpr int kGroup = 5;
inline constexpr int kSymbol = 6;
inline constexpr int kPeriod = 7;
inline constexpr int kDates = 8;
inline constexpr int kIndex = 18;
inline constexpr int kRegenerate = 20;
inline constexpr int kTickerList = 21;
inline constexpr int kTicker = 23;
}  // namespace help

// What the program has to say.
namespace message {
inline constexpr int kNoTickerList = 9;
inline constexpr int kNoGroupList = 10;
inline constexpr int kNotAStock = 11;
inline constexpr int kInactive = 12;
inline constexpr int kNotAGroup = 13;
inline constexpr int kNotASector = 14;
inline constexpr int kBadFileName = 15;
inline constexpr int kUnknownSymbol = 16;
inline constexpr int kNoMarketSeries = 17;
inline constexpr int kNotAnIndex = 19;
inline constexpr int kRepeatedTicker = 22;
inline constexpr int kSeriesUnavailable = 24;
}  // namespace message

}  // namespace orv::correlation
