#include "crash_harness.h"

#include "standutl/format/text_util.h"
#include "standutl/host/directory_lock.h"
#include "standutl/host/drives.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace crash_safety {
namespace fs = std::filesystem;
using standutl::FileStep;
using testing_support::TempDir;
using testing_support::TestHost;

namespace {

struct StepFault {
    FileStep step;
    int error;
};
// What each step meets when it fails for real.
constexpr StepFault step_faults[] = {
    {FileStep::create, ENOSPC}, {FileStep::write, ENOSPC},  {FileStep::flush, EIO},
    {FileStep::close, EIO},     {FileStep::rename, EACCES},
};

int fault_of(FileStep step) {
    for (const StepFault& fault : step_faults) {
        if (fault.step == step) {
            return fault.error;
        }
    }
    return EIO;
}

const char* name_of(FileStep step) {
    switch (step) {
    case FileStep::create:
        return "create";
    case FileStep::write:
        return "write";
    case FileStep::flush:
        return "flush";
    case FileStep::close:
        return "close";
    case FileStep::rename:
        return "rename";
    }
    return "?";
}

// Every name that the programs' listings show below the root, as "A:\DIR\NAME".
std::set<std::string> listed_names(const fs::path& root) {
    const standutl::Drives drives(root, [](std::string_view) { return std::nullopt; });
    std::set<std::string> names;
    std::vector<std::string> directories = {"A:\\"};
    while (!directories.empty()) {
        const std::string directory = directories.back();
        directories.pop_back();
        for (const std::string& name : drives.list(directory, "*.*")) {
            names.insert(directory + name);
        }
        for (const std::string& name :
             drives.list(directory, "*.*", standutl::Drives::Listing::directories)) {
            directories.push_back(directory + name + "\\");
        }
    }
    return names;
}

// A file of a snapshot as a listing names it.
std::string dos_name(const std::string& relative) {
    std::string name = "A:\\" + standutl::to_upper(relative);
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

bool is_hidden(const std::string& relative) {
    return fs::path(relative).filename().string().starts_with(".");
}

// Runs a writer on a fresh host; whatever it throws is a failure it told, not the test's.
FileSnapshot run_writer(const WriterCase& writer, standutl::FileStepWatcher& watcher,
                        FileSnapshot* old_files = nullptr) {
    TestHost host(*writer.options, testing_support::TestDice::seeded);
    writer.lay_old_files(host);
    if (old_files != nullptr) {
        *old_files = snapshot_of(host.drive_a.path());
    }
    {
        const standutl::WatchedFileSteps watched(watcher);
        try {
            writer.write(host);
        } catch (const std::exception&) {
            // A failure told by an exception: the files say whether it was told honestly.
        }
    }
    return snapshot_of(host.drive_a.path());
}

// Kills its own process with SIGKILL just before the step numbered `kill_at` (from 0).
class KillingStep : public standutl::FileStepWatcher {
public:
    explicit KillingStep(std::size_t kill_at) : kill_at_(kill_at) {}
    int before(FileStep, const fs::path&) override {
        if (seen_++ == kill_at_) {
            ::kill(::getpid(), SIGKILL);
        }
        return 0;
    }

private:
    std::size_t kill_at_;
    std::size_t seen_ = 0;
};

struct KilledRun {
    FileSnapshot old_files;
    FileSnapshot left;       // what the killed writer left
    FileSnapshot cleaned_up; // after the clean-up that the next write of each file does
    bool killed = false;
};

// Runs the writer in a child process that is killed just before the step; then the clean-up
// that the next write of each file does, of the files there and of those the writer makes.
KilledRun run_writer_killed_before(const WriterCase& writer, std::size_t step,
                                   const FileSnapshot& new_files) {
    TestHost host(*writer.options, testing_support::TestDice::seeded);
    writer.lay_old_files(host);
    KilledRun run;
    run.old_files = snapshot_of(host.drive_a.path());
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = ::fork();
    if (child == 0) {
        KillingStep killer(step);
        const standutl::WatchedFileSteps watched(killer);
        try {
            writer.write(host);
        } catch (...) {
        }
        ::_exit(0); // the step never came
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.left = snapshot_of(host.drive_a.path());
    for (const FileSnapshot* files : {&std::as_const(run.left), &new_files}) {
        for (const auto& [name, bytes] : *files) {
            standutl::remove_stale_temporaries((host.drive_a.path() / name).parent_path());
        }
    }
    run.cleaned_up = snapshot_of(host.drive_a.path());
    return run;
}

// What a check of the files after a failure demands beyond "each file old or new".
struct Demands {
    std::set<std::string> must_be_old;
    std::set<std::string> must_be_new;
    bool hidden_left_overs = false; // a killed writer's hidden temporary files may stand
};

// Each file old or new, and nothing else.
void expect_old_or_new(const FileSnapshot& after, const FileSnapshot& old_files,
                       const FileSnapshot& new_files, const Demands& demands,
                       const std::string& where) {
    std::set<std::string> names;
    for (const FileSnapshot* files : {&after, &old_files, &new_files}) {
        for (const auto& [name, bytes] : *files) {
            names.insert(name);
        }
    }
    const auto state = [](const FileSnapshot& files, const std::string& name) {
        const auto found = files.find(name);
        return found == files.end() ? std::optional<std::string>() : found->second;
    };
    for (const std::string& name : names) {
        const bool known = old_files.contains(name) || new_files.contains(name);
        if (!known && demands.hidden_left_overs && is_hidden(name)) {
            continue;
        }
        const auto now = state(after, name);
        const bool is_old = now == state(old_files, name);
        const bool is_new = now == state(new_files, name);
        EXPECT_TRUE(is_old || is_new)
            << where << ": " << name << (now ? " is neither its old nor its new self" : " is gone")
            << (known ? "" : " (a left-over file)");
        if (demands.must_be_old.contains(name)) {
            EXPECT_TRUE(is_old) << where << ": " << name << " is not its old self";
        }
        if (demands.must_be_new.contains(name)) {
            EXPECT_TRUE(is_new) << where << ": " << name << " is not its new self";
        }
    }
}

// Starts a program with its output thrown away.
pid_t start_quietly(const std::vector<std::string>& argv) {
    std::vector<char*> pointers;
    for (const std::string& argument : argv) {
        pointers.push_back(const_cast<char*>(argument.c_str()));
    }
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error =
        posix_spawn(&child, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start " + argv[0]);
    }
    return child;
}

constexpr int reference_runs = 3;

int wait_for(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

} // namespace

FileSnapshot snapshot_of(const fs::path& directory) {
    FileSnapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(directory).string()] =
                testing_support::read_file(entry.path());
        }
    }
    return files;
}

