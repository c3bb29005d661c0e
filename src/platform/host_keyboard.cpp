#include "platform/host_keyboard.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/signals.h"
#include "platform/tty.h"

namespace orv::platform {
namespace {

using namespace std::chrono_literals;

// How long the next byte may take: after ESC, which may be a key itself, and inside a sequence.
constexpr auto kEscapeDelay = 30ms;
constexpr auto kSequenceDelay = 500ms;

using InputBuffer = std::array<char, 4096>;

// Fields drop what was typed ahead, so whatever drives a program through a terminal has to know
// when it waits. With ORV_ANNOUNCE_WAITS set, the window title says so, with a rising number.
void announce_wait() {
  if (std::getenv("ORV_ANNOUNCE_WAITS") == nullptr) return;
  const auto number = std::chrono::steady_clock::now().time_since_epoch().count();
  tty::write("\33]2;waiting " + std::to_string(number) + "\33\\");
}

}  // namespace

std::optional<Key> HostKeyboard::take_key() {
  for (;;) {
    if (const std::optional<Key> key = decoder_.next_key()) return key;
    const std::size_t begun = decoder_.pending().size();
    if (!receive(begun == 0 ? 0ms : begun == 1 ? kEscapeDelay : kSequenceDelay)) {
      return decoder_.finish();
    }
  }
}

void HostKeyboard::sleep() {
  if (!std::exchange(wait_announced_, true)) announce_wait();
  sleep_until_input_or_event();
}

void HostKeyboard::recover_typed_ahead() {
  InputBuffer buffer;
  const std::string_view bytes = tty::read(buffer, 0ms).value_or("");
  std::ranges::replace(std::span{buffer}.first(bytes.size()), '\n', '\r');
  decoder_.feed(bytes);
  if (!bytes.empty()) wait_announced_ = false;
}

bool HostKeyboard::receive(std::chrono::milliseconds patience) {
  InputBuffer buffer;
  const std::optional<std::string_view> bytes = tty::read(buffer, patience);
  if (!bytes) request_ending();
  if (!bytes || bytes->empty()) return false;
  decoder_.feed(*bytes);
  wait_announced_ = false;
  return true;
}

}  // namespace orv::platform
