#pragma once

#include <cstdint>

#include "platform/screen.h"

namespace orv {

// A foreground of 0 to 15, or 16 to 31 for the same colours blinking, on a background of 0 to 7.
struct ColourPair {
  static constexpr std::uint8_t kBlinking = 16;

  std::uint8_t foreground = 0;
  std::uint8_t background = 0;

  constexpr ColourPair blinking() const {
    return {static_cast<std::uint8_t>(foreground | kBlinking), background};
  }
  constexpr ColourPair with_foreground(std::uint8_t other) const { return {other, background}; }

  constexpr std::uint8_t attribute() const {
    const int blink = foreground >= kBlinking ? Cell::kBlinkBit : 0;
    return static_cast<std::uint8_t>(blink | (background & 0x07) << 4 | (foreground & 0x0F));
  }

  static constexpr ColourPair of_attribute(std::uint8_t attribute) {
    const ColourPair steady{static_cast<std::uint8_t>(attribute & 0x0F),
                            static_cast<std::uint8_t>(attribute >> 4 & 0x07)};
    return (attribute & Cell::kBlinkBit) != 0 ? steady.blinking() : steady;
  }

  bool operator==(const ColourPair&) const = default;
};

// The colours of the parameters file by their roles. The pop-up colours start out readable, so that
// a missing parameters file can be reported.
struct ScreenColours {
  ColourPair normal;  // The screen's background, and labels.
  std::uint8_t screen_title = 0;
  ColourPair data;       // Values, listings and results.
  ColourPair highlight;  // The field being edited, and the prompt line.
  ColourPair box_frame;
  std::uint8_t box_title = 0;
  ColourPair popup_body{7, 0};
  ColourPair popup_status;  // Paging prompts and printing notices.
  ColourPair popup_frame{0, 7};
};

}  // namespace orv
