// motpost's JSON of a design, called as a user calls it: the recalculated record on standard
// output, warnings and errors on standard error, status 2 for a file or catalogue it cannot use.
#include "tmux_session.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using testing_support::TempDir;

// The tests hand these files to motpost for reading only; a test that needs a different design
// writes a copy into its own TempDir.
const fs::path sample_designs = fs::path(SAMPLE_DATA_DIR) / "designs";

class MotpostJson : public testing::Test {
protected:
    ProgramRun motpost(std::vector<std::string> arguments) {
        return run_program("motpost", std::move(arguments), dir.path());
    }

    // A copy of a sample design with some of its lines replaced (line numbers from 1).
    std::string changed_design(std::string_view sample,
                               const std::vector<std::pair<std::size_t, std::string>>& lines) {
        // The replacements go into one string held in memory, so several lines can be changed
        // before anything is written. Each numbered line must exist in the sample and end in CR
        // LF, as the results of the finds are used unchecked.
        std::string text = testing_support::read_file(sample_designs / sample);
        for (const auto& [number, replacement] : lines) {
            std::size_t start = 0;
            for (std::size_t line = 1; line < number; ++line) {
                start = text.find("\r\n", start) + 2;
            }
            // Only the text between the line ends is exchanged. The CR LF stays, so a replacement
            // without a line break leaves the line count alone and the other entries' numbers
            // still hold, in whatever order they come.
            text.replace(start, text.find("\r\n", start) - start, replacement);
        }
        // Every copy gets the same name, so a test can work with one changed design at a time. The
        // expected message for the out-of-range number below contains this name.
        return dir.write("CHANGED.MTD", text).string();
    }

    TempDir dir;
};

TEST_F(MotpostJson, WritesTheRecalculatedDesign) {
    const ProgramRun run = motpost({"--json", (sample_designs / "BASTION.MTD").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    // The figures of a fresh process are those of the golden test, as shortest decimals.
    for (const char* field :
         {"\"name\" : \"Bastion Main Battle Tank\"", "\"tl\" : 10", "\"tl_digit\" : \"A\"",
          "\"class_name\" : \"Vehicle\"", "\"total_cost\" : 346922.38", "\"speed\" : 69.855995",
          "\"weight\" : 47.357204", "\"fits\" : true", "\"role\" : \"chassis\"",
          "\"role\" : \"extended_endurance\"", "\"name\" : \"Gun, 120mm\"",
          "\"defence_dm\" : 3.0"}) {
        // This compares text, not parsed JSON: the spaces round the colon and the way a number is
        // written, as in 3.0, must match too.
        EXPECT_THAT(run.output, HasSubstr(field));
    }
    EXPECT_EQ(run.output.front(), '{');
    // A second process must give the same bytes, so nothing that varies from run to run may enter
    // the record.
    EXPECT_EQ(motpost({"--json", (sample_designs / "BASTION.MTD").string()}).output, run.output);
}

TEST_F(MotpostJson, ADesignThatDoesNotFitSaysSo) {
    const ProgramRun run = motpost({"--json", (sample_designs / "HAULER.MTD").string()});
    // With --json a design that does not fit is still a success: the verdict stands in the record.
    // The exit status tells it only when designs are re-saved.
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output, HasSubstr("\"fits\" : false"));
    EXPECT_THAT(run.output, HasSubstr("\"volume_over\" : true"));
    // Every limit exceeded, by how much.
    EXPECT_THAT(run.output,
                HasSubstr("\"excesses\" : [\n            {\n                \"limit\" : "
                          "\"volume\",\n                \"over_by\" : 16.940002,\n"
                          "                \"unit\" : \"kl\"\n            }\n        ]"));
}

TEST_F(MotpostJson, TakesAnotherCatalogue) {
    std::string catalogue =
        testing_support::read_file(fs::path(SAMPLE_DATA_DIR) / "catalogue.toml");
    const std::string heavy = "{ name = \"Heavy hull\", code = \"5\", value1 = 1.2, value2 = 1.5, "
                              "value3 = 1.9, weight = 1.6, cost = 1.6 }";
    // Stops the test here if the sample catalogue's entry has been reworded; otherwise replace
    // would be given npos as its position and throw.
    ASSERT_NE(catalogue.find(heavy), std::string::npos);
    // Only the cost factor changes, from 1.6 to 3.2, so a different total can come only from the
    // catalogue named on the command line.
    catalogue.replace(catalogue.find(heavy), heavy.size(),
                      "{ name = \"Heavy hull\", code = \"5\", value1 = 1.2, value2 = 1.5, "
                      "value3 = 1.9, weight = 1.6, cost = 3.2 }");
    const fs::path file = dir.write("dear.toml", catalogue);
    const ProgramRun run = motpost(
        {"--catalogue", file.string(), "--json", (sample_designs / "BASTION.MTD").string()});
    EXPECT_EQ(run.status, 0);
    // The new total is not pinned, only that it is no longer the usual one. The next check is
    // needed because empty output would pass this one.
    EXPECT_THAT(run.output, Not(HasSubstr("\"total_cost\" : 346922.38")));
    EXPECT_THAT(run.output, HasSubstr("\"total_cost\" : "));
}

// A typo in the catalogue is told on standard error, the design written all the same.
TEST_F(MotpostJson, UnknownKeysOfTheCatalogueAreWarnedOf) {
    const std::string catalogue =
        testing_support::read_file(fs::path(SAMPLE_DATA_DIR) / "catalogue.toml");
    // Just the head of the entry, up to the comma after code, so that another key can be put in
    // right behind it.
    const std::string heavy = "{ name = \"Heavy hull\", code = \"5\",";
    ASSERT_NE(catalogue.find(heavy), std::string::npos);
    const std::string with_typo = "armor_factors = [1.0]\n" + catalogue;
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(
                with_typo.begin(),
                with_typo.begin() + static_cast<std::ptrdiff_t>(with_typo.find(heavy)), '\n'));
    std::string text = with_typo;
    // The added key brings its own comma and no line break, so the inline table stays well formed
    // and the line number just counted remains right. The entry keeps its correctly spelt weight
    // as well.
    text.replace(text.find(heavy), heavy.size(), heavy + " wieght = 2,");
    const fs::path file = dir.write("typo.toml", text);
    for (const std::vector<std::string>& mode :
         {std::vector<std::string>{"--json", (sample_designs / "BASTION.MTD").string()},
          std::vector<std::string>{"--profile", (sample_designs / "BASTION.MTD").string()}}) {
        std::vector<std::string> arguments{"--catalogue", file.string()};
        arguments.insert(arguments.end(), mode.begin(), mode.end());
        const ProgramRun run = motpost(arguments);
        EXPECT_EQ(run.status, 0) << mode[0];
        // Compared whole: one warning for each unknown key, in the order of their lines, and
        // nothing else on standard error.
        EXPECT_EQ(run.errors,
                  "motpost: warning: " + file.string() +
                      " line 1: unknown key \"armor_factors\" in the catalogue, left out\n"
                      "motpost: warning: " +
                      file.string() + " line " + std::to_string(line) +
                      ": unknown key \"wieght\" in table hull_types, entry 5, left out\n")
            << mode[0];
        EXPECT_THAT(run.output, HasSubstr("Bastion")) << mode[0];
    }
}

