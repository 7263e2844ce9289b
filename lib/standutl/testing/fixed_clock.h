// A clock that always tells the same time and date, for tests and benchmarks.
#pragma once

#include "standutl/host/host_clock.h"

#include <string>
#include <utility>

namespace standutl {

class FixedClock : public Clock {
public:
    FixedClock(double seconds, std::string date) : seconds_(seconds), date_(std::move(date)) {}
    double seconds_since_midnight() const override { return seconds_; }
    std::string date_text() const override { return date_; }

private:
    double seconds_;
    std::string date_;
};

} // namespace standutl
