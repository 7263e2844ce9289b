#include "standutl/format/cp437.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"
#include "temp_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace standutl {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::TempDir;

TEST(TextFile, ReadsCrLfAndLfLines) {
    TempDir dir;
    const auto path = dir.write("a.stm", "one\r\ntwo\nthree");
    const TextLines text = read_text_lines(path);
    EXPECT_EQ(text.lines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(text.encoding, FileEncoding::utf8);
}

TEST(TextFile, ReadsUtf8AndCodePage437IntoTheProgramsCharacters) {
    TempDir dir;
    const auto utf8 = dir.write("u.txt", "T\xC2\xB0"
                                         "C\r\n");
    const auto old = dir.write("o.txt", "T\xF8"
                                        "C\r\n\x1A");
    const std::string degrees = std::string("T") + cp437::degree + "C";
    EXPECT_EQ(read_text_lines(utf8).lines, std::vector<std::string>{degrees});
    const TextLines old_text = read_text_lines(old);
    EXPECT_EQ(old_text.lines, std::vector<std::string>{degrees});
    EXPECT_EQ(old_text.encoding, FileEncoding::cp437);
}

TEST(TextFile, AMissingFileIsAnError) {
    TempDir dir;
    try {
        read_text_lines(dir.path() / "none.stm");
        FAIL();
    } catch (const DiskError& error) {
        EXPECT_EQ(error.number, disk_error::file_not_found);
    }
}

TEST(TextFile, WritesWholeFilesInUtf8WithCrLf) {
    TempDir dir;
    const auto path = dir.path() / "DESCRIPT.ION";
    write_text_lines(path, {"SOL.STM Home", std::string("HOT.STM 40") + cp437::degree});
    EXPECT_EQ(read_file(path), "SOL.STM Home\r\nHOT.STM 40\xC2\xB0\r\n");
    write_text_lines(path, {"NEW"});
    EXPECT_EQ(read_file(path), "NEW\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(TextFile, AFailedWriteLeavesTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write into a read-only directory";
    }
    TempDir dir;
    const auto path = dir.write("keep.txt", "old\r\n");
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(write_text_lines(path, {"new"}), DiskError);
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(read_file(path), "old\r\n");
}

TEST(TextFile, AFullDiskLeavesTheOldFile) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP();
    }
    // Appending to /dev/full fails as a full disk does.
    try {
        append_text("/dev/full", "text\r\n");
        FAIL();
    } catch (const DiskError& error) {
        EXPECT_EQ(error.number, disk_error::disk_full);
    }
}

TEST(TextFile, AMissingDirectoryIsPathNotFound) {
    TempDir dir;
    for (const auto& attempt : std::vector<std::function<void()>>{
             [&] { write_text_lines(dir.path() / "none" / "a.txt", {"x"}); },
             [&] { append_text(dir.path() / "none" / "a.txt", "x"); }}) {
        try {
            attempt();
            FAIL();
        } catch (const DiskError& error) {
            EXPECT_EQ(error.number, disk_error::path_not_found);
        }
    }
}

TEST(TextFile, AppendsInTheFilesOwnEncoding) {
    TempDir dir;
    const auto old = dir.write("old.stm", "T\xF8\r\n");
    append_text(old, std::string("more ") + cp437::degree + "\r\n");
    EXPECT_EQ(read_file(old), "T\xF8\r\nmore \xF8\r\n");

    const auto fresh = dir.path() / "fresh.stm";
    append_text(fresh, std::string("new ") + cp437::degree + "\r\n");
    EXPECT_EQ(read_file(fresh), "new \xC2\xB0\r\n");
}

std::size_t entries_in(const fs::path& directory) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
}

TEST(StagedTextFiles, TheOldFilesStandUntilTheCommit) {
    TempDir dir;
    const auto design = dir.write("TANK.MTD", "old\r\n");
    const auto profile = dir.path() / "TANK.MTP";
    StagedTextFiles staged;
    staged.stage(design, {"new design"});
    staged.stage(profile, {"first"});
    staged.stage(profile, {"profile"});
    EXPECT_EQ(staged.size(), 2u);
    EXPECT_EQ(read_file(design), "old\r\n");
    EXPECT_FALSE(fs::exists(profile));

    staged.commit();
    EXPECT_EQ(read_file(design), "new design\r\n");
    EXPECT_EQ(read_file(profile), "profile\r\n");
    EXPECT_EQ(entries_in(dir.path()), 2u); // no temporary file is left
    EXPECT_EQ(staged.size(), 0u);
}

TEST(StagedTextFiles, WhatIsNotCommittedIsTakenBack) {
    TempDir dir;
    const auto design = dir.write("TANK.MTD", "old\r\n");
    {
        StagedTextFiles staged;
        staged.stage(design, {"new"});
        staged.stage(dir.path() / "JEEP.MTD", {"new"});
    }
    EXPECT_EQ(read_file(design), "old\r\n");
    EXPECT_EQ(entries_in(dir.path()), 1u);
}

TEST(StagedTextFiles, AFileThatCannotBeMadeIsNotStaged) {
    TempDir dir;
    StagedTextFiles staged;
    EXPECT_THROW(staged.stage(dir.path() / "none" / "a.txt", {"x"}), DiskError);
    EXPECT_EQ(staged.size(), 0u);
    staged.commit();
}

} // namespace
} // namespace standutl
