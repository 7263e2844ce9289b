#include "motpost/model/speed_rules.h"

#include <algorithm>
#include <cmath>

namespace motpost {
namespace {

// The ground rule counts n upward by 1 from (x - 4) / 2 while 2n is not above x, n being at most
// 1000, and gives 5n + 5 for the last n it reaches: two steps up (n = x / 2, so 2.5 x + 5) unless
// 1000 stops it first. It is worked out here from those steps, not counted: x has no lower limit.
constexpr int ground_steps = 2;
constexpr float ground_last_n = 1000;
constexpr float fastest_ground_speed = 5 * ground_last_n + 5;

// The air rule runs n from 10 to 500 in steps of 5, 60 km/h more for each step that n / 100 is
// not above x.
constexpr int air_first = 10;
constexpr int air_last = 500;
constexpr int air_step = 5;
constexpr float air_speed_per_step = 60;
constexpr float stalled_air_speed = 1;

} // namespace

float ground_speed(float x) {
    if (std::isnan(x)) {
        return 0;
    }
    const float first = (x - 4) / 2;
    // Above x = 2004 the count never starts; those craft go as fast as the rule allows.
    if (first > ground_last_n) {
        return fastest_ground_speed;
    }
    float last = first;
    for (int step = 1; step <= ground_steps && first + static_cast<float>(step) <= ground_last_n;
         ++step) {
        last = first + static_cast<float>(step);
    }
    return std::max(0.0f, 5 * last + 5);
}

float air_speed(float x) {
    float result = stalled_air_speed;
    float speed = air_speed_per_step;
    for (int n = air_first; n <= air_last; n += air_step) {
        speed += air_speed_per_step;
        if (static_cast<float>(n) / 100 > x) {
            break;
        }
        result = speed;
    }
    return result;
}

} // namespace motpost
