#include "platform/signals.h"

namespace orv::platform {

Uninterrupted::Uninterrupted() {}

Uninterrupted::~Uninterrupted() {}

}  // namespace orv::platform
