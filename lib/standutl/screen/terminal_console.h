// The console on a real terminal: curses reads the keys and keeps the terminal, the painter
// (terminal_painter.h) sends the cells. The only file that talks to curses.
#pragma once

#include "standutl/screen/console.h"
#include "standutl/screen/terminal_painter.h"

#include <deque>
#include <map>
#include <optional>
#include <string>

namespace standutl {

class TerminalConsole : public Console {
public:
    // Takes over the terminal; throws std::runtime_error when there is none, or when its type
    // is unknown or cannot place the cursor.
    TerminalConsole();
    // Gives the terminal back as it was.
    ~TerminalConsole() override;

    void tone(int frequency, int duration) override;
    void suspend() override;
    void resume() override;
    void hold_stop_signals() override;
    void release_stop_signals() override;
    void stop_if_asked() override;

    // Restores the terminal from a signal handler, once.
    static void restore_after_fatal_signal();

protected:
    std::string poll_key() override;
    bool await_key(std::optional<std::chrono::milliseconds> timeout) override;
    void present() override;

private:
    enum class ColourMode { sixteen, eight, mono };

    void refuse_terminal_that_cannot_place_the_cursor();
    void set_up_colours();
    void set_up_painter();
    Renditions renditions() const;
    void bind_modified_keys();
    // Reads one key from curses within the timeout (milliseconds, -1 for ever) into pending_.
    bool fetch_key(int timeout_ms);
    // Sleeps until there may be a key or a stop signal, or the timeout (-1 for ever) is up.
    void wait_for_input(int timeout_ms);
    void take_curses_key(int code);
    // Takes the character that begins with the byte, reading the rest of it; returns what came
    // instead of a byte of it (ERR for nothing), to be taken afresh.
    int take_byte_sequence(unsigned char lead);
    void take_character(wchar_t character);
    void check_size();
    // Before curses draws: the terminal as curses last left it, and the painter's screen gone.
    void hand_back_to_curses();
    void show_enlarge_note();
    void throw_if_signalled();

    std::deque<std::string> pending_;
    std::map<int, unsigned char> modified_keys_; // curses key code -> scan code
    ColourMode colour_mode_ = ColourMode::mono;
    // The cells go to the terminal through the painter; curses reads the keys, and draws only
    // the note of a terminal too small and the clearing of the screen.
    std::optional<TerminalPainter> painter_;
    bool too_small_ = false;
    bool suspended_ = false;
};

} // namespace standutl
