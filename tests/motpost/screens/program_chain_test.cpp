/*
 * Checks how one program of the pair finds and starts the other and passes its state on in a file.
 * Settings come from a small map in place of the real environment, and the hand-over runs against
 * a recording launcher, so no program is really started. A state file is created for its user
 * alone, its path is given to the other program, and it can be removed more than once.
 */
#include "motpost/motpost_options.h"
#include "motpost/screens/program_chain.h"
#include "temp_dir.h"
#include "test_host.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace motpost {
namespace {

namespace fs = std::filesystem;

// The map is captured by value, since the returned function outlives the parameter. A name that is
// not in it gives nullopt, which is not the same as an empty value.
standutl::Environment settings(std::map<std::string, std::string> values) {
    return [values](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(std::string(name));
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

TEST(ProgramChain, EachProgramIsFoundBesideTheRunningOneUnlessASettingNamesAnother) {
    const std::string beside = program_command(main_design_program, settings({}));
    EXPECT_EQ(fs::path(beside).filename(), "motoria");
    // /proc/self/exe is the Linux link to the running program, here the test itself, so only the
    // directories are compared.
    EXPECT_EQ(fs::path(beside).parent_path(), fs::read_symlink("/proc/self/exe").parent_path());
    EXPECT_EQ(program_command(main_design_program, settings({{"MOTORIA", "/opt/m/motoria"}})),
              "/opt/m/motoria");
    EXPECT_EQ(program_command(post_design_program, settings({{"MOTPOST", "my-motpost"}})),
              "my-motpost");
}

TEST(ProgramChain, StateFilesLiveInTheRuntimeDirectoryForTheUserAlone) {
    testing_support::TempDir runtime;
    const fs::path file = create_state_file(settings({{"XDG_RUNTIME_DIR", runtime.path()}}));
    EXPECT_EQ(file.parent_path(), runtime.path());
    EXPECT_EQ(file.extension(), ".toml");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file type and leaves the permissions: 0600 lets the owner read and write
    // and nobody else do either.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // A second file while the first still exists must get another name, or two hand-overs would
    // share their state.
    const fs::path second = create_state_file(settings({{"XDG_RUNTIME_DIR", runtime.path()}}));
    EXPECT_NE(second, file);
    remove_state_file(file);
    EXPECT_FALSE(fs::exists(file));
    remove_state_file(file); // already gone: nothing happens
}

TEST(ProgramChain, WithoutARuntimeDirectoryTheTemporaryDirectoryServes) {
    EXPECT_EQ(state_directory(settings({})), fs::temp_directory_path());
}

TEST(ProgramChain, AnUnwritableRuntimeDirectoryIsAClearError) {
    EXPECT_THROW(create_state_file(settings({{"XDG_RUNTIME_DIR", "/nonexistent/run"}})),
                 std::runtime_error);
}

TEST(ProgramChain, HandingOverStartsTheOtherProgramWithTheStateFile) {
    testing_support::TestHost host{program_options};
    host.environment["MOTORIA"] = "/opt/m/motoria";
    // With this outcome the hand-over returns with the launcher's text as the reason, while the
    // attempted command is still recorded.
    host.programs.outcome = {standutl::ProgramOutcome::Status::missing, 0,
                             "program not found: /opt/m/motoria"};
    const std::string reason = hand_over(host.context, main_design_program, "/run/s.toml");
    ASSERT_EQ(host.programs.started.size(), 1u);
    EXPECT_EQ(host.programs.started[0],
              (std::vector<std::string>{"/opt/m/motoria", "--state", "/run/s.toml"}));
    EXPECT_EQ(reason, "program not found: /opt/m/motoria");
}

} // namespace
} // namespace motpost
