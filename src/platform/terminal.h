#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/key.h"
#include "platform/screen.h"

namespace orv::platform {

// Keys in, cells out. Tests replace it.
class Terminal {
 public:
  virtual ~Terminal() = default;

  virtual void show(const Screen& screen) = 0;
  // Takes a key if one has arrived. Cheap enough to call for every line of a long job.
  virtual std::optional<Key> poll_key() = 0;
  virtual Key wait_for_key() = 0;
  // Doesn't wait for the sound to end.
  virtual void ring_bell() = 0;

  // Puts the terminal back as it was found. The next screen or key call takes it again.
  virtual void release() = 0;
  // Releases the terminal and writes a line to the standard output.
  virtual void print_line(std::string_view line) = 0;
};

// The terminal that the program was started in. It is not touched before its first use.
std::unique_ptr<Terminal> make_host_terminal();

}  // namespace orv::platform
