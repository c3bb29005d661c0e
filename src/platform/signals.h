#pragma once

namespace orv::platform {

// While one of these lives, hang-up and termination wait: a change that takes several writes is
// never cut off half-way. They nest, and cost no system call.
class Uninterrupted {
 public:
  Uninterrupted();
  Uninterrupted(const Uninterrupted&) = delete;
  Uninterrupted& operator=(const Uninterrupted&) = delete;
  ~Uninterrupted();
};

}  // namespace orv::platform
