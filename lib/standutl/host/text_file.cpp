#include "standutl/host/text_file.h"

#include "standutl/format/cp437.h"
#include "standutl/host/descriptor.h"
#include "standutl/host/directory_lock.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/file_replacement.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace standutl {
namespace fs = std::filesystem;

namespace {

constexpr char dos_end_of_file = '\x1A';
constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

void refuse_unless_regular(const struct stat& status, const fs::path& path) {
    if (S_ISDIR(status.st_mode)) {
        throw DiskError(disk_error::permission_denied, path.string() + " is a directory");
    }
    if (!S_ISREG(status.st_mode)) {
        throw DiskError(disk_error::not_a_file,
                        path.string() + " is a device or a pipe, not a file");
    }
}

[[noreturn]] void throw_too_large(const fs::path& path) {
    throw DiskError(disk_error::too_large, path.string() + " is larger than " +
                                               std::to_string(largest_text_file / (1024 * 1024)) +
                                               " MB: not a text file of these programs");
}

// The whole file, read as far as the limit. Opening does not wait for a FIFO's writer, so that a
// FIFO is refused like a device.
std::string read_bytes(const DrivePath& drive_path) {
    const fs::path path = drive_path.host();
    const Descriptor file = open_for_reading(drive_path);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        throw_disk_error(errno, "cannot read " + path.string());
    }
    refuse_unless_regular(status, path);
    if (static_cast<std::size_t>(status.st_size) > largest_text_file) {
        throw_too_large(path);
    }
    // Read straight into the text, with room for one byte more than the file holds, so that the
    // end shows at once; a file that grows while it is read gets more room.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t length = 0;
    for (;;) {
        if (length == bytes.size()) {
            if (length > largest_text_file) {
                throw_too_large(path); // it grew while it was read
            }
            bytes.resize(2 * length);
        }
        const ssize_t count = ::read(file.get(), bytes.data() + length, bytes.size() - length);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            throw_disk_error(errno, "cannot read " + path.string());
        }
        if (count == 0) {
            break;
        }
        length += static_cast<std::size_t>(count);
    }
    if (length > largest_text_file) {
        throw_too_large(path);
    }
    bytes.resize(length);
    remember_file_start(status, bytes);
    return bytes;
}

// A file that is not there reads as empty; one that cannot be read is an error.
std::string bytes_or_nothing(const DrivePath& path) {
    try {
        return read_bytes(path);
    } catch (const DiskError& error) {
        if (error.number == disk_error::file_not_found ||
            error.number == disk_error::path_not_found) {
            return {}; // the write says what is missing
        }
        throw;
    }
}

std::string in_encoding(std::string_view cp437_text, FileEncoding encoding) {
    return encoding == FileEncoding::utf8 ? cp437::to_utf8(cp437_text) : std::string(cp437_text);
}

// The end-of-file marks that end the bytes.
std::size_t end_mark_length(std::string_view bytes) {
    const std::size_t kept = bytes.find_last_not_of(dos_end_of_file);
    return kept == std::string_view::npos ? bytes.size() : bytes.size() - kept - 1;
}

std::string_view without_byte_order_mark(std::string_view bytes) {
    if (bytes.starts_with(utf8_byte_order_mark) && cp437::is_valid_utf8(bytes)) {
        bytes.remove_prefix(utf8_byte_order_mark.size());
    }
    return bytes;
}

// Calls take(line) for each line of the characters, without its line end.
template <typename Take>
void for_each_line(std::string_view characters, Take take) {
    std::size_t start = 0;
    while (start < characters.size()) {
        std::size_t end = start;
        while (end < characters.size() && characters[end] != '\r' && characters[end] != '\n') {
            ++end;
        }
        take(characters.substr(start, end - start));
        start = end + 1;
        if (end < characters.size() && characters[end] == '\r' && start < characters.size() &&
            characters[start] == '\n') {
            ++start; // CR LF is one line end
        }
    }
}

