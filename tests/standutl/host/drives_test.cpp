/*
 * Checks how DOS paths and patterns are turned into host files. The first tests handle text alone;
 * the later ones build a Drives object over a temporary directory, which serves as drive A unless
 * a setting names another. Settings reach Drives through a lookup function, so a test decides them
 * itself instead of depending on the machine's environment. Failures arrive as DiskError
 * exceptions and are compared by number through error_number_of.
 */
#include "standutl/host/disk_error.h"
#include "standutl/host/drives.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace standutl {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

Environment no_settings() {
    return [](std::string_view) { return std::optional<std::string>(); };
}

// Gives 0 when the action ends normally, so a comparison with an expected error also fails if
// nothing was thrown. Exceptions other than DiskError pass through and fail the test.
int error_number_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const DiskError& error) {
        return error.number;
    }
    return 0;
}

TEST(DosPath, DriveDirectoriesAndName) {
    const DosPath path = parse_dos_path("b:\\SYSTEMS\\SOL.STM");
    EXPECT_EQ(path.drive, 'B');
    EXPECT_EQ(path.parts, (std::vector<std::string>{"SYSTEMS", "SOL.STM"}));
    // Without a drive letter the path is taken to be on A, and a bare root has no parts at all.
    EXPECT_EQ(parse_dos_path("SOL.STM").drive, 'A');
    EXPECT_EQ(parse_dos_path("A:\\").parts.size(), 0u);
    // The parser itself refuses "..", from the text alone, before a drive or directory is looked
    // up.
    EXPECT_EQ(error_number_of([] { parse_dos_path("A:\\..\\etc\\passwd"); }),
              disk_error::path_not_found);
}

TEST(DosPattern, MatchesLikeDos) {
    EXPECT_TRUE(dos_pattern_matches("*.STM", "SOL.STM"));
    EXPECT_TRUE(dos_pattern_matches("*.STM", "sol.stm"));
    EXPECT_FALSE(dos_pattern_matches("*.STM", "SOL.STMX"));
    // Without a dot, "STM" is a name with an empty extension, so it does not fit an extension of
    // STM.
    EXPECT_FALSE(dos_pattern_matches("*.STM", "STM"));
    // A pattern ending in a dot asks for an empty extension, while "*.*" below takes names without
    // a dot too.
    EXPECT_TRUE(dos_pattern_matches("*.", "SYSTEMS"));
    EXPECT_FALSE(dos_pattern_matches("*.", "SOL.STM"));
    EXPECT_TRUE(dos_pattern_matches("*.*", "SYSTEMS"));
    EXPECT_TRUE(dos_pattern_matches("S?L.*", "SOL.STM"));
}

TEST(Drives, NamesMatchWithoutCase) {
    TempDir dir;
    dir.write("sol.stm", "x");
    dir.write("Systems/Vega.STM", "y");
    const Drives drives(dir.path(), no_settings());
    EXPECT_EQ(drives.host_path("A:\\SOL.STM"), dir.path() / "sol.stm");
    EXPECT_EQ(drives.host_path("a:\\systems\\VEGA.stm"), dir.path() / "Systems" / "Vega.STM");
    // A last name that matches nothing in the directory keeps the spelling given, so the path can
    // serve to make a new file.
    EXPECT_EQ(drives.host_path("A:\\new.stm"), dir.path() / "new.stm");
    EXPECT_TRUE(drives.exists("A:\\Sol.Stm"));
}

TEST(Drives, ListingsGiveUpperCaseNamesOfTheirPattern) {
    TempDir dir;
    dir.write("sol.stm", "x");
    dir.write("Vega.STM", "y");
    dir.write("notes.txt", "z");
    dir.write(".hidden.stm", "h");
    fs::create_directory(dir.path() / "archive");
    const Drives drives(dir.path(), no_settings());
    auto names = drives.list("A:\\", "*.STM");
    std::sort(names.begin(), names.end());
    // The hidden file is left out although its ending fits the pattern.
    EXPECT_EQ(names, (std::vector<std::string>{"SOL.STM", "VEGA.STM"}));
    EXPECT_EQ(drives.list("A:\\", "*.", Drives::Listing::files_and_directories),
              std::vector<std::string>{"ARCHIVE"});
    // The default listing holds files only, so the directory found above with the same pattern is
    // missing here.
    EXPECT_TRUE(drives.list("A:\\", "*.").empty());
}

TEST(Drives, ADirectoriesListingHoldsNoFile) {
    TempDir dir;
    dir.write("readme", "a file without an extension");
    fs::create_directory(dir.path() / "tanks");
    fs::create_directory(dir.path() / "old.set");
    const Drives drives(dir.path(), no_settings());
    auto names = drives.list("A:\\", "*", Drives::Listing::directories);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"OLD.SET", "TANKS"}));
}

