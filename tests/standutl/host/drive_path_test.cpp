#include "standutl/host/disk_error.h"
#include "standutl/host/drive_path.h"
#include "standutl/host/file_steps.h"
#include "standutl/host/text_file.h"
#include "temp_dir.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace standutl {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::TempDir;

// How the way to a file is found: by the kernel (openat2), or one name at a time as on a kernel
// or in a container that refuses the call.
enum class Finder { kernel, walk_without_openat2, walk_where_openat2_is_forbidden };

std::string name_of(Finder finder) {
    switch (finder) {
    case Finder::kernel:
        return "Kernel";
    case Finder::walk_without_openat2:
        return "WalkWithoutOpenat2";
    case Finder::walk_where_openat2_is_forbidden:
        return "WalkWhereOpenat2IsForbidden";
    }
    return "?";
}

// Plays the finder, and changes the directory at the moment a path is about to be found.
class Moment : public FileStepWatcher {
public:
    explicit Moment(Finder finder) : finder_(finder) {}
    int before(FileStep, const fs::path&) override { return 0; }
    void finding(const fs::path& path) override {
        if (at_finding) {
            at_finding(path);
        }
    }
    int kernel_lookup_refusal() override {
        switch (finder_) {
        case Finder::kernel:
            return 0;
        case Finder::walk_without_openat2:
            return ENOSYS;
        case Finder::walk_where_openat2_is_forbidden:
            return EPERM;
        }
        return 0;
    }

    std::function<void(const fs::path&)> at_finding;

private:
    Finder finder_;
};

// A drive, a directory beside it that the drive does not reach, and a secret file there.
class DrivePaths : public testing::TestWithParam<Finder> {
protected:
    DrivePaths() {
        drive.write("real/FILE.TXT", "inside\r\n");
        fs::create_directories(drive.path() / "sub");
        secret = outside.write("secret.txt", "secret\r\n");
    }
    DrivePath on_drive(const fs::path& relative) const { return {drive.path(), relative}; }
    fs::path at(const fs::path& relative) const { return drive.path() / relative; }
    void link(const fs::path& target, const fs::path& name) const {
        fs::create_symlink(target, at(name));
    }
    // The file layer's refusal of the path, read and written: the message names the file, and
    // nothing outside the drive changes.
    void expect_refused(const fs::path& relative) {
        const auto outside_before = outside_files();
        for (const bool writing : {false, true}) {
            const std::string verb = writing ? "cannot write " : "cannot open ";
            try {
                if (writing) {
                    write_text_lines(on_drive(relative), {"written"});
                } else {
                    read_text_lines(on_drive(relative));
                }
                ADD_FAILURE() << relative << " was " << (writing ? "written" : "read");
            } catch (const DiskError& error) {
                EXPECT_EQ(error.number, disk_error::permission_denied) << relative;
                EXPECT_EQ(std::string(error.what()),
                          verb + at(relative).string() + ": a link leads off the drive");
            }
        }
        EXPECT_EQ(outside_files(), outside_before);
        EXPECT_EQ(read_file(secret), "secret\r\n");
    }
    std::map<std::string, std::string> outside_files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(outside.path())) {
            files[entry.path().filename().string()] = read_file(entry.path());
        }
        return files;
    }

    TempDir drive;
    TempDir outside;
    fs::path secret;
    Moment moment{GetParam()};
    WatchedFileSteps watched{moment};
};

