// The console contract: every screen of both programs is drawn and read through this interface.
// The cells live in the console's own grid (ScreenGrid); a backend only supplies keys and typed
// lines and shows the grid. Two backends: the terminal (terminal_console.h) and an in-memory
// screen for tests (memory_console.h).
#pragma once

#include "standutl/format/mask_value.h"
#include "standutl/screen/screen_grid.h"
#include "standutl/screen/screen_layer.h"

#include <chrono>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace standutl {

// How print_text ends: a new line, nothing, or the start of the next 14-column print zone.
enum class LineEnd { newline, none, zone };

namespace colour {
inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int cyan = 3;
inline constexpr int red = 4;
inline constexpr int magenta = 5;
inline constexpr int brown = 6;
inline constexpr int white = 7;
inline constexpr int grey = 8;
inline constexpr int light_green = 10;
inline constexpr int light_red = 12;
inline constexpr int light_magenta = 13;
inline constexpr int yellow = 14;
inline constexpr int bright_white = 15;
} // namespace colour

class Console {
public:
    virtual ~Console() = default;
    Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Blanks the text window in the current colours; cursor to its first row, column 1.
    void clear_screen();
    // Printing and scrolling stay within rows top..bottom; without rows, the whole screen.
    void set_window(int top, int bottom);
    void set_window();
    // Moves the cursor; a left-out value is kept.
    void locate(std::optional<int> row, std::optional<int> col = std::nullopt);
    void set_colour(int fg);
    void set_colour(int fg, int bg);
    void print_text(std::string_view text, LineEnd end = LineEnd::newline);
    void print_using(std::string_view mask, std::span<const MaskValue> values,
                     LineEnd end = LineEnd::none);
    void print_using(std::string_view mask, std::initializer_list<MaskValue> values,
                     LineEnd end = LineEnd::none);
    void print_using(std::string_view mask, double value, LineEnd end = LineEnd::none);
    void print_using(std::string_view mask, float value, LineEnd end = LineEnd::none);
    template <std::integral Whole>
    void print_using(std::string_view mask, Whole value, LineEnd end = LineEnd::none) {
        print_using(mask, static_cast<double>(value), end);
    }
    void tab_to(int col);
    // Never waits: the empty string when no key waits.
    std::string read_key();
    // Waits for a key; returns its first character.
    char wait_key();
    // Shows the prompt and reads one typed line, returned without the Enter. The line is edited
    // as on a terminal: Left, Right, Home and End move the cursor, characters go in at it,
    // Backspace and Delete take one out, Escape empties the line, Enter anywhere takes it whole.
    std::string input_line(std::string_view prompt);
    int screen_char(int row, int col) const;
    virtual void tone(int frequency, int duration) = 0;
    int cursor_row() const { return grid_.row(); }
    int cursor_col() const { return grid_.col(); }

    // Beyond the contract.

    // Waits, without spinning, until a key comes, and returns it.
    std::string next_key();
    // Waits up to the timeout for a key; true when one waits (it is not taken).
    bool key_within(std::chrono::milliseconds timeout);
    // Hands the terminal to an outside program and takes it back.
    virtual void suspend() {}
    virtual void resume() {}

    // Work that stops only between its steps (a batch, between two designs), so that a stop
    // signal unwinds through the work's own clean-up: while stop signals are held
    // (StopsBetweenSteps below), one that comes only asks the program to stop, and stop_if_asked()
    // then throws TerminalSignal. Elsewhere a signal during a computation may end the program at
    // once.
    virtual void hold_stop_signals() {}
    virtual void release_stop_signals() {}
    virtual void stop_if_asked() {}

    // The whole screen as it stands (cells, cursor, colours, text window), and giving it back.
    ScreenGrid saved_screen() const { return grid_; }
    void restore_screen(const ScreenGrid& saved);

    int foreground() const { return grid_.fg(); }
    int background() const { return grid_.bg(); }
    const ScreenGrid& screen() const { return grid_; }
    std::string row_text(int row) const { return grid_.row_text(row); }

protected:
    // The next key if one waits, else the empty string.
    virtual std::string poll_key() = 0;
    // Blocks until a key waits (true) or the timeout passes (false); no timeout waits for ever.
    virtual bool await_key(std::optional<std::chrono::milliseconds> timeout) = 0;
    // Reads the typed line of input_line; the prompt is already shown.
    virtual std::string read_line();
    // Shows what changed on the grid; called before every wait.
    virtual void present() {}

    ScreenGrid grid_;
};

// Holds the console's stop signals while it lives: the work calls check() between its steps.
class StopsBetweenSteps {
public:
    explicit StopsBetweenSteps(Console& console) : console_(console) {
        console_.hold_stop_signals();
    }
    ~StopsBetweenSteps() { console_.release_stop_signals(); }
    StopsBetweenSteps(const StopsBetweenSteps&) = delete;
    StopsBetweenSteps& operator=(const StopsBetweenSteps&) = delete;

    // Throws TerminalSignal when a stop signal has come.
    void check() { console_.stop_if_asked(); }

private:
    Console& console_;
};

} // namespace standutl