int StepLog::before(FileStep step, const fs::path& target) {
    const std::size_t number = steps_.size();
    steps_.push_back({step, target});
    return fail_at_ && number == *fail_at_ ? fault_of(step) : 0;
}

void check_writer_at_every_step(const WriterCase& writer) {
    StepLog clean;
    FileSnapshot old_files;
    const FileSnapshot new_files = run_writer(writer, clean, &old_files);
    ASSERT_NE(new_files, old_files) << writer.name << " wrote nothing";
    ASSERT_FALSE(clean.steps().empty()) << writer.name << " did not write through the file layer";

    for (std::size_t failing = 0; failing < clean.steps().size(); ++failing) {
        StepLog failed(failing);
        FileSnapshot old_again;
        const FileSnapshot after = run_writer(writer, failed, &old_again);
        const SeenStep& step = clean.steps()[failing];
        const std::string where = std::string(writer.name) + ", step " + std::to_string(failing) +
                                  " (" + name_of(step.step) + " of " +
                                  step.target.filename().string() + ")";
        ASSERT_EQ(failed.steps().size(), failing + 1)
            << where << ": the writer went on through the file layer after a failure";
        // The file whose step failed is its old self; a file renamed in place before it is its
        // new self. (Names are taken relative to the drive, which differs from run to run.)
        Demands demands;
        for (const auto& [name, bytes] : old_again) {
            if (fs::path(name).filename() == step.target.filename()) {
                demands.must_be_old.insert(name);
            }
        }
        for (std::size_t earlier = 0; earlier < failing; ++earlier) {
            const SeenStep& done = clean.steps()[earlier];
            for (const auto& [name, bytes] : new_files) {
                if (done.step == FileStep::rename &&
                    fs::path(name).filename() == done.target.filename()) {
                    demands.must_be_new.insert(name);
                }
            }
        }
        expect_old_or_new(after, old_again, new_files, demands, where);
    }

    // A kill just before each step: no step is left to put anything right.
    for (std::size_t step = 0; step < clean.steps().size(); ++step) {
        const KilledRun run = run_writer_killed_before(writer, step, new_files);
        const std::string where = std::string(writer.name) + ", killed before step " +
                                  std::to_string(step) + " (" + name_of(clean.steps()[step].step) +
                                  " of " + clean.steps()[step].target.filename().string() + ")";
        EXPECT_TRUE(run.killed) << where << ": the step never came";
        Demands killed;
        killed.hidden_left_overs = true;
        expect_old_or_new(run.left, run.old_files, new_files, killed, where);
        expect_old_or_new(run.cleaned_up, run.old_files, new_files, Demands{},
                          where + ", after the next write's clean-up");
    }
}

