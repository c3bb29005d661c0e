#include <cstdlib>

#include "platform/terminal.h"

namespace orv::platform {

std::unique_ptr<Terminal> make_host_terminal() {
  std::abort();
}

}  // namespace orv::platform
