#pragma once

#include <string>

// What a byte of code page 437 looks like on the screen. Every byte has a picture, so none reaches
// the terminal as a control code.
namespace orv::platform {

char32_t to_unicode(char character);
std::string to_utf8(char character);

}  // namespace orv::platform
