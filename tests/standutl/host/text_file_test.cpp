#include "restricted_files.h"
#include "standutl/format/cp437.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"
#include "temp_dir.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standutl {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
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

TEST(TextFile, APrintoutToAFullDeviceIsADiskFull) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP();
    }
    // Printouts may go to a device; /dev/full fails as a full disk does.
    try {
        append_in_place("/dev/full", "text\r\n");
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

// Every kind of line end a file may have, and what the reader makes of a file's odd bytes.
TEST(TextFile, ReadsEveryKindOfLineEndAndMarksOddBytes) {
    struct Case {
        std::string_view bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},       // CR alone, as old Macintosh files end lines
        {"a\r\rb", {"a", "", "b"}},   // two CRs are two line ends
        {"a\n\r\nb", {"a", "", "b"}}, // LF, then CR LF
        {"a\n\rb", {"a", "", "b"}},   // LF, then CR alone
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"\r", {""}},
        {"\n\n", {"", ""}},
        {"\r\n", {""}},
        {"\xEF\xBB\xBF"
         "a\r\n",
         {"a"}},                  // the byte-order mark is no character of the file
        {"a\0b\r\n"sv, {"a b"}},  // NUL shows as a blank
        {"a\r\n\x1A\x1A", {"a"}}, // end-of-file marks
        {"a\x1A"
         "b\r\n",
         {"a\x1A"
          "b"}}, // a mark inside the file is a character
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text_lines_from_bytes(c.bytes).lines, c.lines) << testing::PrintToString(c.bytes);
    }
}

TEST(TextFile, KeepsAByteOrderMarkWhenItRewritesOrAppends) {
    TempDir dir;
    const auto list = dir.write("DESCRIPT.ION", "\xEF\xBB\xBFOLD.STM x\r\n");
    write_text_lines(list, {"NEW.STM y"});
    EXPECT_EQ(read_file(list), "\xEF\xBB\xBFNEW.STM y\r\n");
    append_text(list, "MORE\r\n");
    EXPECT_EQ(read_file(list), "\xEF\xBB\xBFNEW.STM y\r\nMORE\r\n");
}

// A staged file keeps its mark as well; a file that only begins like one, or is too short to hold
// one, gets none.
TEST(StagedTextFiles, KeepAByteOrderMarkOfTheOldFileOnly) {
    TempDir dir;
    const auto marked = dir.write("MARKED.TXT", "\xEF\xBB\xBFold\r\n");
    const auto almost = dir.write("ALMOST.TXT", "\xEF\xBBold\r\n");
    const auto short_file = dir.write("SHORT.TXT", "\xEF\xBB");
    StagedTextFiles staged;
    for (const fs::path& file : {marked, almost, short_file}) {
        staged.stage(file, {"new"});
    }
    staged.commit();
    EXPECT_EQ(read_file(marked), "\xEF\xBB\xBFnew\r\n");
    EXPECT_EQ(read_file(almost), "new\r\n");
    EXPECT_EQ(read_file(short_file), "new\r\n");
}

// Another writer that keeps no lock changes the file in place after it was read, keeping its
// size (a time of its own marks the change): the write does not go by what the read learned of its
// start, but reads the start again. A file that stands as it was read keeps its mark.
TEST(StagedTextFiles, AFileChangedSinceItWasReadHasItsStartReadAgain) {
    TempDir dir;
    struct Case {
        std::string name;
        std::string old_bytes;
        std::string changed_to; // empty: left as it was read
        std::string written;
    };
    const std::vector<Case> cases = {
        {"LOST.TXT", "\xEF\xBB\xBFold\r\n", "xyzold\r\n", "new\r\n"},
        {"GAINED.TXT", "xyzold\r\n", "\xEF\xBB\xBFold\r\n", "\xEF\xBB\xBFnew\r\n"},
        {"KEPT.TXT", "\xEF\xBB\xBFold\r\n", "", "\xEF\xBB\xBFnew\r\n"},
    };
    StagedTextFiles staged;
    for (const Case& c : cases) {
        const fs::path file = dir.write(c.name, c.old_bytes);
        EXPECT_EQ(read_text_lines(file).lines.size(), 1u) << c.name;
        if (!c.changed_to.empty()) {
            const int descriptor = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
            ASSERT_GE(descriptor, 0);
            ASSERT_EQ(::pwrite(descriptor, c.changed_to.data(), c.changed_to.size(), 0),
                      static_cast<ssize_t>(c.changed_to.size()));
            const struct timespec times[2] = {{946684800, 0}, {946684800, 0}};
            ASSERT_EQ(::futimens(descriptor, times), 0);
            ::close(descriptor);
        }
        staged.stage(file, {"new"});
    }
    staged.commit();
    for (const Case& c : cases) {
        EXPECT_EQ(read_file(dir.path() / c.name), c.written) << c.name;
    }
}