// Whether the characters are their own lines read back: no CR to make a line end and no NUL to
// become a blank (memchr finds neither at a few bytes a cycle).
bool has_only_newline_line_ends(std::string_view characters) {
    return std::memchr(characters.data(), '\r', characters.size()) == nullptr &&
           std::memchr(characters.data(), '\0', characters.size()) == nullptr;
}

// How many line feeds the characters hold, eight at a time: each byte of a word that equals a
// line feed becomes a zero byte, and its zero bytes are counted exactly.
std::size_t line_feeds_in(std::string_view characters) {
    constexpr std::uint64_t line_feeds = 0x0A0A0A0A0A0A0A0Au;
    constexpr std::uint64_t low_bits = 0x7F7F7F7F7F7F7F7Fu;
    std::size_t count = 0;
    std::size_t place = 0;
    for (; place + sizeof(std::uint64_t) <= characters.size(); place += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, characters.data() + place, sizeof word);
        word ^= line_feeds;
        // The high bit of each byte that was zero, and of no other byte; moved to the low bit of
        // its byte, the bytes' sum gathers in the top byte of the product.
        const std::uint64_t zero_bytes = ~(((word & low_bits) + low_bits) | word | low_bits);
        count += static_cast<std::size_t>(((zero_bytes >> 7) * 0x0101010101010101u) >> 56);
    }
    return count +
           static_cast<std::size_t>(std::count(
               characters.begin() + static_cast<std::ptrdiff_t>(place), characters.end(), '\n'));
}

std::vector<std::string> split_lines(std::string_view characters) {
    std::vector<std::string> lines;
    // A line a line feed, and perhaps one more: the vector is made once (lines ended by a lone
    // carriage return, rare, make it grow).
    lines.reserve(line_feeds_in(characters) + 1);
    const bool holds_zero = characters.find('\0') != std::string_view::npos;
    for_each_line(characters, [&lines, holds_zero](std::string_view characters_of_line) {
        std::string& line = lines.emplace_back(characters_of_line);
        if (holds_zero) {
            std::replace(line.begin(), line.end(), '\0', ' ');
        }
    });
    return lines;
}

// What a whole rewrite writes: the lines with CR LF in UTF-8 (the old file's byte-order mark is
// kept before them as the file is written).
std::string whole_file_bytes(const std::vector<std::string>& lines) {
    std::size_t characters = 0;
    for (const std::string& line : lines) {
        characters += line.size() + 2;
    }
    std::string text(characters, '\0');
    char* place = text.data();
    for (const std::string& line : lines) {
        std::memcpy(place, line.data(), line.size());
        place += line.size();
        *place++ = '\r';
        *place++ = '\n';
    }
    // Nearly every file is ASCII, the same in UTF-8.
    return cp437::is_ascii(text) ? text : cp437::to_utf8(text);
}

void write_in_place(int descriptor, std::string_view bytes, const std::string& what) {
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

// The characters of a file's bytes, its end marks gone, in UTF-8 as the code page holds them.
std::string utf8_characters(std::string bytes) {
    bytes.resize(bytes.size() - end_mark_length(bytes));
    if (cp437::is_ascii(bytes)) {
        return bytes; // the same in either encoding, and without a mark
    }
    const std::string_view marked = without_byte_order_mark(bytes);
    return encoding_of(marked) == FileEncoding::utf8 ? cp437::within_code_page(marked)
                                                     : cp437::to_utf8(marked);
}

} // namespace

FileEncoding encoding_of(std::string_view bytes) {
    return cp437::is_valid_utf8(bytes) ? FileEncoding::utf8 : FileEncoding::cp437;
}

std::optional<std::string> existing_file_bytes(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > largest_text_file ||
        error) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

TextLines text_lines_from_bytes(std::string_view bytes) {
    bytes.remove_suffix(end_mark_length(bytes));
    bytes = without_byte_order_mark(bytes);
    TextLines text;
    text.encoding = encoding_of(bytes);
    text.lines = split_lines(text.encoding == FileEncoding::utf8 ? cp437::from_utf8(bytes)
                                                                 : std::string(bytes));
    return text;
}

