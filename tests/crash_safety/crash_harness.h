// The crash-safety harness. A writer of the programs (a table entry: how its old files are laid,
// and the operation that writes) is run once to learn its steps through the file layer and the
// files it makes, then again from the same old files once for each step, with that step failing
// as a full disk, a lost device or a denied rename would, and once more for each step in a child
// process killed just before it. A command that writes (a table entry:
// its old files and its command line) is killed with SIGKILL at random moments of its run.
// Either way every file must afterwards be exactly as it was before or exactly as the whole
// write makes it, and no temporary file may be left listed.
#pragma once

#include "geoscribe/geoscribe_options.h"
#include "standutl/host/file_steps.h"
#include "test_host.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace crash_safety {

// One writer that goes through the file layer. Both functions work on drive A of a fresh host.
struct WriterCase {
    std::string_view name;
    // Lays the files as they stand before the write (the writer's own files, or none).
    std::function<void(testing_support::TestHost&)> lay_old_files;
    // The operation that writes, building whatever it writes from scratch. A failure may be
    // thrown or told on the console: the files are what the test checks.
    std::function<void(testing_support::TestHost&)> write;
    // The program whose library behaviour the writer runs with.
    const standutl::ProgramOptions* options = &geoscribe::program_options;
};

// One command of a built program that writes files, killed while it runs.
struct KilledCommand {
    std::string_view name;
    // Lays the files as they stand before the command, in the directory given.
    std::function<void(const std::filesystem::path&)> lay_old_files;
    // The command line (a program of the build, then its arguments) that writes in the directory.
    std::function<std::vector<std::string>(const std::filesystem::path&)> command;
};

// Test names print the entries by their names.
inline void PrintTo(const WriterCase& writer, std::ostream* out) {
    *out << writer.name;
}
inline void PrintTo(const KilledCommand& command, std::ostream* out) {
    *out << command.name;
}

// Every file below a directory, hidden ones too, by its path relative to the directory.
using FileSnapshot = std::map<std::string, std::string>;
FileSnapshot snapshot_of(const std::filesystem::path& directory);

// A step of the file layer as the watcher saw it.
struct SeenStep {
    standutl::FileStep step;
    std::filesystem::path target;
};

// Records every step; the one numbered `fail_at` (from 0) fails with the error that such a step
// meets on a real system.
class StepLog : public standutl::FileStepWatcher {
public:
    explicit StepLog(std::optional<std::size_t> fail_at = std::nullopt) : fail_at_(fail_at) {}
    int before(standutl::FileStep step, const std::filesystem::path& target) override;
    const std::vector<SeenStep>& steps() const { return steps_; }

private:
    std::optional<std::size_t> fail_at_;
    std::vector<SeenStep> steps_;
};

// Checks the writer at every step of its write, failed and killed; failures are reported
// through gtest.
void check_writer_at_every_step(const WriterCase& writer);

// Kills the command `kills` times at random moments; failures are reported through gtest.
void check_command_killed_at_random(const KilledCommand& command, int kills);

} // namespace crash_safety