TEST_F(MotpostJson, ChoicesOutsideTheirTablesAreWarnedOf) {
    // Slot 7's value1 (the drive type) is line 6 + 6 x 11 + 3.
    const std::string file = changed_design("JEEP.MTD", {{75, " 45 "}});
    const ProgramRun run = motpost({"--json", file});
    EXPECT_EQ(run.status, 0);
    // The value 45 is past the table's last entry, 38. That is a warning and not a refusal: the
    // status stays 0, and the design is worked out without a drive, which gives the speed of 0.0
    // below.
    EXPECT_EQ(run.errors, "motpost: warning: drive type 45 is outside its table (0-38) and "
                          "counts as none\n");
    EXPECT_THAT(run.output, HasSubstr("\"speed\" : 0.0"));
}

TEST_F(MotpostJson, FilesItCannotUseEndWithStatusTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // This is valid TOML with the wrong kind of value, so the refusal comes from the check of the
    // table and not from the parser.
    const std::string bad_catalogue = dir.write("bad.toml", "hull_types = 7\n").string();
    const std::string short_design =
        dir.write("SHORT.MTD", "Short design\r\n 15 \r\n 0 \r\n").string();
    // Well formed as a number but above the largest 32-bit real, about 3.4E+38, so it is refused
    // for its range and not its spelling.
    const std::string huge = changed_design("JEEP.MTD", {{3, " 1E+39 "}});
    // The messages are fragments that leave out the temporary directory, whose path is not known
    // beforehand.
    const std::vector<Case> cases = {
        {{"--json", (dir.path() / "NONE.MTD").string()}, "motpost: cannot open "},
        {{"--json", short_design}, "SHORT.MTD line 4: the file ends inside the design's name"},
        {{"--json", huge}, "CHANGED.MTD line 3: 1E+39 is out of the range of a 32-bit real"},
        {{"--catalogue", bad_catalogue, "--json", (sample_designs / "JEEP.MTD").string()},
         "bad.toml: table hull_types is a number, not an array"},
        {{"--catalogue", (dir.path() / "none.toml").string(), "--json",
          (sample_designs / "JEEP.MTD").string()},
         "motpost: cannot read the catalogue: cannot open "},
        {{},
         "motpost: there is no hand-over state, and the main design program needs a "
         "terminal"},
        {{"--jsn", "X.MTD"}, "were not expected: X.MTD --jsn"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = motpost(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        // Nothing may reach standard output before the refusal, so a caller who redirects it never
        // gets half a record.
        EXPECT_EQ(run.output, "") << c.message;
        EXPECT_THAT(run.errors, HasSubstr(c.message));
    }
}

TEST_F(MotpostJson, HelpAndVersion) {
    const ProgramRun help = motpost({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--json"));
    EXPECT_THAT(help.output, HasSubstr("--catalogue"));
    const ProgramRun version = motpost({"--version"});
    EXPECT_EQ(version.status, 0);
    // The whole line is compared, so a change of version number has to be made here too.
    EXPECT_EQ(version.output, "motpost (Terragraph) 8.8\n");
}

} // namespace
} // namespace e2e
