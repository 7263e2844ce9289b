/*
 * Checks a batch that gathers changes to one DOS-style directory and puts them on disk when
 * finish() is called. A test seeds the host directory standing for drive A: and then works through
 * DOS paths such as A:\TANKS\TANK.MTD. The checks read the host files back, so they see what
 * reached the disk and not what the batch remembers. A write outside the batch's own directory is
 * not held back.
 */
#include "motpost/files/directory_batch.h"
#include "motpost/motpost_options.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"
#include "test_host.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace motpost {
namespace {

using testing_support::crlf_lines;
using testing_support::TestHost;

// Descriptions are written fitted to description_width, so expected lines for described files need
// the same fitting. Lines the batch does not touch, such as "OTHER.TXT Kept", stay unpadded.
std::string described(std::string_view name, std::string_view text) {
    return std::string(name) + " " + standutl::fit_width(text, standutl::description_width);
}

TEST(DirectoryBatch, ListsTheDesignsAndWritesEverythingAtTheEnd) {
    TestHost host(program_options);
    host.drive_a.write("TANKS/jeep.mtd", "j");
    host.drive_a.write("TANKS/Tank.MTD", "t");
    host.drive_a.write("TANKS/tank.mtn", "Notes\r\n");
    host.drive_a.write("TANKS/descript.ion", crlf_lines({"OTHER.TXT Kept", "TANK.MTD Old"}));
    DirectoryBatch batch(host.context, "A:\\TANKS");

    std::vector<std::string> files = batch.design_files();
    // Sorted because the test does not rely on the order of the list. The names come back in upper
    // case although the host holds jeep.mtd and Tank.MTD.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"A:\\TANKS\\JEEP.MTD", "A:\\TANKS\\TANK.MTD"}));
    EXPECT_EQ(batch.read_if_present("A:\\TANKS\\TANK.MTN"),
              std::optional<std::vector<std::string>>({"Notes"}));
    EXPECT_EQ(batch.read_if_present("A:\\TANKS\\JEEP.MTN"), std::nullopt);

    batch.write("A:\\TANKS\\TANK.MTD", {"new design"});
    batch.write("A:\\TANKS\\TANK.MTP", {"profile"});
    batch.describe("A:\\TANKS\\TANK.MTD", "Tank");
    batch.describe("A:\\TANKS\\TANK.MTP", "Tank profile");
    // Until finish() the old design still stands and the new profile has no file.
    EXPECT_EQ(host.drive_a.read("TANKS/Tank.MTD"), "t");
    EXPECT_FALSE(std::filesystem::exists(host.drive_a.path() / "TANKS" / "TANK.MTP"));

    batch.finish();
    // The design replaces the host file under its existing spelling, Tank.MTD, while the new
    // profile gets the upper-case name it was written with.
    EXPECT_EQ(host.drive_a.read("TANKS/Tank.MTD"), "new design\r\n");
    EXPECT_EQ(host.drive_a.read("TANKS/TANK.MTP"), "profile\r\n");
    // The line of TANK.MTD is replaced where it stood, and TANK.MTP, which had none, is added at
    // the end.
    EXPECT_EQ(host.drive_a.read("TANKS/descript.ion"),
              crlf_lines({"OTHER.TXT Kept", described("TANK.MTD", "Tank"),
                          described("TANK.MTP", "Tank profile")}));
    // A profile written during the batch is found again by its name.
    EXPECT_EQ(batch.host_path("A:\\TANKS\\tank.mtp"), host.drive_a.path() / "TANKS" / "TANK.MTP");
}

TEST(DirectoryBatch, WhatIsNotFinishedLeavesTheOldFiles) {
    TestHost host(program_options);
    host.drive_a.write("TANK.MTD", "old");
    {
        // The inner scope destroys the batch before the checks, so they also cover what its
        // destructor does.
        DirectoryBatch batch(host.context, "A:\\");
        batch.write("A:\\TANK.MTD", {"new"});
        batch.describe("A:\\TANK.MTD", "Tank");
    }
    EXPECT_EQ(host.drive_a.read("TANK.MTD"), "old");
    EXPECT_FALSE(std::filesystem::exists(host.drive_a.path() / "DESCRIPT.ION"));
}

TEST(DirectoryBatch, AFileElsewhereIsWrittenAtOnce) {
    TestHost host(program_options);
    // A subdirectory of the batch's directory counts as elsewhere too, so the file is there
    // without finish().
    std::filesystem::create_directory(host.drive_a.path() / "OTHER");
    DirectoryBatch batch(host.context, "A:\\");
    batch.write("A:\\OTHER\\X.MTP", {"x"});
    EXPECT_EQ(host.drive_a.read("OTHER/X.MTP"), "x\r\n");
}

TEST(DirectoryBatch, AMissingDirectoryIsAnError) {
    TestHost host(program_options);
    // Both a missing directory on a mapped drive and an unmapped drive fail in the constructor,
    // before a write can be gathered.
    EXPECT_THROW(DirectoryBatch(host.context, "A:\\NOWHERE\\"), standutl::DiskError);
    EXPECT_THROW(DirectoryBatch(host.context, "Q:\\"), standutl::DiskError);
}

} // namespace
} // namespace motpost