TEST(TextFile, AnAppendGoesBeforeTheEndOfFileMark) {
    TempDir dir;
    const auto file = dir.write("old.stm", "Sol  G2V \r\n\x1A");
    append_text(file, "\r\nWORLD DETAIL SHEET\r\n");
    EXPECT_EQ(read_file(file), "Sol  G2V \r\n\r\nWORLD DETAIL SHEET\r\n\x1A");
}

TEST(TextFile, RefusesDevicesPipesAndHugeFiles) {
    TempDir dir;
    const fs::path fifo = dir.path() / "pipe.stm";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = dir.write("huge.stm", "");
    fs::resize_file(huge, largest_text_file + 1); // sparse: no disk space taken
    const fs::path limit = dir.write("limit.stm", "");
    fs::resize_file(limit, largest_text_file);
    EXPECT_EQ(read_text_lines(limit).lines.size(), 1u); // a line of NULs, read as blanks

    struct Case {
        fs::path path;
        int number;
    };
    for (const Case& c : {Case{"/dev/zero", disk_error::not_a_file},
                          Case{fifo, disk_error::not_a_file}, Case{huge, disk_error::too_large}}) {
        for (const auto& attempt : std::vector<std::function<void()>>{
                 [&] { read_text_lines(c.path); }, [&] { append_text(c.path, "x\r\n"); }}) {
            try {
                attempt();
                ADD_FAILURE() << c.path;
            } catch (const DiskError& error) {
                EXPECT_EQ(error.number, c.number) << c.path;
            }
        }
    }
    EXPECT_EQ(fs::file_size(huge), largest_text_file + 1);
}

