#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The suite's title, its programs, by the names that they start one another under, and the function
// codes of those with a single task. The correlation's codes are in its table of kinds.
namespace orv {

// As a frame's title, with a blank on either side; the name alone heads a printed page.
inline constexpr std::string_view kSuiteTitle = " VEK Orvandis ";
inline constexpr std::string_view kSuiteName = kSuiteTitle.substr(1, kSuiteTitle.size() - 2);

inline constexpr std::string_view kMenuProgram = "ORV.EXE";
inline constexpr std::string_view kCorrelationProgram = "ORVCORR.EXE";
inline constexpr std::string_view kAccountManagerProgram = "ORVCLSMG.EXE";
inline constexpr std::string_view kReportProgram = "ORVMOD6D.EXE";
inline constexpr std::string_view kIndexBuilderProgram = "ORVMOD6E.EXE";

inline constexpr std::array kAllPrograms{kMenuProgram, kCorrelationProgram, kAccountManagerProgram,
                                         kReportProgram, kIndexBuilderProgram};

inline constexpr std::int16_t kAccountScreenCode = 1104;
inline constexpr std::int16_t kClosedReportCode = 868;

}  // namespace orv