// Links that stay on the drive work as the host's own: absolute or relative, to a file or to a
// directory on the way, and one up and back down. A write makes the file new where it lies and
// keeps the link.
TEST_P(DrivePaths, ALinkThatStaysOnTheDriveIsFollowed) {
    link(at("real/FILE.TXT"), "ABSOLUTE.TXT");
    link("real/FILE.TXT", "RELATIVE.TXT");
    link(at("real"), "ABSDIR");
    link("../real/FILE.TXT", "sub/UP.TXT");
    std::string written = "inside";
    for (const std::string relative :
         {"ABSOLUTE.TXT", "RELATIVE.TXT", "ABSDIR/FILE.TXT", "sub/UP.TXT"}) {
        EXPECT_EQ(read_text_lines(on_drive(relative)).lines, std::vector<std::string>{written})
            << relative;
        written = relative;
        write_text_lines(on_drive(relative), {relative});
        EXPECT_EQ(read_file(at("real/FILE.TXT")), relative + "\r\n");
    }
    for (const std::string link : {"ABSOLUTE.TXT", "RELATIVE.TXT", "ABSDIR", "sub/UP.TXT"}) {
        EXPECT_TRUE(fs::is_symlink(at(link))) << link;
    }
    append_text(on_drive("RELATIVE.TXT"), "more\r\n");
    EXPECT_EQ(read_file(at("real/FILE.TXT")), "sub/UP.TXT\r\nmore\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(at("real")), fs::directory_iterator()), 1);
}

TEST_P(DrivePaths, ALinkThatLeavesTheDriveIsRefused) {
    link(secret, "ABSOLUTE.TXT");
    link("../" + outside.path().filename().string() + "/secret.txt", "RELATIVE.TXT");
    link(outside.path(), "OUTDIR");
    link("../..", "sub/UP");
    link(at("real/../../" + outside.path().filename().string()), "DOTTED");
    const auto entries = [this] {
        return std::distance(fs::recursive_directory_iterator(drive.path()),
                             fs::recursive_directory_iterator());
    };
    const auto entries_before = entries();
    for (const fs::path& relative :
         {fs::path("ABSOLUTE.TXT"), fs::path("RELATIVE.TXT"), fs::path("OUTDIR/secret.txt"),
          "sub/UP" / outside.path().filename() / "secret.txt", fs::path("DOTTED/secret.txt")}) {
        expect_refused(relative);
    }
    // The drive's own files are as they were, and no temporary file is left there.
    EXPECT_EQ(read_file(at("real/FILE.TXT")), "inside\r\n");
    EXPECT_EQ(entries(), entries_before);
}

// The moment that a listing cannot see: a link put in the file's place, or in a directory's on
// the way, just before the file layer finds the path. The read and the write are refused.
TEST_P(DrivePaths, ALinkPutInAFilesPlaceAtTheLastMomentIsRefused) {
    moment.at_finding = [&](const fs::path& path) {
        if (path == at("real/FILE.TXT") && !fs::is_symlink(path)) {
            fs::remove(path);
            fs::create_symlink(secret, path);
        }
    };
    expect_refused("real/FILE.TXT");
}

TEST_P(DrivePaths, ADirectoryOnTheWaySwappedForALinkAtTheLastMomentIsRefused) {
    drive.write("sub/NOTES.TXT", "notes\r\n");
    outside.write("NOTES.TXT", "outside notes\r\n");
    moment.at_finding = [&](const fs::path& path) {
        if (path == at("sub/NOTES.TXT") && !fs::is_symlink(at("sub"))) {
            fs::rename(at("sub"), at("old-sub"));
            fs::create_directory_symlink(outside.path(), at("sub"));
        }
    };
    expect_refused("sub/NOTES.TXT");
    EXPECT_EQ(read_file(outside.path() / "NOTES.TXT"), "outside notes\r\n");
}

// A host path named outside any drive (on the command line) is followed wherever it leads.
TEST_P(DrivePaths, AHostPathOutsideTheDrivesFollowsItsLinks) {
    link(secret, "ABSOLUTE.TXT");
    EXPECT_EQ(read_text_lines(at("ABSOLUTE.TXT")).lines, std::vector<std::string>{"secret"});
    write_text_lines(at("ABSOLUTE.TXT"), {"named by the user"});
    EXPECT_EQ(read_file(secret), "named by the user\r\n");
    EXPECT_TRUE(fs::is_symlink(at("ABSOLUTE.TXT")));
}

TEST_P(DrivePaths, AMissingDirectoryOnTheWayIsPathNotFound) {
    for (const std::string relative : {"none/FILE.TXT", "real/FILE.TXT/x"}) {
        try {
            write_text_lines(on_drive(relative), {"x"});
            ADD_FAILURE() << relative;
        } catch (const DiskError& error) {
            EXPECT_EQ(error.number, disk_error::path_not_found) << relative;
            EXPECT_EQ(std::string(error.what()),
                      "cannot write " + at(relative).string() + ": no such directory");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Finders, DrivePaths,
                         testing::Values(Finder::kernel, Finder::walk_without_openat2,
                                         Finder::walk_where_openat2_is_forbidden),
                         [](const testing::TestParamInfo<Finder>& info) {
                             return name_of(info.param);
                         });

} // namespace
} // namespace standutl
