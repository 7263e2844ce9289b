#include "standutl/screen/terminal_console.h"

#include "standutl/format/cp437.h"
#include "standutl/host/descriptor.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"

#define NCURSES_WIDECHAR 1
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace standutl {
namespace {

volatile std::sig_atomic_t caught_signal = 0;
std::atomic<bool> terminal_taken{false};
SCREEN* the_screen = nullptr;
// The terminal's control string that takes every attribute off, for a crash's way out.
const char* attributes_off = nullptr;

// Signals that ask the program to stop. In a key wait, inside curses or while an outside program
// has the terminal, a stop signal is noted and ends the wait, and main() restores the terminal on
// the way out; so too in work that holds the stop signals, which stops at its next step. Anywhere
// else the program is computing, and there the handler restores the terminal and ends the program
// itself, so that no computation can keep it from stopping.
constexpr std::array stop_signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// Signals of a crash: the terminal is restored before the program dies.
constexpr std::array fatal_signals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Above 0 while a stop signal is only noted: in a wait, in curses, while suspended.
std::atomic<int> signals_noted_only{0};
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

// The self-pipe of the stop signals: a handler that notes a signal also writes a byte into it,
// and a key wait watches it together with the terminal, so that the wait ends however late in
// it the signal comes, and an idle program sleeps until a key or a signal wakes it.
std::array<int, 2> signal_pipe = {-1, -1};

} // namespace

// The stretch of code in which a stop signal is only noted.
StopSignalsHeld::StopSignalsHeld() {
    ++signals_noted_only;
}

StopSignalsHeld::~StopSignalsHeld() {
    --signals_noted_only;
}

namespace {

extern "C" void die_restoring_terminal(int number) {
    TerminalConsole::restore_after_fatal_signal();
    std::signal(number, SIG_DFL);
    std::raise(number); // delivered when the handler returns
}

extern "C" void note_stop_signal(int number) {
    if (signals_noted_only.load() == 0) {
        die_restoring_terminal(number);
        return;
    }
    caught_signal = number;
    if (signal_pipe[1] >= 0) {
        const int saved_errno = errno;
        if (::write(signal_pipe[1], "!", 1) < 0) {
            // A full pipe already wakes the wait.
        }
        errno = saved_errno;
    }
}

void open_signal_pipe() {
    if (signal_pipe[0] < 0 && ::pipe2(signal_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        signal_pipe = {-1, -1}; // waits then look at the signals every second instead
    }
}

void drain_signal_pipe() {
    char bytes[64];
    while (signal_pipe[0] >= 0 && ::read(signal_pipe[0], bytes, sizeof bytes) > 0) {
    }
}

void install_signal_handlers() {
    open_signal_pipe();
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = note_stop_signal;
    action.sa_flags = 0; // no SA_RESTART: a waiting poll() returns at once
    for (const int number : stop_signals) {
        sigaction(number, &action, nullptr);
    }
    action.sa_handler = die_restoring_terminal;
    action.sa_flags = SA_RESETHAND;
    for (const int number : fatal_signals) {
        sigaction(number, &action, nullptr);
    }
}

void restore_default_signals() {
    for (const int number : stop_signals) {
        std::signal(number, SIG_DFL);
    }
    for (const int number : fatal_signals) {
        std::signal(number, SIG_DFL);
    }
}

void choose_utf8_locale() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

// The terminal's string for a capability; nullptr when it has none (absent or cancelled) or the
// name is no string capability.
const char* terminal_string(const char* capability) {
    const char* text = tigetstr(capability);
    return text != reinterpret_cast<char*>(-1) ? text : nullptr;
}

// The terminal's control string for a capability; empty when it has none.
std::string control_string(const char* capability) {
    const char* text = terminal_string(capability);
    return text != nullptr ? text : "";
}

std::string with_parameters(const std::string& control, int first, int second = 0) {
    const char* text = tiparm(control.c_str(), first, second);
    return text != nullptr ? text : "";
}

bool has_flag(const char* capability) {
    return tigetflag(capability) > 0;
}

// Writes the bytes whole; a terminal that has gone takes nothing more.
void write_to_terminal(std::string_view bytes) {
    write_whole(STDOUT_FILENO, bytes);
}

// The curses colour of a console colour: the order of blue/red and cyan/brown differs.
constexpr std::array<short, 8> curses_colour_of = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                   COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                   COLOR_YELLOW, COLOR_WHITE};

struct CursesKey {
    int code;
    unsigned char scan;
};

// Keys that curses knows by a code of its own.
constexpr CursesKey extended_keys[] = {
    {KEY_BTAB, keys::scan::shift_tab}, {KEY_HOME, keys::scan::home},
    {KEY_FIND, keys::scan::home},      {KEY_A1, keys::scan::home},
    {KEY_END, keys::scan::end},        {KEY_SELECT, keys::scan::end},
    {KEY_C1, keys::scan::end},         {KEY_UP, keys::scan::up},
    {KEY_DOWN, keys::scan::down},      {KEY_LEFT, keys::scan::left},
    {KEY_RIGHT, keys::scan::right},    {KEY_PPAGE, keys::scan::page_up},
    {KEY_A3, keys::scan::page_up},     {KEY_NPAGE, keys::scan::page_down},
    {KEY_C3, keys::scan::page_down},   {KEY_IC, keys::scan::insert},
    {KEY_DC, keys::scan::del},         {KEY_F(11), keys::scan::f11},
    {KEY_F(12), keys::scan::f12},
};

// Function keys: F1-F10, then with Shift (curses F13-F22) and with Ctrl (curses F25-F34).
struct FunctionKeyBlock {
    int first_curses_key;
    unsigned char first_scan;
};
constexpr FunctionKeyBlock function_key_blocks[] = {
    {1, keys::scan::f1}, {13, keys::scan::shift_f1}, {25, keys::scan::ctrl_f1}};
constexpr int function_keys_per_block = 10;

// Keys with Ctrl that terminfo names as extended capabilities (tmux-256color), or that a
// terminal sends in the xterm form without describing them (screen-256color).
struct ModifiedKey {
    const char* capability;
    const char* xterm_sequence;
    unsigned char scan;
};
constexpr ModifiedKey modified_keys[] = {
    {"kLFT5", "\033[1;5D", keys::scan::ctrl_left},
    {"kRIT5", "\033[1;5C", keys::scan::ctrl_right},
    {"kHOM5", "\033[1;5H", keys::scan::ctrl_home},
    {"kEND5", "\033[1;5F", keys::scan::ctrl_end},
    {"kPRV5", "\033[5;5~", keys::scan::ctrl_page_up},
    {"kNXT5", "\033[6;5~", keys::scan::ctrl_page_down},
    {"kUP5", "\033[1;5A", keys::scan::ctrl_up},
    {"kDN5", "\033[1;5B", keys::scan::ctrl_down},
    {"kf27", "\033[1;5R", keys::scan::ctrl_f3},
};
// Key codes for sequences this program teaches curses, far above those curses hands out.
constexpr int first_own_key_code = 2000;

struct OrdinaryKey {
    wchar_t character;
    const std::string* key;
};
const OrdinaryKey ordinary_keys[] = {
    {L'\r', &keys::enter},   {L'\n', &keys::enter}, {8, &keys::backspace},
    {127, &keys::backspace}, {L'\t', &keys::tab},   {27, &keys::escape},
};

constexpr wchar_t ctrl_c = 3;
constexpr int minimum_rows = ScreenGrid::rows;
constexpr int minimum_cols = ScreenGrid::cols;
// Without the signal pipe, a wait looks at the stop signals this often.
constexpr int longest_wait_without_pipe_ms = 1000;
// The bytes of one typed character come together: a character whose next byte is not there
// within this time was cut short.
constexpr int utf8_continuation_wait_ms = 50;
// What a byte sequence that is no character types.
constexpr wchar_t replacement_character = L'?';

} // namespace

TerminalConsole::TerminalConsole() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        throw std::runtime_error("this program needs a terminal");
    }
    choose_utf8_locale();
    the_screen = newterm(nullptr, stdout, stdin);
    if (the_screen == nullptr) {
        throw std::runtime_error("the terminal type is unknown (TERM)");
    }
    refuse_terminal_that_cannot_place_the_cursor();
    terminal_taken = true;
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE); // all eight bits of each byte: the terminal speaks UTF-8
    set_escdelay(25);
    curs_set(1);
    set_up_colours();
    set_up_painter();
    bind_modified_keys();
    install_signal_handlers();
    check_size();
}

