/*
 * Checks the text files that HelpSources writes for a help system: topics, one index per class and
 * a contents page. Topics and index lines are gathered in memory by add_topic and add_index_line,
 * and write() puts them under the root directory, replacing what an earlier batch left there. The
 * tests seed a temporary directory with old files and compare the results line by line.
 */
#include "motpost/files/help_sources.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/drives.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace motpost {
namespace {

using testing_support::crlf_lines;
using testing_support::TempDir;

// Answers that no variable is set, so the drives follow from the temporary directory and not from
// the environment of the machine running the test.
standutl::Environment no_settings() {
    return [](std::string_view) { return std::optional<std::string>(); };
}

TEST(HelpSources, WritesEveryFileWholeAndStartsTheIndexesAfresh) {
    TempDir dir;
    // Seeded in lower case: the new topics must go into this file under its own spelling,
    // replacing the old text.
    dir.write("HELP/motqh.txt", "an old topic\r\n");
    dir.write("HELP/MOTINDV.TXT", "an old index line\r\n");
    dir.write("HELP/MOTINDX.TXT", "an index of another batch\r\n");
    dir.write("HELP/OTHER.TXT", "kept\r\n");
    const standutl::Drives drives(dir.path(), no_settings());
    HelpSources help(drives, "A:\\HELP\\");
    help.add_topic({".context Jeep", "VEHICLE ID: Jeep"});
    help.add_index_line(1, "\\a\\bJeep\\b\\vJeep");
    // A class number without an index is dropped quietly: the line appears in none of the files
    // compared below.
    help.add_index_line(4, "no class of that number");
    help.write();

    const auto read = [&](const char* name) { return dir.read(std::string("HELP/") + name); };
    EXPECT_EQ(read("motqh.txt"), crlf_lines({".context Jeep", "VEHICLE ID: Jeep"}));
    EXPECT_EQ(read("MOTINDV.TXT"),
              crlf_lines({"\\a\\bJeep\\b\\vJeep",
                          "\\a\\bVehicle/Aircraft/Helicopter Index\\b\\vh.mcontents",
                          "\\a\\bMain Index\\b\\vh.contents"}));
    // No helicopter was added, yet its index is written with the two closing links, so the link
    // from the contents page has a target.
    EXPECT_EQ(read("MOTINDH.TXT"),
              crlf_lines({"\\a\\bVehicle/Aircraft/Helicopter Index\\b\\vh.mcontents",
                          "\\a\\bMain Index\\b\\vh.contents"}));
    EXPECT_EQ(read("MOTQCN.TXT"),
              crlf_lines({".context h.vmcontents", "",
                          "                           VEHICLE PROFILE INDEX SYSTEM", "", "Category",
                          "", "\\a\\bVehicle Index\\b\\vh.vcontents", "",
                          "\\a\\bAircraft Index\\b\\vh.acontents", "",
                          "\\a\\bHelicopter Index\\b\\vh.hcontents", "",
                          "\\a\\bMain Index\\b\\vh.contents"}));
    // An index left by another batch is removed even though this run writes none of that name,
    // while the unrelated OTHER.TXT stays.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "HELP" / "MOTINDX.TXT"));
    EXPECT_EQ(read("OTHER.TXT"), "kept\r\n");
}

TEST(HelpSources, ARootThatIsNotThereIsAnError) {
    TempDir dir;
    const standutl::Drives drives(dir.path(), no_settings());
    // Construction accepts a root that does not exist; the error comes when write() needs the
    // directory.
    const HelpSources help(drives, "A:\\NOWHERE\\");
    EXPECT_THROW(help.write(), standutl::DiskError);
}

} // namespace
} // namespace motpost
