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

// The sample designs that fit (a design that does not fit ends the run with status 1), each
// under several names, so that the run re-saves enough designs to be killed in every part of it.
constexpr int copies_of_each_design = 5;

void lay_sample_designs(const fs::path& dir) {
    const fs::path designs = dir / "designs";
    fs::create_directories(designs);
    for (const char* name :
         {"JEEP", "MULE", "OTTER", "SKIMMER", "KESTREL", "HERON", "TANDEM", "BASTION", "LANCER"}) {
        for (int copy = 1; copy <= copies_of_each_design; ++copy) {
            fs::copy_file(fs::path(SAMPLE_DATA_DIR) / "designs" / (std::string(name) + ".MTD"),
                          designs / (name + std::to_string(copy) + ".MTD"));
        }
    }
    fs::create_directories(dir / "help");
}

const KilledCommand commands[] = {
    {"MotpostResave", lay_sample_designs,
     [](const fs::path& dir) -> std::vector<std::string> {
         return {program("motpost"), "--resave", (dir / "designs").string()};
     }},
    {"MotpostResaveWithHelpSources", lay_sample_designs,
     [](const fs::path& dir) -> std::vector<std::string> {
         return {program("motpost"), "--resave", (dir / "designs").string(), "--help-files",
                 (dir / "help").string()};
     }},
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
