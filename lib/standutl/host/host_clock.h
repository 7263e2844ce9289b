// The clock: the time of day (the random seed of the world generator) and the date text of
// printed pages.
#pragma once

#include <string>

namespace standutl {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight, local time, to the hundredth.
    virtual double seconds_since_midnight() const = 0;
    // The date as mm-dd-yyyy.
    virtual std::string date_text() const = 0;
};

class SystemClock : public Clock {
public:
    double seconds_since_midnight() const override;
    std::string date_text() const override;
};

} // namespace standutl
