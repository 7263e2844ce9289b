/*
 * Reads the system clock and breaks it into local time, as a number or as text.
 */
#include "standutl/host/host_clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace standutl {

double SystemClock::seconds_since_midnight() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The part of the second past its start: 678 ms / 10 gives 67, cut and not rounded.
    const auto hundredths =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000 / 10;
    // 13:05:09 with 67 hundredths gives 46800 + 300 + 9 + 0.67 = 47109.67.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + hundredths / 100.0;
}

std::string SystemClock::date_text() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    // tm_mon counts from 0 and tm_year from 1900.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900);
    return text;
}

} // namespace standutl