TextLines read_text_lines(const DrivePath& path) {
    return text_lines_from_bytes(read_bytes(path));
}

std::string utf8_text_from_bytes(std::string bytes) {
    std::string characters = utf8_characters(std::move(bytes));
    if (has_only_newline_line_ends(characters)) {
        if (!characters.empty() && characters.back() != '\n') {
            characters += '\n';
        }
        return characters;
    }
    std::string text(characters.size() + 1, '\0');
    std::size_t length = 0;
    for_each_line(characters, [&text, &length](std::string_view line) {
        for (const char c : line) {
            text[length++] = c == '\0' ? ' ' : c;
        }
        text[length++] = '\n';
    });
    text.resize(length);
    return text;
}

std::string read_utf8_text(const DrivePath& path) {
    return utf8_text_from_bytes(read_bytes(path));
}

void write_text_lines(const DrivePath& path, const std::vector<std::string>& lines) {
    replace_file(path, whole_file_bytes(lines), utf8_byte_order_mark);
}

void StagedTextFiles::stage(const DrivePath& path, const std::vector<std::string>& lines) {
    auto pending = std::make_unique<PendingFile>(path, whole_file_bytes(lines),
                                                 PendingFile::Flush::later, utf8_byte_order_mark);
    const auto [place, added] = index_.try_emplace(path.host().string(), staged_.size());
    if (added) {
        staged_.push_back(std::move(pending));
        stages_.push_back({place->second, nullptr});
    } else {
        stages_.push_back(
            {place->second, std::exchange(staged_[place->second], std::move(pending))});
    }
}

void StagedTextFiles::take_back_to(std::size_t mark) {
    while (stages_.size() > mark) {
        Staging staging = std::move(stages_.back());
        stages_.pop_back();
        if (staging.earlier) {
            staged_[staging.place] = std::move(staging.earlier);
            continue;
        }
        // A path staged for the first time is the last one staged.
        index_.erase(staged_.back()->shown().string());
        staged_.pop_back();
    }
}

void StagedTextFiles::commit() {
    std::vector<std::unique_ptr<PendingFile>> staged = std::move(staged_);
    staged_.clear();
    index_.clear();
    stages_.clear();
    put_in_place_together(staged);
}

void StagedTextFiles::discard() {
    stages_.clear();
    staged_.clear();
    index_.clear();
}

void append_text(const DrivePath& path, std::string_view text) {
    const DirectoryLock held(path.directory(), path.host().string());
    const std::string old_bytes = bytes_or_nothing(path);
    const std::size_t body = old_bytes.size() - end_mark_length(old_bytes);
    std::string bytes = old_bytes.substr(0, body);
    bytes += in_encoding(text, encoding_of(old_bytes));
    bytes += old_bytes.substr(body);
    replace_file(path, bytes);
}

void append_in_place(const fs::path& path, std::string_view text) {
    Descriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        throw_disk_error(errno, "cannot open " + path.string() + " for appending");
    }
    struct stat status {};
    const bool regular = ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode);
    const off_t old_size = regular ? status.st_size : 0;
    std::string old_bytes(static_cast<std::size_t>(std::max<off_t>(old_size, 0)), '\0');
    if (old_size > 0 && ::pread(file.get(), old_bytes.data(), old_bytes.size(), 0) != old_size) {
        throw_disk_error(errno, "cannot read " + path.string());
    }
    const std::string what = "cannot append to " + path.string();
    try {
        write_in_place(file.get(), in_encoding(text, encoding_of(old_bytes)), what);
        if (regular && ::fsync(file.get()) != 0) {
            throw_disk_error(errno, what);
        }
    } catch (...) {
        if (regular && ::ftruncate(file.get(), old_size) != 0) {
            // The file keeps what was written; the error still reports the failure.
        }
        throw;
    }
    if (file.close() != 0) {
        throw_disk_error(errno, what);
    }
}

} // namespace standutl
