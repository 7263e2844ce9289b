// The programs' writing commands, killed with SIGKILL at random moments of their run: each kill
// leaves every file exactly as it was or exactly as the whole command makes it, and the killed
// writer's temporary file is never listed and goes at the next write. A new command joins with
// one entry in the table.
#include "crash_harness.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace crash_safety {
namespace {

namespace fs = std::filesystem;

// Enough kills to land many in the short write at the end of a run, and few enough to stay fast.
constexpr int kills_per_command = 40;

std::string program(std::string_view name) {
    return (fs::path(BIN_DIR) / name).string();
}

const KilledCommand commands[] = {
    {"GeoscribeAppend",
     [](const fs::path& dir) {
         fs::copy_file(fs::path(SAMPLE_DATA_DIR) / "systems" / "KORRIN.STM", dir / "KORRIN.STM");
     },
     [](const fs::path& dir) -> std::vector<std::string> {
         return {program("geoscribe"), "--sheet", (dir / "KORRIN.STM").string(),
                 "--append",           "--seed",  "77"};
     }},
};

class KilledWriter : public testing::TestWithParam<KilledCommand> {};

TEST_P(KilledWriter, EveryKillLeavesTheOldFileOrTheNewOne) {
    check_command_killed_at_random(GetParam(), kills_per_command);
}

INSTANTIATE_TEST_SUITE_P(Commands, KilledWriter, testing::ValuesIn(commands),
                         [](const testing::TestParamInfo<KilledCommand>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace crash_safety