// A known type that cannot move the cursor to a cell (TERM=dumb, a printing terminal) would get
// a screen of run-on text: it is refused like an unknown type, saying what it lacks.
void TerminalConsole::refuse_terminal_that_cannot_place_the_cursor() {
    if (terminal_string("cup") != nullptr) {
        return;
    }
    const std::string type = termname() != nullptr ? termname() : "";
    endwin();
    delscreen(the_screen);
    the_screen = nullptr;
    throw std::runtime_error("the terminal type " + type + " cannot place the cursor (TERM)");
}

TerminalConsole::~TerminalConsole() {
    if (terminal_taken.load()) {
        hand_back_to_curses();
    }
    if (terminal_taken.exchange(false)) {
        endwin();
        delscreen(the_screen);
        the_screen = nullptr;
    }
    restore_default_signals();
}

void TerminalConsole::restore_after_fatal_signal() {
    if (terminal_taken.exchange(false)) {
        if (attributes_off != nullptr &&
            ::write(STDOUT_FILENO, attributes_off, std::strlen(attributes_off)) < 0) {
            // The terminal has gone: there is nothing to restore on it.
        }
        endwin();
    }
}

// The colours need the terminal's own colour controls: the painter sends them itself.
void TerminalConsole::set_up_colours() {
    const char* no_colour = std::getenv("NO_COLOR");
    if ((no_colour != nullptr && *no_colour != '\0') || !has_colors() ||
        control_string("setaf").empty() || control_string("setab").empty()) {
        colour_mode_ = ColourMode::mono;
        return;
    }
    start_color();
    if (COLORS >= 16 && COLOR_PAIRS > 8 * 16) {
        colour_mode_ = ColourMode::sixteen;
    } else if (COLORS >= 8 && COLOR_PAIRS >= 8 * 8) {
        colour_mode_ = ColourMode::eight;
    } else {
        colour_mode_ = ColourMode::mono;
    }
}

