// geoscribe's start-up, main menu and main loop: one world a run, from the menu through the
// input and the generation steps to the report pages.
#pragma once

#include "geoscribe/world_record.h"

#include <string>

namespace standutl {
struct Context;
}

namespace geoscribe {

// The seed of a run from the seconds since midnight: written as number text with two decimals,
// the numeric value of its first three characters times that of its last two (45123.45 s gives
// 45 * 45 = 2025; 5.5 s gives 5 * .5 = 2.5).
double seed_from_clock(double seconds_since_midnight);

// The seed with all its digits, the shortest text that reads back to exactly this seed: seven
// digits of number text would turn 1234567.89 into 1234568, which makes another world.
std::string seed_text(double seed);

// Shows the main menu and leaves its result in world_name: "V" for the file path, a typed name
// for manual input, "E" for the older editing path.
void main_menu(standutl::Context& context, WorldRecord& world);

// Start-up and the main loop; returns only by the ProgramEnd or ProgramRestart exceptions.
[[noreturn]] void run_program(standutl::Context& context);

} // namespace geoscribe
