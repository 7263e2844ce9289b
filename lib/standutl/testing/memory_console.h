// The in-memory console of the tests: an 80 x 25 screen and one ordered script of what the user
// does. Keys are pressed when the program waits for one; a key "pressed ahead" is already waiting
// when the program merely looks (a listing that a key aborts). Typed lines answer input_line and
// are echoed as the terminal would; keys at an input_line prompt are edited into the line one by
// one, as on the terminal (Left, Backspace, ... and Enter). When the script runs out the console
// throws, so a test never hangs: a test can run a screen until its script ends and then read the
// cells.
#pragma once

#include "standutl/screen/console.h"

#include <deque>
#include <stdexcept>
#include <string>

namespace standutl {

struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("the console script has run out") {}
};

struct ScriptMismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class MemoryConsole : public Console {
public:
    // A key pressed when the program waits: one character, or keys::... for an extended key.
    MemoryConsole& key(const std::string& key);
    // Each character of the text as a key of its own.
    MemoryConsole& keys(std::string_view characters);
    // A key already pressed before the program looks for one.
    MemoryConsole& key_ahead(const std::string& key);
    // A line typed at an input_line prompt, Enter included.
    MemoryConsole& line(std::string_view text);
    // A timed wait runs out without a key.
    MemoryConsole& pause();
    // A stop signal comes while the program waits for a key or a line: the wait throws
    // TerminalSignal, as on the terminal.
    MemoryConsole& stop_signal(int number);

    // A stop signal comes now (a test sends it from a watcher of the file layer at a chosen step):
    // the next check of work that holds the stop signals throws TerminalSignal.
    void ask_to_stop(int signal_number) { stop_signal_ = signal_number; }
    void stop_if_asked() override;

    bool script_done() const { return script_.empty(); }
    std::size_t script_left() const { return script_.size(); }
    int tones() const { return tones_; }

    void tone(int frequency, int duration) override;

protected:
    std::string poll_key() override;
    bool await_key(std::optional<std::chrono::milliseconds> timeout) override;
    std::string read_line() override;

private:
    enum class Kind { key, key_ahead, line, pause, stop_signal };
    struct Event {
        Kind kind;
        std::string text;
    };
    static const char* name_of(Kind kind);
    void throw_if_stop_signal_next();

    std::deque<Event> script_;
    bool waiting_key_released_ = false;
    int stop_signal_ = 0;
    int tones_ = 0;
};

} // namespace standutl