void check_command_killed_at_random(const KilledCommand& command, int kills) {
    using clock = std::chrono::steady_clock;
    // Whole runs first: the files they make, and how long the longest takes.
    FileSnapshot old_files;
    FileSnapshot new_files;
    clock::duration run_time = clock::duration::max();
    for (int run = 0; run < reference_runs; ++run) {
        TempDir reference;
        command.lay_old_files(reference.path());
        old_files = snapshot_of(reference.path());
        const auto started = clock::now();
        const int status = wait_for(start_quietly(command.command(reference.path())));
        run_time = std::min(run_time, clock::now() - started);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command.name << " failed";
        new_files = snapshot_of(reference.path());
    }
    ASSERT_NE(new_files, old_files) << command.name << " wrote nothing";

    std::random_device entropy;
    const unsigned seed = entropy();
    std::mt19937 random(seed);
    // Moments from the start to the end of the shortest run. On a busy machine a run can still
    // end before its kill, so the kills go on, up to a bound, until enough of them came while the
    // command ran.
    std::uniform_int_distribution<long long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(run_time).count());
    int killed_while_running = 0;
    const int attempts = kills * 4;
    for (int kill = 0; kill < attempts && (kill < kills || killed_while_running < kills / 2);
         ++kill) {
        TempDir dir;
        command.lay_old_files(dir.path());
        const long long delay = moment(random);
        const pid_t child = start_quietly(command.command(dir.path()));
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(child, SIGKILL);
        const int ended = wait_for(child);
        killed_while_running += WIFSIGNALED(ended) ? 1 : 0;
        const std::string where = std::string(command.name) + ", killed after " +
                                  std::to_string(delay) + " us (seed " + std::to_string(seed) + ")";
        const FileSnapshot after = snapshot_of(dir.path());
        Demands demands;
        demands.hidden_left_overs = true;
        expect_old_or_new(after, old_files, new_files, demands, where);
        // A killed writer's temporary file is never listed, and the next write of the same file
        // removes it.
        std::set<std::string> known_names;
        for (const FileSnapshot* files : {&old_files, &new_files}) {
            for (const auto& [name, bytes] : *files) {
                known_names.insert(dos_name(name));
            }
        }
        for (const std::string& listed : listed_names(dir.path())) {
            EXPECT_TRUE(known_names.contains(listed)) << where << ": " << listed << " is listed";
        }
        // The next write of each file the command writes, one that was not there before too.
        for (const FileSnapshot* files : {&old_files, &new_files}) {
            for (const auto& [name, bytes] : *files) {
                standutl::remove_stale_temporaries((dir.path() / name).parent_path());
            }
        }
        for (const auto& [name, bytes] : snapshot_of(dir.path())) {
            EXPECT_TRUE(old_files.contains(name) || new_files.contains(name))
                << where << ": " << name << " is left after the next write's clean-up";
        }
    }
    // Many kills must come while the command runs, or the test proves little.
    EXPECT_GE(killed_while_running, kills / 2) << command.name;
}

} // namespace crash_safety
