#include "platform/clock.h"

#include <algorithm>
#include <ctime>
#include <thread>

namespace orv::platform {
namespace {

class HostClock final : public Clock {
 public:
  Reading now() override {
    constexpr long kNanosecondsPerHundredth = 10'000'000;
    constexpr int kLastSecond = 59;  // DOS knows no leap second.
    std::timespec instant{};
    std::timespec_get(&instant, TIME_UTC);
    std::tm local{};
    ::localtime_r(&instant.tv_sec, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            {local.tm_hour, local.tm_min, std::min(local.tm_sec, kLastSecond),
             static_cast<int>(instant.tv_nsec / kNanosecondsPerHundredth)}};
  }

  void sleep(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace

std::unique_ptr<Clock> make_host_clock() {
  return std::make_unique<HostClock>();
}

}  // namespace orv::platform
