// motpost --html and --fleet called as a user calls them: the help naming both, a card on
// standard output, the fleet's pages and summary line with no progress bar when standard error is
// no terminal, and the refusals: --html with another mode, -o without --import or --fleet,
// --fleet without -o, an unreadable design, an output directory that is a file.
#include "tmux_session.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing_support::read_file;
using testing_support::TempDir;

const fs::path sample_designs = fs::path(SAMPLE_DATA_DIR) / "designs";

class MotpostPages : public testing::Test {
protected:
    ProgramRun motpost(std::vector<std::string> arguments) {
        return run_program("motpost", std::move(arguments), dir.path());
    }

    TempDir dir;
};

TEST_F(MotpostPages, TheHelpNamesBothPages) {
    const ProgramRun help = motpost({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--html"));
    EXPECT_THAT(help.output, HasSubstr("--fleet"));
    EXPECT_THAT(help.output, HasSubstr("with --fleet: the directory for the cards"));
}

TEST_F(MotpostPages, ACardGoesToStandardOutput) {
    const ProgramRun card = motpost({"--html", (sample_designs / "KESTREL.MTD").string()});
    EXPECT_EQ(card.status, 0) << card.errors;
    EXPECT_EQ(card.errors, "");
    EXPECT_EQ(card.output.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_THAT(card.output, HasSubstr("<h1>Kestrel Strike Jet</h1>"));
}

TEST_F(MotpostPages, TheFleetWritesItsPagesAndOneLineWithoutABarOffATerminal) {
    const fs::path out = dir.path() / "fleet";
    const ProgramRun run = motpost({"--fleet", sample_designs.string(), "-o", out.string()});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, "10 cards in " + out.string() +
                              ": 10 written, 0 unchanged, 0 removed; index.html written\n");
    EXPECT_THAT(read_file(out / "index.html"), HasSubstr("href=\"tandem.html\""));
}

TEST_F(MotpostPages, RefusalsSayWhyAndExitWith2) {
    const std::string design = (sample_designs / "JEEP.MTD").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string told;
    };
    const fs::path file = dir.write("cards", "not a directory");
    const Case cases[] = {
        {{"--html", design, "--profile", design}, "excludes"},
        {{"--html", design, "--fleet", sample_designs.string(), "-o", "x"}, "excludes"},
        {{"--html", design, "-o", "x"}, "needs --import or --fleet"},
        {{"--fleet", sample_designs.string()}, "--fleet needs -o OUTDIR"},
        {{"--html", (dir.path() / "NONE.MTD").string()}, "NONE.MTD"},
        {{"--fleet", sample_designs.string(), "-o", file.string()},
         file.string() + " is a file, not a directory"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = motpost(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments.front() << " " << c.told;
        EXPECT_THAT(run.errors, HasSubstr(c.told));
        EXPECT_EQ(run.output.find("<!DOCTYPE"), std::string::npos);
    }
    EXPECT_EQ(read_file(file), "not a directory");
}

} // namespace
} // namespace e2e
