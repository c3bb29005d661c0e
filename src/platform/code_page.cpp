#include "platform/code_page.h"

#include <string_view>

namespace orv::platform {
namespace {

constexpr std::u32string_view kBelowBlank = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u32string_view kAboveTilde =
    U"⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
static_assert(kBelowBlank.size() == ' ' && kAboveTilde.size() == 0xFF - '~');

}  // namespace

char32_t to_unicode(char character) {
  const auto code = static_cast<unsigned char>(character);
  if (code < ' ') return kBelowBlank[code];
  return code <= '~' ? code : kAboveTilde[code - '~' - 1];
}

std::string to_utf8(char character) {
  const char32_t point = to_unicode(character);
  const auto byte = [&](int marker, int shift) {
    return static_cast<char>(marker | (point >> shift & 0x3F));
  };
  if (point < 0x80) return {static_cast<char>(point)};
  if (point < 0x800) return {byte(0xC0, 6), byte(0x80, 0)};
  return {byte(0xE0, 12), byte(0x80, 6), byte(0x80, 0)};
}

}  // namespace orv::platform
