// A design file as every command-line mode loads it from a host path: the message of a design
// that is not loaded reads on the error stream in UTF-8, naming the file as the user gave it and
// quoting the file's own characters, whatever the mode; the loaded design remembers its file so.
#include "motpost/cli/command_line_batch.h"
#include "motpost/cli/command_line_design_text.h"
#include "motpost/cli/command_line_json.h"
#include "motpost/cli/command_line_pages.h"
#include "standutl/host/text_file.h"
#include "standutl/testing/fixed_clock.h"
#include "temp_dir.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace motpost {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing_support::TempDir;

const fs::path sample_directory = fs::path(SAMPLE_DATA_DIR) / "designs";
const fs::path shipped_catalogue = fs::path(SAMPLE_DATA_DIR) / "catalogue.toml";

standutl::FixedClock sample_day{0, "12-31-2026"};

// Directory names that are no ASCII, in UTF-8 as the host spells them: "dé", which the program's
// characters hold, and "Жd", which they cannot show.
const std::vector<std::string> names_not_ascii = {"d\xC3\xA9", "\xD0\x96"
                                                               "d"};

fs::path directory_named(const TempDir& dir, const std::string& name) {
    const fs::path directory = dir.path() / name;
    fs::create_directories(directory);
    return directory;
}

// The jeep with "éx" (the program's character 0x82) where the count of its slots stands.
fs::path refused_jeep(const fs::path& directory) {
    std::vector<std::string> lines = standutl::read_text_lines(sample_directory / "JEEP.MTD").lines;
    lines.at(5) = "\x82x";
    standutl::write_text_lines(directory / "ODD.MTD", lines);
    return directory / "ODD.MTD";
}

std::string refusal_of(const fs::path& file) {
    return file.string() +
           " line 6: \"\xC3\xA9x\" is not the count of the design slots; this is not a design file";
}

struct Mode {
    std::string name;
    std::function<int(const fs::path&, std::ostream&, std::ostream&)> run;
};

const std::vector<Mode> modes = {
    {"--json",
     [](const fs::path& design, std::ostream& output, std::ostream& errors) {
         return run_command_line_json({design, shipped_catalogue}, output, errors);
     }},
    {"--profile",
     [](const fs::path& design, std::ostream& output, std::ostream& errors) {
         return print_profile(shipped_catalogue, design, sample_day, output, errors);
     }},
    {"--export",
     [](const fs::path& design, std::ostream& output, std::ostream& errors) {
         return export_design(shipped_catalogue, design, output, errors);
     }},
    {"--html",
     [](const fs::path& design, std::ostream& output, std::ostream& errors) {
         return print_card(shipped_catalogue, design, sample_day, output, errors);
     }},
};

std::string errors_of(const Mode& mode, const fs::path& design) {
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(mode.run(design, output, errors), 2) << mode.name;
    EXPECT_EQ(output.str(), "") << mode.name;
    return errors.str();
}

TEST(CommandLineLoad, ARefusedDesignIsToldInUtf8InEveryMode) {
    for (const std::string& name : names_not_ascii) {
        TempDir dir;
        const fs::path odd = refused_jeep(directory_named(dir, name));
        for (const Mode& mode : modes) {
            EXPECT_EQ(errors_of(mode, odd), "motpost: " + refusal_of(odd) + "\n") << mode.name;
        }
    }
}

TEST(CommandLineLoad, AFileThatCannotBeOpenedIsNamedAsGivenInEveryMode) {
    for (const std::string& name : names_not_ascii) {
        TempDir dir;
        const fs::path missing = directory_named(dir, name) / "NONE.MTD";
        for (const Mode& mode : modes) {
            EXPECT_EQ(errors_of(mode, missing),
                      "motpost: cannot open " + missing.string() + ": No such file or directory\n")
                << mode.name;
        }
    }
}

TEST(CommandLineLoad, TheFleetNamesARefusedDesignOnceWithItsReason) {
    for (const std::string& name : names_not_ascii) {
        TempDir dir;
        const fs::path directory = directory_named(dir, name);
        const fs::path odd = refused_jeep(directory);
        fs::copy_file(sample_directory / "JEEP.MTD", directory / "JEEP.MTD");
        std::ostringstream output;
        std::ostringstream errors;
        EXPECT_EQ(write_fleet({shipped_catalogue, {directory}, dir.path() / "cards", 1, false},
                              sample_day, output, errors),
                  2);
        const std::string reason = refusal_of(odd).substr(odd.string().size() + 1);
        EXPECT_EQ(errors.str(), "motpost: " + odd.string() + ": " + reason + "\n");
        EXPECT_THAT(output.str(), HasSubstr("1 cards in"));
    }
}

// Its file in the program's characters, as the JSON gives it back in UTF-8.
TEST(CommandLineLoad, TheDesignRemembersItsFileAsTheProgramsShowIt) {
    TempDir dir;
    const fs::path jeep = directory_named(dir, names_not_ascii.front()) / "JEEP.MTD";
    fs::copy_file(sample_directory / "JEEP.MTD", jeep);
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(run_command_line_json({jeep, shipped_catalogue}, output, errors), 0);
    EXPECT_EQ(errors.str(), "");
    const std::string json = output.str();
    const std::size_t at = json.find("\"design_file\"");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(json.substr(at, json.find('\n', at) - at),
              "\"design_file\" : \"" + jeep.string() + "\",");
}

} // namespace
} // namespace motpost
