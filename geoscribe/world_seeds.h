// The seeds of many worlds from one: each world of a run that makes several (every world of a
// system, a directory of systems) gets a seed of its own, worked out from the run's seed, the
// name of its file and its world line, so that the same command makes the same worlds and a
// world's seed does not change when other files or world lines come and go.
#pragma once

#include <string>
#include <string_view>

namespace geoscribe {

// The key names the file: its name, or its path below the directory given, with "/" between
// the names, upper-cased (ASCII letters), so that "spinward/veltrane.stm" and
// "SPINWARD/VELTRANE.STM" give the same worlds.
//
// The seed is a whole number from 1 to 9,999,999: the 64-bit FNV-1a hash of the UTF-8 text
// seed + "|" + key + "|" + world line, taken modulo 9,999,999, plus 1; the seed written as
// standard error tells it ("2025", "2.5"), the world line as its number among the file's world
// lines, from 1. Seven digits stay exact in every form the seed is written in.
double world_seed(double run_seed, std::string_view key, int world_line);

// The key of a file: its name or relative path as given, upper-cased.
std::string seed_key(std::string_view name);

} // namespace geoscribe