// How each pair of console colours shows in the colour mode: the bright colours as colours of
// their own or, on eight colours, as bold; a background of 8 or more blinks; without colours,
// a coloured background as reverse video.
Renditions TerminalConsole::renditions() const {
    Renditions table;
    for (int fg = 0; fg < 16; ++fg) {
        for (int bg = 0; bg < 16; ++bg) {
            Rendition& rendition = table[fg * 16 + bg];
            rendition.blink = bg >= 8;
            switch (colour_mode_) {
            case ColourMode::sixteen:
                rendition.foreground = curses_colour_of[fg & 7] + (fg & 8);
                rendition.background = curses_colour_of[bg & 7];
                break;
            case ColourMode::eight:
                rendition.foreground = curses_colour_of[fg & 7];
                rendition.background = curses_colour_of[bg & 7];
                rendition.bold = fg >= 8;
                break;
            case ColourMode::mono:
                rendition.reverse = (bg & 7) != 0;
                rendition.bold = fg >= 8;
                break;
            }
        }
    }
    return table;
}

void TerminalConsole::set_up_painter() {
    TerminalCodes codes;
    const std::string cursor_address = control_string("cup");
    codes.move_to = [cursor_address](int row, int col) {
        return with_parameters(cursor_address, row - 1, col - 1);
    };
    codes.normal = control_string("sgr0");
    if (colour_mode_ != ColourMode::mono) {
        const std::string foreground = control_string("setaf");
        const std::string background = control_string("setab");
        for (int colour = 0; colour < 16; ++colour) {
            codes.foreground[colour] = with_parameters(foreground, colour);
        }
        for (int colour = 0; colour < 8; ++colour) {
            codes.background[colour] = with_parameters(background, colour);
        }
    }
    codes.bold = control_string("bold");
    codes.blink = control_string("blink");
    codes.reverse = control_string("rev");
    codes.clear_to_row_end = control_string("el");
    codes.clears_in_background_colour = has_flag("bce");
    codes.last_cell_scrolls = has_flag("am") && !has_flag("xenl");
    codes.insert_character = control_string("ich1");
    codes.enter_insert = control_string("smir");
    codes.exit_insert = control_string("rmir");
    attributes_off = terminal_string("sgr0");
    painter_.emplace(std::move(codes), renditions());
}

