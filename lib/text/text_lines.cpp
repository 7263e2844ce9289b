/*
 * Fills a caller's table of text lines from a DOS text file and writes it back. load_text reads
 * the whole file through lines_of, copies what fits into the table and leaves its verdict both in
 * the library's menu_word and in the return value. save_text looks at that same menu_word first,
 * so what it holds by then decides whether anything is written.
 */
#include "text/text_lines.h"

#include "standutl/dialogs/status_notice.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace text {
namespace {

namespace disk_error = standutl::disk_error;

// A drive that is not ready counts as no file, like a missing name or directory; lines_of passes
// other disk errors on.
bool is_missing(const standutl::DiskError& error) {
    return error.number == disk_error::file_not_found ||
           error.number == disk_error::path_not_found ||
           error.number == disk_error::drive_not_ready;
}

// The file's lines, or nothing when no file has the name.
std::optional<std::vector<std::string>> lines_of(standutl::Context& context,
                                                 std::string_view file) {
    try {
        const standutl::DrivePath path = context.drives.drive_path(file);
        std::error_code error;
        if (!std::filesystem::is_regular_file(path.host(), error)) {
            return std::nullopt;
        }
        return standutl::read_text_lines(path).lines;
    } catch (const standutl::DiskError& error) {
        if (is_missing(error)) {
            return std::nullopt;
        }
        throw;
    }
}

// Trailing blanks do not count: a line of 90 characters that ends in 10 blanks fits.
bool fits_a_line(const std::string& line) {
    return standutl::trim_trailing_blanks(line).size() <= static_cast<std::size_t>(loaded_width);
}

} // namespace

TextLoad load_text(standutl::Context& context, TextTable& table, std::string_view file, int lines) {
    // A negative count becomes 0 before the cast, which would otherwise make it a huge size.
    const std::size_t wanted = static_cast<std::size_t>(std::max(lines, 0));
    const std::optional<std::vector<std::string>> read = lines_of(context, file);
    if (table.size() < wanted) {
        table.resize(wanted);
    }
    const std::string blank_line(loaded_width, ' ');
    for (std::size_t index = 0; index < wanted; ++index) {
        // A line from the file keeps its own length, and entries past the wanted ones keep what
        // they held.
        table[index] = read && index < read->size() ? (*read)[index] : blank_line;
    }
    if (!read) {
        context.lib.menu_word = no_file_word;
        return TextLoad::no_file;
    }
    // By now the table has the first lines, so an overflow leaves the beginning of the text in it,
    // with long lines uncut.
    if (read->size() > wanted || !std::all_of(read->begin(), read->end(), fits_a_line)) {
        context.lib.menu_word = overflow_word;
        return TextLoad::overflow;
    }
    context.lib.menu_word.clear();
    return TextLoad::loaded;
}

bool save_text(standutl::Context& context, const TextTable& table, std::string_view file,
               int lines) {
    if (context.lib.menu_word == abandoned_word) {
        return true;
    }
    std::vector<std::string> written;
    for (int number = 1; number <= lines; ++number) {
        const std::size_t index = static_cast<std::size_t>(number - 1);
        // A table shorter than the count gives empty lines for the rest.
        written.push_back(index < table.size() ? table[index] : std::string());
    }
    try {
        standutl::write_text_lines(context.drives.drive_path(file), written);
    } catch (const standutl::DiskError& error) {
        standutl::show_notice(context, "Text not saved: cannot write " + std::string(file) +
                                           " (disk error " + std::to_string(error.number) + ")");
        return false;
    }
    return true;
}

} // namespace text
