// geoscribe's start-up, main menu and main loop: one world a run, from the menu through the
// input and the generation steps to the report pages.
#pragma once

#include "geoscribe/world_record.h"
#include "standutl/context.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace geoscribe {

// The seed of a run from the seconds since midnight: written as number text with two decimals,
// the numeric value of its first three characters times that of its last two (45123.45 s gives
// 45 * 45 = 2025; 5.5 s gives 5 * .5 = 2.5).
double seed_from_clock(double seconds_since_midnight);

// The seed with all its digits, the shortest text that reads back to exactly this seed: seven
// digits of number text would turn 1234567.89 into 1234568, which makes another world.
std::string seed_text(double seed);

// Where the main menu leads.
enum class MainMenuChoice {
    star_system_file,   // "1", or a name typed as "V": the world from a .STM file
    manual_input,       // a name typed after "2": the world by hand
    older_editing_path, // a name typed as "E": any .STM file of drive A in the user's editor
};

// Shows the main menu until a choice leads on from it. The name typed after "2" is left in
// world_name, whatever it leads to ("V" and "E" in either case are no world's names).
MainMenuChoice main_menu(standutl::Context& context, WorldRecord& world);

// Called with each world as soon as it is generated, before its report pages.
using WorldMade = std::function<void(const WorldRecord& world)>;

// Start-up and the main loop; returns only by the ProgramEnd or ProgramRestart exceptions.
[[noreturn]] void run_program(standutl::Context& context, const WorldMade& world_made = {});

// A world generated on the terminal, and the seed that makes it again (--seed).
struct SeededWorld {
    std::string name; // code page 437, as the world record holds it
    double seed;
};

// The context of one run of the program, rolling the given dice.
using ContextFor = std::function<standutl::Context(standutl::Dice& dice)>;

// The interactive program: one run after another until the program ends (ProgramEnd, or a
// signal), each run with dice of its own seed, the first run's from `first_seed` when given
// and every other's from the clock. Each world generated joins `worlds` with its seed as soon as
// it is made, so that the caller has them however the program ends.
[[noreturn]] void run_interactive(const ContextFor& context_for, standutl::Clock& clock,
                                  std::optional<double> first_seed,
                                  std::vector<SeededWorld>& worlds);

// What the program leaves on standard error when it ends: for each world generated, its name
// and its seed as --sheet writes it ("Veltrane/Tharsis  seed: 2025"), in UTF-8.
void write_seeded_worlds(const std::vector<SeededWorld>& worlds, std::ostream& errors);

} // namespace geoscribe
