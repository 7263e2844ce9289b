// The two speed rules of the road-speed step, in km/h, from a figure x of how much the drive can
// move beyond the craft's weight.
#pragma once

namespace motpost {

// Ground vehicles: about 2.5 x + 5, never below 0, and 5005 at the most (x above 2004).
float ground_speed(float x);

// Aircraft and helicopters: 1 below x = 0.10, then 120 rising by 60 for each 0.05 of x, up to
// 6000 from x = 5.
float air_speed(float x);

} // namespace motpost
