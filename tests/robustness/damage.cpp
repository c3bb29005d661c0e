/*
 * Spoils the bytes of a file in ways that a reader may meet after a crash, a bad disk or a wrong
 * edit. damage draws a number of harms and for each one a kind and a place, then calls the harm's
 * function on the bytes as the earlier harms left them. The draws come from one Chance, so their
 * order is part of the result: a draw added or moved changes what a given seed does. The functions
 * need a place inside the bytes, which any_place ensures as long as there is at least one byte.
 */
#include "robustness/damage.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "lib/text/byte_codec.h"
#include "lib/text/strings.h"

namespace orv::test {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the zeros; made from a plain literal, a view would end at the first one.
constexpr std::string_view kExtremes[] = {
    "\0"sv,
    "\1"sv,
    "\x7F"sv,
    "\x80"sv,
    "\xFF"sv,
    "\0\0"sv,
    "\1\0"sv,
    "\2\0"sv,
    "\0\x80"sv,
    "\xFF\x7F"sv,
    "\xFF\xFF"sv,
    "\xF0\x7F"sv,
    "\xEF\x7F"sv,  // The last two end an infinite and a huge double.
    "\0\0\0\0"sv,
    "\0\0\0\x80"sv,
    "\xFF\xFF\xFF\x7F"sv,
    "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"sv};

// Those that end in a zero or a blank stop there, while the others run on into the bytes behind
// them.
constexpr std::string_view kHostileTexts[] = {"..\\\0"sv,
                                              "../X\0"sv,
                                              "..\\..\\X\0"sv,
                                              "\\..\0"sv,
                                              "D:\0"sv,
                                              "*.*"sv,
                                              "%s%n"sv,
                                              "\r\n"sv,
                                              "\x1A"sv,
                                              "-1"sv,
                                              "32767"sv,
                                              "-32768"sv,
                                              "1e999 "sv,
                                              "nan "sv,
                                              "0 "sv,
                                              "."sv,
                                              "99999999999999999999"sv};

// One of the bytes below `end` that are neither blank nor zero, or the byte after it.
std::size_t place_in_use(std::string_view bytes, std::size_t end, Chance& chance) {
  // Place 0 is in the list whatever it holds, so that pick has something to choose from even in a
  // blank file.
  std::vector<std::size_t> used{0};
  for (std::size_t place = 1; place < std::min(end, bytes.size()); ++place) {
    if (bytes[place] != '\0' && bytes[place] != ' ') used.push_back(place);
  }
  const std::size_t place = chance.pick(used);
  // The byte after may be one past the end, which any_place has to catch.
  return chance.one_in(4) ? place + 1 : place;
}

std::size_t any_place(std::string_view bytes, Chance& chance) {
  constexpr std::size_t kHead = 32;
  const std::size_t anywhere = chance.below(bytes.size());
  // The draws are all made before one is picked. A braced list is evaluated from left to right, so
  // each platform makes them in the same order.
  const std::size_t places[] = {
      chance.below(kHead),
      place_in_use(bytes, kBlockSize, chance),
      place_in_use(bytes, bytes.size(), chance),
      place_in_use(bytes, bytes.size(), chance),
      anywhere - anywhere % kBlockSize + chance.below(kHead),
      anywhere,
  };
  const std::size_t place = chance.pick(places);
  // In a file of 10 bytes a place in the head may come out as 20; anywhere is below the size and
  // takes over.
  return place < bytes.size() ? place : anywhere;
}

void overwrite(std::string& bytes, std::size_t place, std::string_view with) {
  // Copies no more than fits, so the size stays as it is.
  with.copy(&bytes[place], bytes.size() - place);
}

void flip_bit(std::string& bytes, std::size_t place, Chance& chance) {
  bytes[place] ^= static_cast<char>(1 << chance.below(8));
}

// Off by a little, as a wrong count or link would be.
void nudge_byte(std::string& bytes, std::size_t place, Chance& chance) {
  // No step is 0, so the byte does change; it wraps around, and 1 less 2 gives 255.
  constexpr char kSteps[] = {-2, -1, 1, 2};
  bytes[place] += chance.pick(kSteps);
}

void put_extreme(std::string& bytes, std::size_t place, Chance& chance) {
  overwrite(bytes, place, chance.pick(kExtremes));
}

// Over the beginning of a word, if the place is in one.
void put_hostile_text(std::string& bytes, std::size_t place, Chance& chance) {
  while (place > 0 && is_printable(bytes[place - 1]) && bytes[place - 1] != ' ') --place;
  overwrite(bytes, place, chance.pick(kHostileTexts));
}

void scatter_bytes(std::string& bytes, std::size_t place, Chance& chance) {
  constexpr std::size_t kUsualGap = 40;
  // Steps of 1 to 80 bytes, about 40 on average, up to the end of the file.
  for (; place < bytes.size(); place += 1 + chance.below(2 * kUsualGap)) {
    bytes[place] = static_cast<char>(chance.below(256));
  }
}

void stretch_byte(std::string& bytes, std::size_t place, Chance& chance) {
  // Adds between one byte and four blocks, and so shifts what follows out of its place.
  bytes.insert(place, 1 + chance.below(4 * kBlockSize), bytes[place]);
}

void cut_off(std::string& bytes, std::size_t place, Chance& chance) {
  // Half the cuts leave whole blocks, which a check of the size would accept. In the first block
  // such a cut leaves nothing.
  bytes.resize(chance.one_in(2) ? place : place - place % kBlockSize);
}

void zero_block(std::string& bytes, std::size_t place, Chance&) {
  overwrite(bytes, place - place % kBlockSize, std::string(kBlockSize, '\0'));
}

void swap_block(std::string& bytes, std::size_t place, Chance& chance) {
  const std::size_t first = place - place % kBlockSize;
  // It may be the same block, and then nothing changes, or a short last one, and then only as many
  // bytes as it has are exchanged.
  const std::size_t second = chance.below(bytes.size()) / kBlockSize * kBlockSize;
  const std::string first_block = bytes.substr(first, kBlockSize);
  overwrite(bytes, first, bytes.substr(second, kBlockSize));
  overwrite(bytes, second, first_block);
}

struct Harm {
  std::string_view name;
  void (*inflict)(std::string& bytes, std::size_t place, Chance&);
};

// The small ones come more often: a reader is less likely to refuse the file for them.
constexpr Harm kSmallHarms[] = {{"bit flipped", flip_bit},
                                {"byte nudged", nudge_byte},
                                {"extreme value", put_extreme},
                                {"hostile text", put_hostile_text}};
constexpr Harm kLargeHarms[] = {{"bytes scattered", scatter_bytes},
                                {"byte stretched", stretch_byte},
                                {"cut off", cut_off},
                                {"block zeroed", zero_block},
                                {"block swapped", swap_block}};

}  // namespace

std::string damage(std::string& bytes, Chance& chance) {
  constexpr std::size_t kCounts[] = {1, 1, 2, 3, 6};
  std::string account;
  // A cut may have emptied the bytes, and any_place cannot find a place in none.
  for (std::size_t left = chance.pick(kCounts); left > 0 && !bytes.empty(); --left) {
    const Harm& harm = chance.one_in(6) ? chance.pick(kLargeHarms) : chance.pick(kSmallHarms);
    const std::size_t place = any_place(bytes, chance);
    harm.inflict(bytes, place, chance);
    account.append(account.empty() ? "" : ", ").append(harm.name);
    // The place as drawn: a hostile text may begin before it, and a block harm at the start of its
    // block.
    account.append(" at ").append(std::to_string(place));
  }
  return account;
}

}  // namespace orv::test
