#include "platform/console.h"

#include <utility>

namespace orv::platform {

std::optional<Key> Console::peek_key() {
  show_progress();
  if (!waiting_key_) waiting_key_ = terminal_->poll_key();
  return waiting_key_;
}

Key Console::read_key() {
  if (waiting_key_) return *std::exchange(waiting_key_, std::nullopt);
  terminal_->show(screen_);
  next_frame_.reset();
  return terminal_->wait_for_key();
}

void Console::show_progress() {
  constexpr std::chrono::milliseconds kFrameTime{33};
  if (next_frame_) {
    if (std::chrono::steady_clock::now() < *next_frame_) return;
    terminal_->show(screen_);
  }
  next_frame_ = std::chrono::steady_clock::now() + kFrameTime;
}

}  // namespace orv::platform
