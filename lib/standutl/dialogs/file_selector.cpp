#include "standutl/dialogs/file_selector.h"

#include "standutl/dialogs/field_editor.h"
#include "standutl/dialogs/option_line.h"
#include "standutl/dialogs/option_list.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/format/file_descriptions.h"
#include "standutl/format/number_text.h"
#include "standutl/format/picture_mask.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace standutl {
namespace {

constexpr std::size_t most_files = 305;
constexpr int page_length = 14;
constexpr int first_list_row = 4;
constexpr int confirm_row = 21;
constexpr int dir_field_col = 36;
constexpr int dir_shown_col = 60;
constexpr std::size_t dir_shown_length = 20;
constexpr std::size_t dir_field_room = 21;
constexpr std::size_t typed_name_width = 8;
constexpr std::chrono::milliseconds warning_time{2000};

constexpr std::string_view drive_letters = "A/B/C/D/E/F/G/H/I/J/K/L/M/N/O/P/Q/R/S/T/U/V/W/X/Y/Z";
constexpr std::string_view page_heading = "Num  File           Description (if any)";
// A file's number: right-aligned in three places, then two blanks before its name. The list's
// entries are the same three places, drawn over them.
constexpr std::string_view number_mask = "###  ";
constexpr std::string_view number_entry_mask = "###";
constexpr int list_col = 1;
constexpr std::string_view name_mask = "\\             \\";
constexpr int described_col = 21; // where a description starts, after the number and the name

namespace option {
constexpr std::string_view menu = "Abandon/Change disk spec/Make disk spec CURDIR/Delete a file";
constexpr int change_disk_spec = 2;
constexpr int make_curdir = 3;
constexpr int delete_a_file = 4;
constexpr std::string_view disk_error_menu = "Respecify/Abandon disk operation";
constexpr int respecify = 1;
constexpr std::string_view confirm_menu = "No! Don't!/Yes, do it";
constexpr int no = 1;
constexpr int yes = 2;
} // namespace option

// The plain listing of "Change disk spec": names in columns, as many as fit above the field.
constexpr int listing_columns = 5;
constexpr int listing_rows = 20;
constexpr std::size_t listing_width = ScreenGrid::cols / listing_columns;

struct Entry {
    std::string name;        // as the directory search gives it: upper case, no directory
    std::string description; // empty until looked up
};

std::string with_backslash(std::string dir) {
    if (!dir.empty() && dir.back() != '\\') {
        dir += '\\';
    }
    return dir;
}

// The number of a typed answer that begins with a digit, read from its leading digits.
std::size_t leading_number(std::string_view answer) {
    std::size_t number = 0;
    for (const char c : answer) {
        if (c < '0' || c > '9') {
            break;
        }
        number =
            std::min<std::size_t>(number * 10 + static_cast<std::size_t>(c - '0'), most_files + 1);
    }
    return number;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

class FileSelector {
public:
    FileSelector(Context& context, std::string_view title, std::string& dir, std::string_view ext,
                 std::string& confirm, ExistingFile existing)
        : context_(context), console_(context.console), title_(title), dir_(dir), ext_(ext),
          confirm_(confirm), existing_(existing), fileonly_(context.lib.menu_word == "FILEONLY") {}

    std::string run();

private:
    // What comes after a choice on the page.
    enum class Next { same_page, next_page, reread, finished };

    void take_last_dir();
    void ask_drive();
    void read_directory();
    void show_page();
    void show_entry(int number);
    Next choose_on_page();
    std::string ask_typed_name(std::string_view prompt);
    Next ask_new_name();
    Next options_menu();
    Next change_disk_spec();
    bool show_plain_listing();
    Next ask_file_to_delete();
    Next take_name(const std::string& answer, bool deleting);
    bool confirmed(const std::string& shown_name, const std::string& path, bool deleting);
    void delete_file(const std::string& path);
    void blank_rows(int first, int last);
    void forget_descriptions();
    void show_title(int row);
    int count() const { return static_cast<int>(entries_.size()); }

    Context& context_;
    Console& console_;
    std::string title_;
    std::string& dir_;
    std::string ext_;
    std::string& confirm_;
    ExistingFile existing_;
    bool fileonly_;
    std::vector<Entry> entries_;
    int top_ = 1;
    int bottom_ = 0;
    int shown_ = 0;
    std::string result_;
};

std::string FileSelector::run() {
    take_last_dir();
    ask_drive();
    for (;;) {
        read_directory();
        top_ = 1;
        Next next = Next::same_page;
        while (next != Next::reread) {
            if (next == Next::next_page) {
                top_ = bottom_ + 1;
            }
            show_page();
            next = choose_on_page();
            if (next == Next::finished) {
                return result_;
            }
        }
    }
}

void FileSelector::take_last_dir() {
    LibState& lib = context_.lib;
    if (!lib.last_dir.empty()) {
        dir_ = lib.last_dir;
    } else {
        lib.last_dir = dir_;
    }
    dir_ = with_backslash(dir_);
}

void FileSelector::show_title(int row) {
    print_centred(context_, title_, row, colour::green);
    console_.set_colour(colour::white);
}

void FileSelector::ask_drive() {
    console_.set_window();
    console_.clear_screen();
    show_title(3);
    console_.locate(20, 1);
    console_.print_text("Select disk drive");
    const char current = dir_.empty() ? ' ' : to_upper(dir_.substr(0, 1))[0];
    const std::size_t place = drive_letters.find(current);
    context_.lib.menu_choice =
        current != '/' && place != std::string_view::npos ? static_cast<double>(place / 2 + 1) : 0;
    option_line(context_, drive_letters);
    const std::string chosen = context_.lib.menu_word;
    if (chosen.empty() || chosen[0] != current) {
        dir_ = chosen + ":\\";
    }
}

void FileSelector::read_directory() {
    console_.clear_screen();
    show_title(3);
    std::vector<std::string> names;
    try {
        names = context_.drives.list(dir_, "*." + ext_);
    } catch (const DiskError&) {
        // A drive without a disk, or a directory that is not there or cannot be read: no files.
    }
    if (names.size() > most_files) {
        console_.clear_screen();
        console_.print_text("WARNING: Only" + number_item(most_files) +
                            "files read in; remainder ignored");
        if (console_.key_within(warning_time)) {
            console_.read_key();
        }
        names.resize(most_files);
    }
    std::stable_sort(names.begin(), names.end());
    entries_.clear();
    for (std::string& name : names) {
        entries_.push_back({std::move(name), {}});
    }
}

void FileSelector::forget_descriptions() {
    for (Entry& entry : entries_) {
        entry.description.clear();
    }
}

void FileSelector::show_entry(int number) {
    Entry& entry = entries_[number - 1];
    if (entry.description.empty()) {
        entry.description = file_description(context_, dir_, entry.name);
        if (entry.description == "NEW" || entry.description == "NO FILE") {
            entry.description.clear();
        }
    }
    console_.set_colour(colour::green);
    console_.print_using(number_mask, number);
    console_.set_colour(colour::white);
    console_.print_using(name_mask, {entry.name});
    // A long description is cut at the row's end, so that it cannot push the list out of line.
    console_.print_text(entry.description.substr(0, ScreenGrid::cols - described_col + 1));
}

void FileSelector::show_page() {
    if (top_ > count()) {
        top_ = 1;
    }
    bottom_ = std::min(top_ + page_length - 1, count());
    console_.clear_screen();
    show_title(1);
    console_.set_colour(colour::cyan);
    console_.locate(3, 1);
    console_.print_text(page_heading);
    console_.set_colour(colour::white);
    shown_ = 0;
    for (int number = top_; number <= bottom_; ++number) {
        console_.locate(first_list_row + shown_, 1);
        if (!console_.read_key().empty()) {
            console_.set_colour(colour::red);
            console_.print_text("-- Listing aborted --");
            console_.set_colour(colour::white);
            break;
        }
        show_entry(number);
        ++shown_;
    }
    console_.locate(status_row, 1);
    console_.print_text("Total files: ", LineEnd::none);
    console_.set_colour(colour::cyan);
    console_.print_text(number_bare(count()), LineEnd::none);
    console_.locate(status_row, dir_shown_col);
    console_.print_text(dir_.substr(0, dir_shown_length), LineEnd::none);
    console_.set_colour(colour::white);
}

FileSelector::Next FileSelector::choose_on_page() {
    std::string list;
    for (int number = top_; number < top_ + shown_; ++number) {
        list += format_using(number_entry_mask, static_cast<double>(number)) + "/";
    }
    list += "ENTER NEW FILENAME/OPTIONS/PAGE ON";
    const int enter_new_filename = shown_ + 1;
    const int options = shown_ + 2;
    const int page_on = shown_ + 3;
    LibState& lib = context_.lib;
    lib.menu_choice = count() == 0 ? enter_new_filename : page_on;
    lib.list_fg = colour::green;
    option_list(context_, list, first_list_row, list_col, 0);
    const double choice = lib.menu_choice;
    if (choice == page_down_choice || choice == page_on) {
        return Next::next_page;
    }
    if (choice == enter_new_filename) {
        return ask_new_name();
    }
    if (choice == options) {
        return options_menu();
    }
    // A file number, or PgUp anywhere: the highlighted entry's text is the answer.
    return take_name(trim_leading_blanks(lib.menu_word), false);
}

// The prompt at the cursor, then a field of eight blanks for a name or a number.
std::string FileSelector::ask_typed_name(std::string_view prompt) {
    console_.print_text(prompt, LineEnd::none);
    std::string buffer(typed_name_width, ' ');
    int row = 0;
    int col = 0;
    return edit_field(context_, buffer, row, col);
}

FileSelector::Next FileSelector::ask_new_name() {
    clear_prompt_line(context_);
    const std::string answer = ask_typed_name("Give new filename: ");
    if (answer.empty()) {
        return Next::next_page;
    }
    return take_name(answer, false);
}

FileSelector::Next FileSelector::options_menu() {
    context_.lib.menu_choice = 1;
    option_line(context_, option::menu);
    switch (static_cast<int>(context_.lib.menu_choice)) {
    case option::change_disk_spec:
        return change_disk_spec();
    case option::make_curdir:
        dir_ = Drives::current_directory('A');
        forget_descriptions();
        return Next::reread;
    case option::delete_a_file:
        return ask_file_to_delete();
    default:
        // "Abandon", and PgUp or PgDn, which leave the line without a choice.
        result_.clear();
        return Next::finished;
    }
}

FileSelector::Next FileSelector::change_disk_spec() {
    if (context_.options.selector_lists_directories && !show_plain_listing()) {
        result_.clear();
        return Next::finished;
    }
    std::string buffer = dir_ + std::string(dir_field_room, ' ');
    int row = status_row;
    int col = dir_field_col;
    const std::string answer = edit_field(context_, buffer, row, col);
    dir_ = to_upper(answer);
    if (dir_.empty() || dir_.back() != '\\') {
        dir_ += '\\';
    }
    forget_descriptions();
    return Next::reread;
}

// The entries of dir without an extension (as a rule its sub-directories). A listing that fails
// offers to try again, for the user may put a disk in meanwhile; false when the user abandons.
bool FileSelector::show_plain_listing() {
    for (;;) {
        console_.clear_screen();
        try {
            const std::vector<std::string> names =
                context_.drives.list(dir_, "*.", Drives::Listing::files_and_directories);
            const std::size_t room = listing_columns * listing_rows;
            for (std::size_t index = 0; index < names.size() && index < room; ++index) {
                console_.locate(static_cast<int>(index / listing_columns) + 1,
                                static_cast<int>(index % listing_columns * listing_width) + 1);
                console_.print_text(names[index].substr(0, listing_width - 1), LineEnd::none);
            }
            if (names.size() > room) {
                console_.locate(listing_rows + 1, 1);
                console_.print_text(
                    "... and" + number_item(static_cast<double>(names.size() - room)) + "more",
                    LineEnd::none);
            }
            return true;
        } catch (const DiskError& error) {
            console_.locate(status_row, 1);
            console_.print_text("Disk error (" + std::to_string(error.number) + ")");
            context_.lib.menu_choice = option::respecify;
            option_line(context_, option::disk_error_menu);
            if (context_.lib.menu_choice != option::respecify) {
                return false;
            }
        }
    }
}

void FileSelector::blank_rows(int first, int last) {
    for (int row = first; row <= last; ++row) {
        console_.locate(row, 1);
        console_.print_text(std::string(ScreenGrid::cols, ' '), LineEnd::none);
    }
}

FileSelector::Next FileSelector::ask_file_to_delete() {
    blank_rows(confirm_row, prompt_row);
    console_.locate(status_row, 1);
    const std::string answer = ask_typed_name("Give number or name of file to delete ");
    if (answer.empty()) {
        return Next::same_page;
    }
    confirm_ = "Y";
    return take_name(answer, true);
}

FileSelector::Next FileSelector::take_name(const std::string& answer, bool deleting) {
    std::string name;
    if (!answer.empty() && is_digit(answer[0])) {
        const std::size_t number = leading_number(answer);
        if (number < 1 || number > entries_.size()) {
            show_notice(context_, "There is no file number " + answer);
            return Next::same_page;
        }
        name = entries_[number - 1].name;
    } else {
        name = to_lower(answer + "." + ext_);
    }
    const std::string path = dir_ + name;
    std::string chosen = fileonly_ ? name : path;
    if (to_upper(confirm_) == "Y" && !confirmed(chosen, path, deleting)) {
        chosen.clear();
    }
    if (deleting) {
        if (!chosen.empty()) {
            delete_file(path);
        }
        forget_descriptions();
        return Next::reread;
    }
    result_ = chosen;
    if (!result_.empty()) {
        context_.lib.last_dir = dir_;
    }
    return Next::finished;
}

// "Create file" for a typed name that is new; every other name, and a typed name of a file that
// is there, would change a file and gets "No! Don't!" as its default: "Append to file" when the
// caller appends to it, "Overwrite file" when it writes it anew or the user deletes it.
bool FileSelector::confirmed(const std::string& shown_name, const std::string& path,
                             bool deleting) {
    blank_rows(confirm_row, status_row);
    bool exists = false;
    try {
        exists = context_.drives.exists(path);
    } catch (const DiskError&) {
    }
    const bool creates = shown_name != to_upper(shown_name) && !exists;
    console_.locate(confirm_row, 1);
    if (creates) {
        console_.set_colour(colour::green);
        console_.print_text("Create file ", LineEnd::none);
    } else {
        console_.set_colour(colour::red);
        const bool appends = existing_ == ExistingFile::appended && !deleting;
        console_.print_text(appends ? "Append to file " : "Overwrite file ", LineEnd::none);
    }
    console_.set_colour(colour::white);
    console_.print_text(shown_name);
    context_.lib.menu_choice = creates ? option::yes : option::no;
    option_line(context_, option::confirm_menu);
    // Only "Yes, do it" goes ahead; PgUp or PgDn leave the line without a yes.
    return context_.lib.menu_choice == option::yes;
}

void FileSelector::delete_file(const std::string& path) {
    try {
        context_.drives.remove(path);
    } catch (const DiskError& error) {
        // The question and its choices are answered: only the notice stays.
        blank_rows(confirm_row, prompt_row);
        if (error.number == disk_error::file_not_found) {
            show_notice(context_, "There is no file " + path);
        } else {
            show_notice(context_, "Cannot delete " + path + " (disk error " +
                                      std::to_string(error.number) + ")");
        }
    }
}

} // namespace

std::string select_file(Context& context, std::string_view title, std::string& dir,
                        std::string_view ext, std::string& confirm, ExistingFile existing) {
    return FileSelector(context, title, dir, ext, confirm, existing).run();
}

} // namespace standutl
