#pragma once

#include <chrono>
#include <memory>

namespace orv {

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;

  bool operator==(const Date&) const = default;
};

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;

  bool operator==(const TimeOfDay&) const = default;
};

}  // namespace orv

namespace orv::platform {

// The local date and time. Tests replace it.
class Clock {
 public:
  struct Reading {
    Date date;
    TimeOfDay time;
  };

  virtual ~Clock() = default;

  virtual Reading now() = 0;
  virtual void sleep(std::chrono::milliseconds duration) = 0;
};

std::unique_ptr<Clock> make_host_clock();

}  // namespace orv::platform
