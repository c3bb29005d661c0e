/*
 * Feeds scripted keys to the program and runs the actions between them. Only a waiting program
 * gets past an action; polling stops in front of it.
 */
#include "support/scripted_terminal.h"

#include "support/screen_text.h"

namespace orv::test {

void ScriptedTerminal::add(std::string_view text) {
  for (const char character : text) add(key_of(character));
}

std::optional<Key> ScriptedTerminal::poll_key() {
  if (script_.empty() && unscripted_poll) return unscripted_poll();
  WhileBusy* pressed = script_.empty() ? nullptr : std::get_if<WhileBusy>(&script_.front());
  // With after_polls at 2, two polls give nothing and the third gives the key.
  if (pressed == nullptr || pressed->after_polls-- > 0) return std::nullopt;
  return wait_for_key();
}

Key ScriptedTerminal::wait_for_key() {
  while (!script_.empty()) {
    // Taken off first, so that an action may itself change the script.
    const auto step = std::move(script_.front());
    script_.pop_front();
    if (const Key* key = std::get_if<Key>(&step)) return *key;
    if (const WhileBusy* pressed = std::get_if<WhileBusy>(&step)) return pressed->key;
    std::get<Action>(step)();
  }
  if (!unscripted_key) throw OutOfKeys{screen_text()};
  return unscripted_key();
}

}  // namespace orv::test
