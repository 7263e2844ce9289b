// Two runs that write one file or one directory at once. The first runs in a child process held
// just before one step of the file layer; the second runs here, meets the directory's lock, and
// either waits while the first is let go, then goes on after it, or gives up and says so.
// Afterwards the files are exactly what the two runs make one after the other (every update that
// a run finished is there, and nothing is mixed), or what the first alone makes when the second
// gave up. A new pair joins with one entry in the table.
#include "crash_harness.h"
#include "geoscribe/command_line_sheet.h"
#include "motpost/cli/command_line_batch.h"
#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/files/design_saving.h"
#include "motpost/files/save_files.h"
#include "motpost/motpost_options.h"
#include "motpost/screens/calculation_screen.h"
#include "standutl/host/file_steps.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace crash_safety {
namespace {

namespace fs = std::filesystem;
using standutl::FileStep;
using testing_support::TestHost;
using namespace std::chrono_literals;

// What a run did: its exit status and what it told (standard error, or the save's message).
struct RunOutcome {
    int status = 0;
    std::string told;
};

using Run = std::function<RunOutcome(TestHost&)>;

// Holds its process just before the step of the named file (any file when the name is empty):
// it says so on one pipe and waits for a byte on the other.
class HoldAtStep : public standutl::FileStepWatcher {
public:
    HoldAtStep(FileStep step, std::string file_name, int say_held, int wait_to_go)
        : step_(step), file_name_(std::move(file_name)), say_held_(say_held),
          wait_to_go_(wait_to_go) {}
    int before(FileStep step, const fs::path& target) override {
        if (held_ || step != step_ ||
            (!file_name_.empty() && target.filename().string() != file_name_)) {
            return 0;
        }
        held_ = true;
        char byte = 'h';
        static_cast<void>(::write(say_held_, &byte, 1));
        while (::read(wait_to_go_, &byte, 1) < 0 && errno == EINTR) {
        }
        return 0;
    }

private:
    FileStep step_;
    std::string file_name_;
    int say_held_;
    int wait_to_go_;
    bool held_ = false;
};

// The first run, in a child process of its own.
class HeldRun {
public:
    HeldRun(TestHost& host, const Run& run, FileStep step, const std::string& file_name) {
        int held[2];
        int go[2];
        if (::pipe(held) != 0 || ::pipe(go) != 0) {
            throw std::runtime_error("no pipe");
        }
        std::cout.flush();
        std::cerr.flush();
        child_ = ::fork();
        if (child_ == 0) {
            ::close(held[0]);
            ::close(go[1]);
            HoldAtStep hold(step, file_name, held[1], go[0]);
            const standutl::WatchedFileSteps watched(hold);
            int status = 3;
            try {
                status = run(host).status;
            } catch (...) {
            }
            ::_exit(status);
        }
        ::close(held[1]);
        ::close(go[0]);
        held_ = held[0];
        go_ = go[1];
    }
    ~HeldRun() {
        let_go();
        static_cast<void>(exit_status());
        ::close(held_);
    }
    HeldRun(const HeldRun&) = delete;
    HeldRun& operator=(const HeldRun&) = delete;

    // Waits until the run is at its step; false when it ended without coming there.
    bool is_held() const {
        pollfd ready{held_, POLLIN, 0};
        char byte = 0;
        return ::poll(&ready, 1, 30'000) == 1 && ::read(held_, &byte, 1) == 1;
    }
    void let_go() {
        if (go_ >= 0) {
            ::close(go_); // the held read ends
            go_ = -1;
        }
    }
    // Its exit status once it ends, or -1 when it did not exit (a signal).
    int exit_status() {
        if (child_ > 0) {
            int status = 0;
            while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
            }
            child_ = 0;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return status_;
    }

private:
    pid_t child_ = 0;
    int held_ = -1;
    int go_ = -1;
    int status_ = -1;
};

// The second run's part: when it finds the lock held it lets the first go on, or not.
class SecondRun : public standutl::FileStepWatcher {
public:
    SecondRun(HeldRun* to_let_go, std::chrono::milliseconds patience)
        : to_let_go_(to_let_go), patience_(patience) {}
    int before(FileStep, const fs::path&) override { return 0; }
    void waiting_for_lock(const fs::path&) override {
        waited = true;
        if (to_let_go_ != nullptr) {
            to_let_go_->let_go();
        }
    }
    std::chrono::milliseconds lock_patience() const override { return patience_; }

