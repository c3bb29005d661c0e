#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "platform/key.h"
#include "robustness/chance.h"

// What a user types, written as a text. A character stands for itself and "\r" for Enter. In angle
// brackets stands a key's name, as <Down>, or the name of a kind of phrase, as <stock> or <trade>,
// of which one is chosen by chance.
namespace orv::test {

struct Keystroke {
  Key key;
  // For a key pressed during long work: how often the program asks for one in vain before it.
  std::optional<int> after_polls{};
};

using Keystrokes = std::deque<Keystroke>;

// The keys as they are written.
Keystrokes type_carefully(std::string_view text, Chance& chance);

// With keys left out, stray keys and words put in, and keys pressed during long work: by chance
// anything from very few slips to hardly anything else.
Keystrokes type_carelessly(std::string_view text, Chance& chance);

}  // namespace orv::test
