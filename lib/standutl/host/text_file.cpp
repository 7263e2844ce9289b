#include "standutl/host/text_file.h"

#include "standutl/format/cp437.h"
#include "standutl/host/disk_error.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace standutl {
namespace fs = std::filesystem;

namespace {

constexpr char dos_end_of_file = '\x1A';

std::string read_bytes(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) {
        throw DiskError(disk_error::permission_denied, path.string() + " is a directory");
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    if (descriptor < 0) {
        throw_disk_error(errno, "cannot open " + path.string());
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            const int read_error = errno;
            ::close(descriptor);
            throw_disk_error(read_error, "cannot read " + path.string());
        }
        if (count == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return bytes;
}

std::string in_encoding(std::string_view cp437_text, FileEncoding encoding) {
    return encoding == FileEncoding::utf8 ? cp437::to_utf8(cp437_text) : std::string(cp437_text);
}

// A file that cannot be made because its directory is missing: path not found, not file not found.
[[noreturn]] void throw_creation_error(int error, const fs::path& path, const std::string& what) {
    std::error_code status_error;
    const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (error == ENOENT && !fs::is_directory(directory, status_error)) {
        throw DiskError(disk_error::path_not_found, what + ": no such directory");
    }
    throw_disk_error(error, what);
}

void write_all(int descriptor, std::string_view bytes, const std::string& what) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw_disk_error(errno, what);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string crlf_bytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += cp437::to_utf8(line);
        bytes += "\r\n";
    }
    return bytes;
}

fs::path directory_of(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Writes the bytes to a new temporary file beside the path, with the old file's permissions (or
// the default ones), flushed to the disk when asked; returns its name. Throws DiskError, leaving
// no temporary file behind.
std::string write_temporary(const fs::path& path, std::string_view bytes, bool flush) {
    std::string temporary =
        (directory_of(path) / ("." + path.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        throw_creation_error(errno, path, "cannot write " + path.string());
    }
    try {
        struct stat old_file {};
        if (::stat(path.c_str(), &old_file) == 0) {
            ::fchmod(descriptor, old_file.st_mode & 07777);
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            ::fchmod(descriptor, 0666 & ~mask);
        }
        write_all(descriptor, bytes, "cannot write " + path.string());
        if (flush && ::fsync(descriptor) != 0) {
            throw_disk_error(errno, "cannot write " + path.string());
        }
        if (::close(descriptor) != 0) {
            throw_disk_error(errno, "cannot write " + path.string());
        }
    } catch (...) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        throw;
    }
    return temporary;
}

// Puts a written temporary file in the place of the file; throws DiskError after removing it.
void rename_over(const std::string& temporary, const fs::path& path) {
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw_disk_error(error, "cannot write " + path.string());
    }
}

} // namespace

FileEncoding encoding_of(std::string_view bytes) {
    return cp437::is_valid_utf8(bytes) ? FileEncoding::utf8 : FileEncoding::cp437;
}

TextLines read_text_lines(const fs::path& path) {
    std::string bytes = read_bytes(path);
    if (!bytes.empty() && bytes.back() == dos_end_of_file) {
        bytes.pop_back();
    }
    TextLines text;
    text.encoding = encoding_of(bytes);
    const std::string characters =
        text.encoding == FileEncoding::utf8 ? cp437::from_utf8(bytes) : bytes;
    std::size_t start = 0;
    while (start < characters.size()) {
        std::size_t end = characters.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) {
            end = characters.size();
        }
        std::size_t line_end = end;
        if (line_end > start && characters[line_end - 1] == '\r') {
            --line_end;
        }
        text.lines.push_back(characters.substr(start, line_end - start));
        start = end + 1;
    }
    return text;
}

void write_text_lines(const fs::path& path, const std::vector<std::string>& lines) {
    rename_over(write_temporary(path, crlf_bytes(lines), true), path);
}

StagedTextFiles::~StagedTextFiles() {
    discard();
}

void StagedTextFiles::stage(const fs::path& path, const std::vector<std::string>& lines) {
    const std::string temporary = write_temporary(path, crlf_bytes(lines), false);
    const auto [place, added] = index_.try_emplace(path.string(), staged_.size());
    if (added) {
        staged_.push_back({path, temporary});
        return;
    }
    ::unlink(staged_[place->second].temporary.c_str());
    staged_[place->second].temporary = temporary;
}

void StagedTextFiles::commit() {
    std::vector<Staged> staged = std::move(staged_);
    staged_.clear();
    index_.clear();
    std::size_t renamed = 0;
    try {
        sync_file_systems(staged);
        for (; renamed < staged.size(); ++renamed) {
            rename_over(staged[renamed].temporary, staged[renamed].path);
        }
        sync_directories(staged);
    } catch (...) {
        for (std::size_t left = renamed; left < staged.size(); ++left) {
            ::unlink(staged[left].temporary.c_str());
        }
        throw;
    }
}

void StagedTextFiles::discard() {
    for (const Staged& file : staged_) {
        ::unlink(file.temporary.c_str());
    }
    staged_.clear();
    index_.clear();
}

// One sync for each file system that holds staged files: every temporary file is on the disk
// before the first rename.
void StagedTextFiles::sync_file_systems(const std::vector<Staged>& staged) {
    std::set<dev_t> synced;
    for (const Staged& file : staged) {
        struct stat status {};
        if (::stat(file.temporary.c_str(), &status) != 0 || !synced.insert(status.st_dev).second) {
            continue;
        }
        const int descriptor = ::open(file.temporary.c_str(), O_RDONLY);
        if (descriptor < 0) {
            throw_disk_error(errno, "cannot write " + file.path.string());
        }
        const int result = ::syncfs(descriptor);
        const int error = errno;
        ::close(descriptor);
        if (result != 0) {
            throw_disk_error(error, "cannot write " + file.path.string());
        }
    }
}

// The renames themselves made lasting: one flush of each directory.
void StagedTextFiles::sync_directories(const std::vector<Staged>& staged) {
    std::set<std::string> synced;
    for (const Staged& file : staged) {
        const std::string directory = directory_of(file.path).string();
        if (!synced.insert(directory).second) {
            continue;
        }
        const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
        if (descriptor >= 0) {
            ::fsync(descriptor);
            ::close(descriptor);
        }
    }
}

void append_text(const fs::path& path, std::string_view text) {
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND, 0666);
    if (descriptor < 0) {
        throw_creation_error(errno, path, "cannot open " + path.string() + " for appending");
    }
    const off_t old_size = ::lseek(descriptor, 0, SEEK_END);
    std::string old_bytes(static_cast<std::size_t>(std::max<off_t>(old_size, 0)), '\0');
    if (old_size > 0 && ::pread(descriptor, old_bytes.data(), old_bytes.size(), 0) != old_size) {
        const int error = errno;
        ::close(descriptor);
        throw_disk_error(error, "cannot read " + path.string());
    }
    try {
        write_all(descriptor, in_encoding(text, encoding_of(old_bytes)),
                  "cannot append to " + path.string());
        if (::fsync(descriptor) != 0) {
            throw_disk_error(errno, "cannot append to " + path.string());
        }
    } catch (...) {
        if (::ftruncate(descriptor, old_size) != 0) {
            // The file keeps what was written; the error below still reports the failure.
        }
        ::close(descriptor);
        throw;
    }
    if (::close(descriptor) != 0) {
        throw_disk_error(errno, "cannot append to " + path.string());
    }
}

} // namespace standutl
