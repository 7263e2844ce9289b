#include "standutl/host/host.h"

#include <utility>

namespace standutl {

Host::Host(std::filesystem::path start_directory, Environment environment)
    : environment_(std::move(environment)), drives_(std::move(start_directory), environment_),
      printer_(drives_, programs_, environment_) {}

Context Host::context(Console& console, Dice& dice, const ProgramOptions& options) {
    return Context{console, drives_, printer_, *clock_, programs_, dice, options, environment_};
}

} // namespace standutl