void TerminalConsole::bind_modified_keys() {
    int own_code = first_own_key_code;
    for (const ModifiedKey& key : modified_keys) {
        if (const char* sequence = terminal_string(key.capability)) {
            const int code = key_defined(sequence);
            if (code > 0) {
                modified_keys_[code] = key.scan;
            }
        }
        const int code = key_defined(key.xterm_sequence);
        if (code > 0) {
            modified_keys_.emplace(code, key.scan);
        } else if (code == 0 && define_key(key.xterm_sequence, own_code) == OK) {
            modified_keys_[own_code++] = key.scan;
        }
    }
}

void TerminalConsole::tone(int, int) {
    beep();
}

void TerminalConsole::suspend() {
    if (suspended_) {
        return;
    }
    ++signals_noted_only; // until resume(): the outside program has the terminal
    present();
    hand_back_to_curses();
    def_prog_mode();
    endwin();
    suspended_ = true;
}

void TerminalConsole::resume() {
    if (!suspended_) {
        return;
    }
    reset_prog_mode();
    suspended_ = false;
    clearok(curscr, TRUE);
    check_size();
    --signals_noted_only;
}

void TerminalConsole::check_size() {
    int height = 0;
    int width = 0;
    getmaxyx(stdscr, height, width);
    too_small_ = height < minimum_rows || width < minimum_cols;
    hand_back_to_curses();
    if (too_small_) {
        show_enlarge_note();
        return;
    }
    // Curses clears the screen, and the painter then sends every cell.
    erase();
    clearok(curscr, TRUE);
    refresh();
    present();
}

void TerminalConsole::hand_back_to_curses() {
    if (painter_) {
        write_to_terminal(painter_->hand_back());
        painter_->forget_screen();
    }
}

void TerminalConsole::show_enlarge_note() {
    int height = 0;
    int width = 0;
    getmaxyx(stdscr, height, width);
    erase();
    attrset(A_NORMAL);
    const std::string lines[] = {
        "This program needs a terminal of at least 80 x 25.",
        "This one is " + std::to_string(width) + " x " + std::to_string(height) +
            ": please enlarge it.",
        "(Ctrl+C ends the program.)",
    };
    int row = 0;
    for (const std::string& line : lines) {
        if (row < height) {
            mvaddnstr(row++, 0, line.c_str(), std::max(0, width - 1));
        }
    }
    refresh();
}

void TerminalConsole::present() {
    if (suspended_ || too_small_ || !painter_) {
        return;
    }
    const StopSignalsHeld writing;
    write_to_terminal(painter_->paint(grid_, grid_.take_changed_rows()));
}

void TerminalConsole::hold_stop_signals() {
    ++signals_noted_only;
}

void TerminalConsole::release_stop_signals() {
    --signals_noted_only;
}

void TerminalConsole::stop_if_asked() {
    throw_if_signalled();
}

void TerminalConsole::throw_if_signalled() {
    if (caught_signal != 0) {
        const int number = caught_signal;
        caught_signal = 0;
        throw TerminalSignal{number};
    }
}

void TerminalConsole::take_character(wchar_t character) {
    if (too_small_) {
        if (character == ctrl_c) {
            throw ProgramEnd{};
        }
        return;
    }
    for (const OrdinaryKey& ordinary : ordinary_keys) {
        if (ordinary.character == character) {
            pending_.push_back(*ordinary.key);
            return;
        }
    }
    if (character < 32) {
        pending_.emplace_back(1, static_cast<char>(character));
        return;
    }
    // A character that code page 437 lacks comes as "?", so that the user sees that something
    // was replaced (and the text keeps its length).
    pending_.emplace_back(1, cp437::from_unicode(static_cast<char32_t>(character)));
}