// Two host files that DOS would call by one name: each listed once, each entry opening its own.
TEST(Drives, FilesDifferingOnlyInCaseAreListedOnceEach) {
    TempDir dir;
    dir.write("lower.stm", "small");
    dir.write("LOWER.STM", "capital");
    dir.write("Other.stm", "other");
    const Drives drives(dir.path(), no_settings());
    auto names = drives.list("A:\\", "*.STM");
    std::sort(names.begin(), names.end());
    // Upper-casing both would give LOWER.STM twice, so the second file keeps its host spelling.
    // The sort is by character code, which puts capitals first. The test needs a host file system
    // that tells case apart.
    EXPECT_EQ(names, (std::vector<std::string>{"LOWER.STM", "OTHER.STM", "lower.stm"}));
    // An exact spelling wins over a match that ignores case.
    EXPECT_EQ(drives.host_path("A:\\lower.stm"), dir.path() / "lower.stm");
    EXPECT_EQ(drives.host_path("A:\\LOWER.STM"), dir.path() / "LOWER.STM");
    // Spelt as neither: the first by character code, whatever order the directory holds them in.
    EXPECT_EQ(drives.host_path("A:\\Lower.Stm"), dir.path() / "LOWER.STM");
}

TEST(Drives, UnmappedDrivesAndMissingDirectoriesAreErrors) {
    TempDir dir;
    const Drives drives(dir.path(), no_settings());
    EXPECT_EQ(error_number_of([&] { drives.list("C:\\", "*.STM"); }), disk_error::drive_not_ready);
    EXPECT_EQ(error_number_of([&] { drives.list("A:\\NOWHERE\\", "*.STM"); }),
              disk_error::path_not_found);
    // A missing file is no error for host_path, but a drive without a root is.
    EXPECT_EQ(error_number_of([&] { drives.host_path("Q:\\X.STM"); }), disk_error::drive_not_ready);
}

// A message of the file layer names a host path in the host's UTF-8; the screen shows it in the
// program's characters, as a listing shows the names. Bytes that are no UTF-8 stay as they are.
TEST(DiskErrorMessage, IsShownInTheProgramsCharacters) {
    // Each accented letter is two bytes in UTF-8 and one in code page 437: C3 A9 becomes 82 and C3
    // A0 becomes 85. The "j" also ends the hex escape before it; a letter from a to f there would
    // be read as part of the escape.
    EXPECT_EQ(shown_message(DiskError(disk_error::permission_denied,
                                      "cannot write /home/d\xC3\xA9j\xC3\xA0/X.MTD")),
              "cannot write /home/d\x82j\x85/X.MTD");
    EXPECT_EQ(shown_message(DiskError(disk_error::path_not_found, "no such directory: A:\\\x82")),
              "no such directory: A:\\\x82");
    EXPECT_EQ(shown_name("d\xC3\xA9j\xC3\xA0"), "d\x82j\x85");
}

TEST(Drives, DrivesComeFromTheEnvironment) {
    TempDir start;
    TempDir other;
    other.write("b.stm", "b");
    const std::map<std::string, std::string> settings = {{"DRIVE_B", other.path().string()},
                                                         {"DRIVE_A", "sub"}};
    // The lookup refers to the map by reference, so the map is declared before the Drives object
    // and outlives it.
    const Drives drives(start.path(), [&](std::string_view name) -> std::optional<std::string> {
        const auto found = settings.find(std::string(name));
        return found == settings.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    EXPECT_EQ(drives.list("B:\\", "*.STM"), std::vector<std::string>{"B.STM"});
    // A relative setting is taken from the start directory, and the root is given although "sub"
    // was never made.
    EXPECT_EQ(*drives.root('A'), start.path() / "sub");
    EXPECT_EQ(Drives::current_directory('B'), "B:\\");
}

TEST(Drives, NothingResolvesOutsideItsDrive) {
    TempDir outside;
    outside.write("secret.stm", "s");
    TempDir dir;
    // The target file exists, so the error below comes from the link leading out of the drive, not
    // from a missing name.
    fs::create_directory_symlink(outside.path(), dir.path() / "link");
    const Drives drives(dir.path(), no_settings());
    EXPECT_EQ(error_number_of([&] { drives.host_path("A:\\LINK\\SECRET.STM"); }),
              disk_error::path_not_found);
    EXPECT_EQ(error_number_of([&] { drives.host_path("A:\\..\\x"); }), disk_error::path_not_found);
}

TEST(Drives, DeletingAFile) {
    TempDir dir;
    dir.write("old.stm", "x");
    const Drives drives(dir.path(), no_settings());
    drives.remove("A:\\OLD.STM");
    EXPECT_FALSE(fs::exists(dir.path() / "old.stm"));
    // The directory is still there, so the second removal reports a missing file rather than a
    // missing path.
    EXPECT_EQ(error_number_of([&] { drives.remove("A:\\OLD.STM"); }), disk_error::file_not_found);
}

} // namespace
} // namespace standutl