    bool waited = false;

private:
    HeldRun* to_let_go_;
    std::chrono::milliseconds patience_;
};

struct WritersAtOnce {
    std::string_view name;
    std::function<void(TestHost&)> lay_old_files;
    Run first;
    FileStep held_at;
    std::string held_file; // empty: the first such step of any file
    Run second;
    int second_status_after_the_first; // what the second exits with when it goes on after it
};

void PrintTo(const WritersAtOnce& writers, std::ostream* out) {
    *out << writers.name;
}

const fs::path sample_systems = fs::path(SAMPLE_DATA_DIR) / "systems";
const fs::path sample_designs = fs::path(SAMPLE_DATA_DIR) / "designs";
const fs::path catalogue_file = fs::path(SAMPLE_DATA_DIR) / "catalogue.toml";

void lay_star_system(TestHost& host) {
    fs::copy_file(sample_systems / "KORRIN.STM", host.drive_a.path() / "KORRIN.STM");
}

void lay_designs(TestHost& host) {
    const fs::path designs = host.drive_a.path() / "DESIGNS";
    fs::create_directories(designs);
    for (const char* name : {"JEEP", "KESTREL", "TANDEM"}) {
        fs::copy_file(sample_designs / (std::string(name) + ".MTD"),
                      designs / (std::string(name) + ".MTD"));
    }
    host.drive_a.write("DESIGNS/DESCRIPT.ION", "OTHER.TXT another file\r\n");
}

// geoscribe --sheet KORRIN.STM --append.
Run append_sheet(double seed, bool force) {
    return [seed, force](TestHost& host) {
        std::ostringstream output;
        std::ostringstream errors;
        const int status = geoscribe::run_command_line_sheet(
            {host.drive_a.path() / "KORRIN.STM", seed, geoscribe::SheetOutput::append, force},
            host.clock, output, errors);
        return RunOutcome{status, errors.str()};
    };
}

// motpost --resave of A:\DESIGNS.
RunOutcome resave(TestHost& host) {
    std::ostringstream output;
    std::ostringstream errors;
    const int status =
        motpost::resave_directories(catalogue_file, {host.drive_a.path() / "DESIGNS"}, std::nullopt,
                                    host.clock, output, errors);
    return {status, errors.str()};
}

// A save from the menu: the sample design `source`, renamed, saved as `file` in A:\DESIGNS.
Run menu_save(std::string source, std::string design_name, std::string file) {
    return [=](TestHost& host) {
        motpost::Catalogue catalogue = motpost::read_catalogue_file(catalogue_file);
        motpost::DesignRecord design;
        design.program_version = 3.2f;
        motpost::DirectSaveFiles files(host.context);
        const motpost::LoadOutcome loaded =
            motpost::load_design(host.context, design, catalogue, "A:\\DESIGNS\\" + source, files);
        if (!loaded.loaded) {
            return RunOutcome{3, loaded.message};
        }
        design.name = design_name;
        design.name.resize(motpost::design_name_width, ' ');
        design.changed = 1;
        const motpost::SaveOutcome saved =
            motpost::save_design(host.context, design, catalogue, "A:\\DESIGNS\\" + file,
                                 motpost::index_mode::menu_save, files);
        return RunOutcome{saved.saved && saved.message.empty() ? 0 : 2, saved.message};
    };
}

const WritersAtOnce pairs[] = {
    // The second finds the first's sheet and files none of its own, as it would after it.
    {"TwoAppendsOfOneStarSystem", lay_star_system, append_sheet(77, false), FileStep::rename,
     "KORRIN.STM", append_sheet(78, false), 2},
    {"TwoAppendsOfOneStarSystemForced", lay_star_system, append_sheet(77, false), FileStep::rename,
     "KORRIN.STM", append_sheet(78, true), 0},
    // A save from the menu while a re-save works through the directory, and while it puts its
    // files in place.
    {"AMenuSaveWhileAResaveWorks", lay_designs, resave, FileStep::write, "KESTREL.MTP",
     menu_save("TANDEM.MTD", "Tandem Mk II", "NEWTAND.MTD"), 0},
    {"AMenuSaveWhileAResaveCommits", lay_designs, resave, FileStep::rename, "",
     menu_save("TANDEM.MTD", "Tandem Mk II", "NEWTAND.MTD"), 0},
    // A re-save while a save from the menu adds its file and description.
    {"AResaveWhileAMenuSaveDescribes", lay_designs,
     menu_save("TANDEM.MTD", "Tandem Mk II", "NEWTAND.MTD"), FileStep::rename, "DESCRIPT.ION",
     resave, 0},
    {"TwoResavesOfOneDirectory", lay_designs, resave, FileStep::rename, "", resave, 0},
    // Held with its design file in place and its profile not yet.
    {"TwoMenuSavesOfOneDesign", lay_designs, menu_save("KESTREL.MTD", "Kestrel Mk II", "JEEP.MTD"),
     FileStep::rename, "JEEP.MTP", menu_save("JEEP.MTD", "Jeep Mk III", "JEEP.MTD"), 0},
};

// The files that the runs make, one after the other on a fresh host.
FileSnapshot one_after_the_other(const WritersAtOnce& writers, bool with_second) {
    TestHost host(motpost::program_options);
    writers.lay_old_files(host);
    EXPECT_EQ(writers.first(host).status, 0) << writers.name << ": the first alone";
    if (with_second) {
        EXPECT_EQ(writers.second(host).status, writers.second_status_after_the_first)
            << writers.name << ": the second after the first";
    }
    return snapshot_of(host.drive_a.path());
}

class WritersAtOnceTest : public testing::TestWithParam<WritersAtOnce> {};

TEST_P(WritersAtOnceTest, TheSecondWaitsForTheFirstAndGoesOnAfterIt) {
    const WritersAtOnce& writers = GetParam();
    const FileSnapshot expected = one_after_the_other(writers, true);
    TestHost host(motpost::program_options);
    writers.lay_old_files(host);
    HeldRun first(host, writers.first, writers.held_at, writers.held_file);
    ASSERT_TRUE(first.is_held()) << "the first run never came to its step";

    SecondRun watcher(&first, standutl::lock_patience_of_a_run);
    RunOutcome second;
    {
        const standutl::WatchedFileSteps watched(watcher);
        second = writers.second(host);
    }
    EXPECT_TRUE(watcher.waited) << "the second run did not meet the lock";
    first.let_go();
    EXPECT_EQ(first.exit_status(), 0);
    EXPECT_EQ(second.status, writers.second_status_after_the_first) << second.told;
    EXPECT_EQ(snapshot_of(host.drive_a.path()), expected);
}

// Not let go, the first holds the lock beyond the second's patience: the second gives up saying
// so, and the first, let go then, finishes as if alone (the second's clean-up took none of its
// temporary files).
TEST_P(WritersAtOnceTest, TheSecondGivesUpOnAFirstThatDoesNotEndAndSaysSo) {
    const WritersAtOnce& writers = GetParam();
    const FileSnapshot expected = one_after_the_other(writers, false);
    TestHost host(motpost::program_options);
    writers.lay_old_files(host);
    HeldRun first(host, writers.first, writers.held_at, writers.held_file);
    ASSERT_TRUE(first.is_held()) << "the first run never came to its step";

    SecondRun watcher(nullptr, 200ms);
    RunOutcome second;
    {
        const standutl::WatchedFileSteps watched(watcher);
        second = writers.second(host);
    }
    EXPECT_EQ(second.status, 2);
    EXPECT_NE(second.told.find(" is being written by another run"), std::string::npos)
        << second.told;
    first.let_go();
    EXPECT_EQ(first.exit_status(), 0);
    EXPECT_EQ(snapshot_of(host.drive_a.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Pairs, WritersAtOnceTest, testing::ValuesIn(pairs),
                         [](const testing::TestParamInfo<WritersAtOnce>& info) {
                             return std::string(info.param.name);
                         });

// Without a test's patience a run waits 5 s for another, and no longer.
TEST(WritersAtOnce, ARunGivesUpAfterFiveSeconds) {
    TestHost host(motpost::program_options);
    lay_star_system(host);
    HeldRun first(host, append_sheet(77, false), FileStep::rename, "KORRIN.STM");
    ASSERT_TRUE(first.is_held());
    const auto started = std::chrono::steady_clock::now();
    const RunOutcome second = append_sheet(78, true)(host);
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(second.status, 2);
    EXPECT_EQ(second.told, "geoscribe: " + (host.drive_a.path() / "KORRIN.STM").string() +
                               " is being written by another run\n");
    EXPECT_GE(waited, 4900ms);
    EXPECT_LE(waited, 5500ms);
}

} // namespace
} // namespace crash_safety