void TerminalConsole::take_curses_key(int code) {
    if (code == KEY_RESIZE) {
        check_size();
        return;
    }
    if (too_small_) {
        return;
    }
    if (code == KEY_BACKSPACE) {
        pending_.push_back(keys::backspace);
        return;
    }
    if (code == KEY_ENTER) {
        pending_.push_back(keys::enter);
        return;
    }
    if (const auto found = modified_keys_.find(code); found != modified_keys_.end()) {
        pending_.push_back(keys::extended(found->second));
        return;
    }
    for (const CursesKey& key : extended_keys) {
        if (key.code == code) {
            pending_.push_back(keys::extended(key.scan));
            return;
        }
    }
    for (const FunctionKeyBlock& block : function_key_blocks) {
        const int offset = code - KEY_F(block.first_curses_key);
        if (offset >= 0 && offset < function_keys_per_block) {
            pending_.push_back(
                keys::extended(static_cast<unsigned char>(block.first_scan + offset)));
            return;
        }
    }
}

// A byte that can begin no character, or a character cut short or malformed, is one key of its
// own ("?"), taken at once; a byte that could not continue the character starts afresh. (curses'
// own get_wch instead goes on reading bytes into a broken character, and so swallows the keys
// typed after it.)
int TerminalConsole::take_byte_sequence(unsigned char lead) {
    const std::size_t length = cp437::utf8_length_of_lead(lead);
    std::string bytes(1, static_cast<char>(lead));
    int next = ERR;
    if (length > 1) {
        timeout(utf8_continuation_wait_ms);
        while (bytes.size() < length) {
            next = getch();
            if (next == ERR || next > UCHAR_MAX ||
                !cp437::is_utf8_continuation(static_cast<unsigned char>(next))) {
                break;
            }
            bytes += static_cast<char>(next);
            next = ERR;
        }
    }
    const std::optional<char32_t> character = cp437::utf8_character(bytes);
    take_character(character ? static_cast<wchar_t>(*character) : replacement_character);
    return next;
}

bool TerminalConsole::fetch_key(int timeout_ms) {
    const StopSignalsHeld waiting;
    timeout(timeout_ms);
    int code = getch();
    while (code != ERR) {
        if (code > UCHAR_MAX) {
            take_curses_key(code);
            break;
        }
        code = take_byte_sequence(static_cast<unsigned char>(code));
    }
    return !pending_.empty();
}

std::string TerminalConsole::poll_key() {
    throw_if_signalled();
    if (pending_.empty()) {
        fetch_key(0);
    }
    if (pending_.empty()) {
        return {};
    }
    std::string key = pending_.front();
    pending_.pop_front();
    return key;
}

bool TerminalConsole::await_key(std::optional<std::chrono::milliseconds> timeout) {
    using clock = std::chrono::steady_clock;
    const auto deadline = timeout ? clock::now() + *timeout : clock::time_point::max();
    // Noted, a stop signal wakes the wait through the pipe and is thrown at the loop's top.
    const StopSignalsHeld waiting;
    while (pending_.empty()) {
        throw_if_signalled();
        // What curses holds already, or the terminal has sent, comes without a wait.
        if (fetch_key(0)) {
            break;
        }
        present();
        int wait_ms = -1;
        if (timeout) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
            if (left.count() <= 0) {
                return false;
            }
            wait_ms = static_cast<int>(std::min<long long>(left.count(), INT_MAX));
        }
        wait_for_input(wait_ms);
    }
    return true;
}

// Sleeps until the terminal has input, a stop signal is noted, a signal of curses' own comes (a
// resize) or the time is up. A terminal that has hung up can send no key: it ends the program
// as its hang-up signal would.
void TerminalConsole::wait_for_input(int timeout_ms) {
    std::array<pollfd, 2> watched = {pollfd{STDIN_FILENO, POLLIN, 0},
                                     pollfd{signal_pipe[0], POLLIN, 0}};
    const bool with_pipe = signal_pipe[0] >= 0;
    if (!with_pipe && (timeout_ms < 0 || timeout_ms > longest_wait_without_pipe_ms)) {
        timeout_ms = longest_wait_without_pipe_ms;
    }
    const int ready = ::poll(watched.data(), with_pipe ? 2 : 1, timeout_ms);
    drain_signal_pipe();
    const bool hung_up = (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    if (ready > 0 && hung_up && caught_signal == 0) {
        throw TerminalSignal{SIGHUP};
    }
}

} // namespace standutl
