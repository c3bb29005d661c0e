#pragma once

#include <span>
#include <string_view>

#include "lib/screen/video.h"

// Frames, windows and the prompt line. A window keeps nothing: to put the screen back, make a
// SavedRect before opening it.
namespace orv {

// Line-drawing characters of code page 437.
namespace line {
inline constexpr char kHorizontal = '\xC4';
inline constexpr char kVertical = '\xB3';
inline constexpr char kDoubleHorizontal = '\xCD';
inline constexpr char kCross = '\xC5';
inline constexpr char kLeftTee = '\xC3';
inline constexpr char kRightTee = '\xB4';
inline constexpr char kTopTee = '\xC2';
inline constexpr char kTopTeeOnDouble = '\xD1';
inline constexpr char kBottomTeeOnDouble = '\xCF';
}  // namespace line

enum class BoxStyle {
  Invisible = 0,  // Character code 0 throughout.
  Single = 1,
  Double = 2,
  DoubleHorizontal = 3,
  Band = 4,  // Blanks in the frame's colours.
  Corners = 5,
  Count,
};

struct Frame {
  BoxStyle style;
  ColourPair colours;
  std::uint8_t title_foreground;
};

// The frame of screens, forms and dialogs, in the box colours.
Frame box_frame();
// The frame of messages, in the pop-up colours.
Frame popup_frame(BoxStyle style = BoxStyle::Band);

// Draws nothing unless the rectangle has two rows and three columns. The title is centred on the
// top line, unless it begins with '&'.
void draw_box(Rect area, Frame frame, std::string_view title);
// A divider whose junctions stand at `from` and `width` columns to its right.
void draw_separator(Position from, int width, ColourPair colours);
// Hides the cursor, clears the area in the frame's colours and frames it.
void open_window(Rect area, Frame frame, std::string_view title);

// Clears the screen in the normal colours and frames rows 1 to 23.
inline constexpr Rect kMainFrame{1, 0, 23, 79};
void draw_main_frame(std::string_view title);
void draw_main_divider(int row);
// Above the main frame, in the box title colour.
void draw_screen_heading(std::string_view text);

struct ScreenText {
  Position at;
  std::string_view text;
};

void write_texts(std::span<const ScreenText> texts, ColourPair colours);

// A message window: a band in the pop-up frame colours around lines in the pop-up body colours.
void draw_popup(Rect area, std::string_view title, std::span<const ScreenText> lines);

inline constexpr int kPromptRow = 24;
inline constexpr Rect kPromptLine{kPromptRow, 0, kPromptRow, kScreenColumns - 1};
inline constexpr std::string_view kPressAnyKeyToExit = "Press any key to exit help message.";
inline constexpr std::string_view kPressAnyKeyToContinue = "Press any key to continue";

// Fills the prompt line and centres the text on it; in the highlight colours unless others are
// given.
void show_prompt(std::string_view text);
void show_prompt(std::string_view text, ColourPair colours);

// Where titles start, on screen and on paper: centred on the 79 columns of a printed line.
constexpr int title_column(std::string_view text) {
  return (kScreenColumns - 1 - static_cast<int>(text.size())) / 2;
}

// Where a text centred on all 80 columns starts.
constexpr int centred_column(std::string_view text) {
  return (kScreenColumns - static_cast<int>(text.size())) / 2;
}

}  // namespace orv
