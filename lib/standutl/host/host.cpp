#include "standutl/host/host.h"

#include <csignal>
#include <utility>

namespace standutl {

std::filesystem::path directory_of(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

Host::Host(std::filesystem::path start_directory, Environment environment)
    : environment_(std::move(environment)), drives_(std::move(start_directory), environment_),
      printer_(drives_, programs_, environment_) {
    // A file-size limit (ulimit -f) reached in a write would kill the program mid-write; ignored,
    // the write fails with an error like a full disk, and the file stays as it was.
    std::signal(SIGXFSZ, SIG_IGN);
}

Context Host::context(Console& console, Dice& dice, const ProgramOptions& options,
                      RuleProgress* progress) {
    return Context{console, drives_, printer_,     *clock_, programs_,
                   dice,    options, environment_, progress};
}

} // namespace standutl