TEST(TextFile, ANewFileKeepsTheOldOnesPermissionsAndLinks) {
    TempDir dir;
    const auto file = dir.write("shared.stm", "old\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = dir.path() / "link.stm";
    fs::create_symlink(file.filename(), link);

    append_text(link, "new\r\n");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read_file(file), "old\r\nnew\r\n");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    write_text_lines(file, {"whole"});
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A killed program leaves its temporary file behind; the next write in its directory removes it,
// whichever file it was for, but not one that a running program still writes (it holds its
// lock), nor a hidden file of the user's.
TEST(TextFile, TemporaryFilesOfAKilledWriterAreRemoved) {
    TempDir dir;
    const auto file = dir.write("DESCRIPT.ION", "A.STM a\r\n");
    const auto left = dir.write(".~tgK1ll3dAb", "A.STM a\r\nB.ST");
    const auto other_file = dir.write(".~tgOth3rF1l", "x");
    const auto running = dir.write(".~tgWr1t3sXy", "A.STM a\r\n");
    const auto users = {dir.write(".~tg-not-ours", "kept"), dir.write(".DESCRIPT.ION.k1ll3d", "k"),
                        dir.write(".profile", "kept")};
    const int held = ::open(running.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    write_text_lines(file, {"B.STM b"});
    EXPECT_FALSE(fs::exists(left));
    EXPECT_FALSE(fs::exists(other_file));
    EXPECT_TRUE(fs::exists(running));
    ::close(held);
    append_text(file, "C.STM c\r\n");
    EXPECT_FALSE(fs::exists(running));
    EXPECT_EQ(read_file(file), "B.STM b\r\nC.STM c\r\n");
    for (const fs::path& kept : users) {
        EXPECT_TRUE(fs::exists(kept)) << kept;
    }
}

// A temporary file's name is of one length whatever the file's: names as long as the directory
// takes are made new too.
TEST(TextFile, TheLongestNamesAreWrittenToo) {
    TempDir dir;
    for (const std::size_t length : {247u, 248u, 255u}) {
        const fs::path file = dir.write(std::string(length, 'N'), "old\r\n");
        write_text_lines(file, {"new"});
        append_text(file, "more\r\n");
        EXPECT_EQ(read_file(file), "new\r\nmore\r\n") << length;
    }
    try {
        write_text_lines(dir.path() / std::string(256, 'N'), {"x"});
        FAIL() << "the host took a name of 256 bytes";
    } catch (const DiskError& error) {
        EXPECT_EQ(error.number, disk_error::bad_file_name);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
}

// The files that a group stages in a directory hold its lock until they are put in place: the
// clean-up of another writer in it (here the next write's, after the group) finds none of them.
TEST(StagedTextFiles, TemporaryFilesOfAKilledWriterAreRemovedButNotTheGroupsOwn) {
    TempDir dir;
    const auto design = dir.write("TANK.MTD", "old\r\n");
    const auto left = dir.write(".~tgK1ll3dAb", "half");
    StagedTextFiles staged;
    staged.stage(design, {"new"});
    EXPECT_FALSE(fs::exists(left));
    write_text_lines(dir.path() / "OTHER.MTD", {"other"});
    staged.stage(dir.path() / "JEEP.MTD", {"new"});
    staged.commit();
    EXPECT_EQ(read_file(design), "new\r\n");
    EXPECT_EQ(read_file(dir.path() / "JEEP.MTD"), "new\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
}

// One file of a batch taken back: a file staged for the first time goes, one staged again has its
// earlier text again.
TEST(StagedTextFiles, WhatIsStagedAfterAMarkIsTakenBack) {
    TempDir dir;
    StagedTextFiles staged;
    staged.stage(dir.path() / "TANK.MTP", {"first"});
    const std::size_t mark = staged.mark();
    staged.stage(dir.path() / "TANK.MTP", {"second"});
    staged.stage(dir.path() / "JEEP.MTP", {"jeep"});
    staged.take_back_to(mark);
    EXPECT_EQ(staged.size(), 1u);
    staged.commit();
    EXPECT_EQ(read_file(dir.path() / "TANK.MTP"), "first\r\n");
    EXPECT_FALSE(fs::exists(dir.path() / "JEEP.MTP"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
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

// The UTF-8 text of a file is its lines as read, each back in UTF-8 and ended by '\n', in every
// case the line reading knows: both encodings, the marks, NULs, every line end, control glyphs
// (which the code page holds as control bytes, two of them line ends) and characters it lacks.
TEST(Utf8TextFromBytes, IsTheLinesReadBackInUtf8) {
    using namespace std::string_view_literals;
    const std::string_view cases[] = {
        ""sv,
        "one"sv,
        "one\r\ntwo\r\n"sv,
        "a\rb\nc\r\n\r\nd\r"sv,
        "\r\n\n\r"sv,
        "\xEF\xBB\xBFmarked\r\n"sv,
        "ended\r\n\x1A\x1A"sv,
        "nul\0inside\r\n"sv,
        "glyphs \xE2\x98\xBA \xE2\x97\x99 and \xE2\x99\xAA here\r\n"sv, // ☺ ◙ ♪
        "lacks \xE2\x82\xAC and \xF0\x9F\x98\x80 but has \xC3\xA9 \xE2\x96\x88\n"sv,
        "code page \x82\xDB\x0D\x0Anext\x00\x1A"sv,
        "tab\tand \x7F delete\r\n"sv,
        "ascii \x01\x02 controls\nlast line unended"sv,
        "ascii lines\nended\n\x1A"sv,
        "\x1A"sv,
    };
    for (const std::string_view bytes : cases) {
        std::string expected;
        for (const std::string& line : text_lines_from_bytes(bytes).lines) {
            expected += cp437::to_utf8(line) + "\n";
        }
        EXPECT_EQ(utf8_text_from_bytes(std::string(bytes)), expected)
            << testing::PrintToString(bytes);
    }
}

// Files staged in one directory share one descriptor of it until the commit, however many.
TEST(StagedTextFiles, FarMoreFilesThanAProcessMayHoldOpen) {
    TempDir dir;
    constexpr int file_count = 300;
    {
        const testing_support::OpenFileLimit limit(64);
        StagedTextFiles staged;
        for (int k = 0; k < file_count; ++k) {
            staged.stage(dir.path() / ("F" + std::to_string(k) + ".TXT"), {std::to_string(k)});
        }
        staged.commit();
    }
    EXPECT_EQ(entries_in(dir.path()), static_cast<std::size_t>(file_count));
    EXPECT_EQ(read_file(dir.path() / "F299.TXT"), "299\r\n");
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
