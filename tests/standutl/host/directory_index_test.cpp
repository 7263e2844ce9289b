/*
 * Checks an index over one directory of a drive, which answers listings and name lookups without
 * regard to case. Its answers are compared with those of Drives for the same directory, so the two
 * must agree on matching, order and choice of spelling. Names can be added after the index is
 * built, and the paths it returns are still checked against the drive's bounds when a file is
 * opened.
 */
#include "standutl/host/directory_index.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"
#include "temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace standutl {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Answers every setting as unset, so the tests depend on the temporary directory and not on the
// environment of whoever runs them.
Environment no_settings() {
    return [](std::string_view) { return std::optional<std::string>(); };
}

TEST(DirectoryIndex, ListsLikeTheDrivesAndFindsNamesWithoutCase) {
    TempDir dir;
    dir.write("designs/tank.mtd", "x");
    dir.write("designs/Jeep.MTD", "y");
    dir.write("designs/JEEP.mtn", "n");
    dir.write("designs/.hidden.mtd", "h");
    fs::create_directory(dir.path() / "designs" / "old.mtd");
    const Drives drives(dir.path(), no_settings());
    const DirectoryIndex index(drives, "A:\\DESIGNS");

    EXPECT_EQ(index.files_matching("*.MTD"), drives.list("A:\\DESIGNS\\", "*.MTD"));
    EXPECT_EQ(index.drive_path("TANK.MTD").host(), drives.host_path("A:\\DESIGNS\\TANK.MTD"));
    EXPECT_EQ(index.drive_path("jeep.mtn").host(), dir.path() / "designs" / "JEEP.mtn");
    // An unlisted name still gives a path, in the spelling asked for, so that a new file can be
    // created there; contains tells whether the name is known.
    EXPECT_EQ(index.drive_path("NEW.MTP").host(), dir.path() / "designs" / "NEW.MTP");
    EXPECT_TRUE(index.contains("Tank.Mtd"));
    EXPECT_FALSE(index.contains("NEW.MTP"));
}

TEST(DirectoryIndex, TheExactNameWinsOverAnotherCase) {
    TempDir dir;
    // The two names are separate files only on a file system that tells case apart, which this
    // test needs.
    dir.write("a.txt", "1");
    dir.write("A.TXT", "2");
    const Drives drives(dir.path(), no_settings());
    const DirectoryIndex index(drives, "A:\\");
    EXPECT_EQ(index.drive_path("A.TXT").host(), dir.path() / "A.TXT");
    EXPECT_EQ(index.drive_path("a.txt").host(), dir.path() / "a.txt");
    // Neither file is spelled a.TXT, so the tie goes by character code: A is 65 and a is 97, which
    // puts A.TXT first.
    EXPECT_EQ(index.drive_path("a.TXT").host(), drives.host_path("A:\\a.TXT"));
    EXPECT_EQ(index.drive_path("a.TXT").host(),
              dir.path() / "A.TXT"); // the first by character code
    EXPECT_EQ(index.files_matching("*.TXT"), drives.list("A:\\", "*.TXT"));
    auto names = index.files_matching("*.TXT");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A.TXT", "a.txt"}));
}

TEST(DirectoryIndex, FilesMadeDuringTheRunAreAdded) {
    TempDir dir;
    const Drives drives(dir.path(), no_settings());
    DirectoryIndex index(drives, "A:\\");
    // No file is created here: add records the name alone, and later lookups take its spelling.
    index.add("TANK.MTP");
    EXPECT_TRUE(index.contains("tank.mtp"));
    EXPECT_EQ(index.drive_path("tank.mtp").host(), dir.path() / "TANK.MTP");
    EXPECT_EQ(index.files_matching("*.MTP"), std::vector<std::string>{"TANK.MTP"});
}

TEST(DirectoryIndex, ALinkOutOfTheDriveIsRefusedWhenItIsRead) {
    TempDir outside;
    outside.write("secret.mtd", "s");
    TempDir dir;
    fs::create_symlink(outside.path() / "secret.mtd", dir.path() / "link.mtd");
    const Drives drives(dir.path(), no_settings());
    const DirectoryIndex index(drives, "A:\\");
    try {
        // The lookup itself succeeds and gives the link's path; the refusal comes from opening it.
        read_text_lines(index.drive_path("LINK.MTD"));
        FAIL() << "read through a link off the drive";
    } catch (const DiskError& error) {
        EXPECT_EQ(error.number, disk_error::permission_denied);
        EXPECT_EQ(std::string(error.what()), "cannot open " + (dir.path() / "link.mtd").string() +
                                                 ": a link leads off the drive");
    }
}

TEST(DirectoryIndex, AMissingDirectoryOrDriveIsAnError) {
    TempDir dir;
    const Drives drives(dir.path(), no_settings());
    try {
        // The directory is needed when the index is built, so the error comes from the constructor
        // and not from a later lookup.
        DirectoryIndex index(drives, "A:\\NOWHERE\\");
        FAIL();
    } catch (const DiskError& error) {
        EXPECT_EQ(error.number, disk_error::path_not_found);
    }
    EXPECT_THROW(DirectoryIndex(drives, "Q:\\"), DiskError);
}

} // namespace
} // namespace standutl
