// The floor of a directory's re-save: the file work alone, with none of the program's own. Each
// design file of the directories is read whole; its design file and a profile of the same size
// are written to temporary files, one flush of the file system puts them on the disk, then each
// is renamed into place and the directory is flushed.
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string read_whole(const fs::path& path) {
    std::string bytes;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return bytes;
    }
    char buffer[65536];
    ssize_t count = 0;
    while ((count = ::read(file, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(file);
    return bytes;
}

bool write_temporary(const fs::path& temporary, const std::string& bytes) {
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        return false;
    }
    const bool written =
        ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return ::close(file) == 0 && written;
}

struct Staged {
    fs::path temporary;
    fs::path target;
};

bool resave_directory(const fs::path& directory) {
    std::vector<fs::path> designs;
    for (const auto& entry : fs::directory_iterator(directory)) {
        if (entry.path().extension() == ".MTD") {
            designs.push_back(entry.path());
        }
    }
    std::sort(designs.begin(), designs.end());
    std::vector<Staged> staged;
    for (const fs::path& design : designs) {
        const std::string bytes = read_whole(design);
        fs::path profile = design;
        profile.replace_extension(".MTP");
        for (const fs::path& target : {design, profile}) {
            fs::path temporary = target;
            temporary += ".tmp";
            if (!write_temporary(temporary, bytes)) {
                return false;
            }
            staged.push_back({temporary, target});
        }
        std::printf("%s done\n", design.filename().c_str());
    }
    const int handle = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0 || ::syncfs(handle) != 0) {
        return false;
    }
    for (const Staged& file : staged) {
        if (::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
            return false;
        }
    }
    const bool flushed = ::fsync(handle) == 0;
    ::close(handle);
    return flushed;
}

} // namespace

int main(int argc, char** argv) {
    int status = 0;
    for (int k = 1; k < argc; ++k) {
        if (!resave_directory(argv[k])) {
            std::perror(argv[k]);
            status = 2;
        }
    }
    return status;
}
